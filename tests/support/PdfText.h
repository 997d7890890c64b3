#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// One word that pdftotext found on a page, with its box in points from the page's top.
struct PdfWord {
    QString text;
    double top = 0;
    double bottom = 0;
};

// What a printout says, read back from its PDF file with poppler's tools, as a person reading the
// paper would see it.
class PdfText {
public:
    // Whether pdftotext can be found at all.
    static bool Available();
    // The whole text, laid out as on the page, pages separated by form feeds; empty when it cannot be read.
    static QString Text(const QString& path);
    // The document title that pdfinfo reads from the file; empty when there is none.
    static QString Title(const QString& path);
    // The text of each page (empty when the file cannot be read).
    static std::vector<QString> Pages(const QString& path);
    // The words of each page with their boxes.
    static std::vector<std::vector<PdfWord>> Words(const QString& path);
    // Renders the first page with pdftoppm at `dpi` into `prefix` + ".png"; returns that file's
    // path, or an empty text when it could not be made.
    static QString RenderFirstPage(const QString& path, const QString& prefix, int dpi);
    // The number of pictures on each of the first `pageCount` pages; soft masks do not count.
    static std::vector<int> ImagesPerPage(const QString& path, int pageCount);
};
