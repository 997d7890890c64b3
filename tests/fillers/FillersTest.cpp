/*
 * Gives each test a temporary folder as its current and system folder, and supplies the files,
 * databases and PDF readers the tests work with. A test first puts a working copy in place, from
 * the sample catalogue or from its own SQL, and only then calls NewHelper, which expects to find
 * it open. The current folder, the environment variable and the layout error handler belong to the
 * whole process, so the destructor puts them back.
 */
#include "FillersTest.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

// A const array at namespace scope is private to its file by default; the extern declaration in
// the header is what lets other test files link to it.
const char kComponenteTable[] =
    "CREATE TABLE Componente (Veicolo TEXT COLLATE NOCASE, Funzione TEXT COLLATE NOCASE, Note TEXT, "
    "Modello TEXT COLLATE NOCASE, Data TEXT COLLATE NOCASE, [Codice Zelvo] TEXT COLLATE NOCASE, "
    "[Tipo Componente] TEXT COLLATE NOCASE, [Dimensioni Zelvo] TEXT, ProfiloZE TEXT, BarcodeZE TEXT, "
    "[Kit] TEXT COLLATE NOCASE, TZWP TEXT COLLATE NOCASE, KZTWP TEXT COLLATE NOCASE, "
    "[Esiste OE Componente] TEXT, [Esiste OE Kit] TEXT, Disegno TEXT);";

namespace {

const int kHeaderBytes = 10;

QString WorkingCopy(const QString& systemDir) { return systemDir + QStringLiteral("/vbnxccop.dll"); }

}  // namespace

FillersTest::FillersTest() : m_oldDir(QDir::currentPath()) {
    QDir(m_dir.path()).mkpath(QStringLiteral("system"));
    qputenv("PRAVELLO_SYSTEM_DIR", QFile::encodeName(Path(QStringLiteral("system"))));
    // m_oldDir has already taken the previous folder in the initialiser list, so the way back is
    // kept.
    QDir::setCurrent(m_dir.path());
    m_window.resize(850, 605);
    // Turns a layout error into a failure of the running test.
    CScreenHelper::SetFatalErrorHandler([](const QString& message) {
        ADD_FAILURE() << "layout error: " << message.toStdString();
    });
}

// The body runs before the members are destroyed, so the process has left the temporary folder by
// the time m_dir removes it.
FillersTest::~FillersTest() {
    CScreenHelper::SetFatalErrorHandler(nullptr);
    QDir::setCurrent(m_oldDir);
    qunsetenv("PRAVELLO_SYSTEM_DIR");
}

QString FillersTest::Path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

void FillersTest::UseSampleCatalogue() {
    const QString catalogue = qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE");
    QFile in(catalogue + QStringLiteral("/dati.prv"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no sample catalogue in " << catalogue.toStdString();
    QFile out(WorkingCopy(Path(QStringLiteral("system"))));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The catalogue file carries 10 bytes ahead of the database itself; the working copy has to
    // start after them to open as a database.
    in.seek(kHeaderBytes);
    out.write(in.readAll());
}

void FillersTest::UseDatabase(const QString& sql) {
    const QString path = WorkingCopy(Path(QStringLiteral("system")));
    // An earlier working copy must go first, or CREATE TABLE would run into the tables it already
    // holds.
    QFile::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it, and the result is asserted only after
    // the close, because a failing ASSERT leaves the function at once.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << message;
}

std::unique_ptr<CScreenHelper> FillersTest::NewHelper() {
    auto helper = std::make_unique<CScreenHelper>(&m_window, true, true, false);
    // On failure the message boxes recorded so far are printed as the likely reason. The helper is
    // returned even then.
    EXPECT_TRUE(helper->m_db.IsOpen()) << m_boxes.Texts().join(" | ").toStdString();
    return helper;
}

void FillersTest::WriteFile(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
}

QByteArray FillersTest::ReadFile(const QString& name) const {
    QFile file(Path(name));
    // A missing file and an empty one both give an empty array; FileExists tells them apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FillersTest::FileExists(const QString& name) const { return QFileInfo::exists(Path(name)); }

void FillersTest::WriteBitmap(const QString& name, QSize size) const {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 110, 60));
    ASSERT_TRUE(image.save(Path(name), "BMP")) << name.toStdString();
}

void FillersTest::UseSampleLayout() const {
    QFile sample(QStringLiteral(PRAVELLO_SOURCE_DIR "/resources/layout/config.ini"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    WriteFile(QStringLiteral("config.ini"), sample.readAll());
}

std::vector<QString> FillersTest::PdfPagesText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A missing pdftotext, a run of over 60 seconds and an error exit all end in an empty list, so
    // callers should check the page count before they index it.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so two pages split into "A", "B" and an empty
    // rest. Only that one piece is dropped, and a blank last page still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return std::vector<QString>(pages.begin(), pages.end());
}

std::vector<std::vector<PdfWord>> FillersTest::PdfPageWords(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    std::vector<std::vector<PdfWord>> pages;
    // Captures the top, the bottom and the text, in that order; the horizontal edges are matched
    // but not kept.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Each page tag opens a new list, so a page without words keeps its place and the index
        // still matches the page number less one.
        if (line.contains(QLatin1String("<page "))) pages.emplace_back();
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch() && !pages.empty())
            pages.back().push_back({match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return pages;
}

QImage FillersTest::Screenshot(QWidget* window, const QString& name) {
    // The fixed format without transparency lets tests compare pixels whatever format the platform
    // grabs in.
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QStringLiteral(PRAVELLO_SCREENSHOT_DIR));
    image.save(QStringLiteral(PRAVELLO_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    return image;
}
