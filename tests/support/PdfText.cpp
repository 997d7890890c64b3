/*
 * Reads printed PDF files back by running poppler's command line tools and parsing what they
 * print. Text, Title, Words and ImagesPerPage go through ToolOutput, and Pages splits the result
 * of Text; RenderFirstPage runs its tool itself because the result is a file. A tool that fails
 * gives an empty result, or zero counts from ImagesPerPage, so a caller cannot tell it from a
 * document without such content.
 */
#include "PdfText.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const int kToolTimeoutMs = 60000;

// The standard output of one of poppler's tools; empty when it fails or does not end.
QString ToolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished also returns false when the tool could not be started. After a timeout, the
    // QProcess destructor kills the tool.
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

bool PdfText::Available() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QString PdfText::Text(const QString& path) {
    return ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString PdfText::Title(const QString& path) {
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    // MultilineOption lets ^ and $ match at each line, so "Title:   Cart 12" anywhere in the
    // output gives "Cart 12".
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("^Title:[ \\t]*(.*)$"), QRegularExpression::MultilineOption).match(info);
    return title.hasMatch() ? title.captured(1).trimmed() : QString();
}

std::vector<QString> PdfText::Pages(const QString& path) {
    const QString text = Text(path);
    if (text.isEmpty()) return {};
    QStringList pages = text.split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so two pages "a\fb\f" split into three parts and
    // the empty last one is dropped. Just one part goes, so a blank last page still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return std::vector<QString>(pages.begin(), pages.end());
}

std::vector<std::vector<PdfWord>> PdfText::Words(const QString& path) {
    const QString boxes = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::vector<std::vector<PdfWord>> pages;
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString& line : boxes.split(QLatin1Char('\n'))) {
        // A page is opened before its words are read, so a page without words keeps its place as
        // an empty entry.
        if (line.contains(QLatin1String("<page "))) pages.emplace_back();
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch() && !pages.empty())
            pages.back().push_back({match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return pages;
}

QString PdfText::RenderFirstPage(const QString& path, const QString& prefix, int dpi) {
    const QString png = prefix + QStringLiteral(".png");
    // Removes the picture of an earlier run, so that the check at the end cannot take it for the
    // new one.
    QFile::remove(png);
    QProcess render;
    // With -singlefile the tool adds no page number to the name, which gives exactly the prefix
    // and ".png".
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), path, prefix});
    if (!render.waitForFinished(kToolTimeoutMs) || render.exitCode() != 0) return QString();
    return QFileInfo::exists(png) ? png : QString();
}

// pageCount must not be negative, since it becomes the size of the vector.
std::vector<int> PdfText::ImagesPerPage(const QString& path, int pageCount) {
    std::vector<int> counts(static_cast<size_t>(pageCount), 0);
    const QStringList lines =
        ToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'));
    // Rows after the two heading lines start with the page number; soft masks are not pictures.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The third field is the kind of picture: a row starting "2 0 image" adds one to
        // counts[1], while one starting "2 1 smask" is passed over.
        if (fields.size() < 3 || fields[2] != QLatin1String("image")) continue;
        const int page = fields[0].toInt();
        if (page >= 1 && page <= pageCount) ++counts[static_cast<size_t>(page - 1)];
    }
    return counts;
}
