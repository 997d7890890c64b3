/*
 * Prepares a catalogue folder for tests of the code that fills screens and gives them a
 * CScreenHelper on the fixture's window. The run starts without a database, so a test first calls
 * UseSampleCatalogue or UseDatabase and then NewHelper, which expects an open connection as soon
 * as the helper is constructed. A layout error at any point in the fixture's life becomes a test
 * failure through the handler set in the constructor.
 */
#include "FillersTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "support/SqliteRows.h"
#include "support/TestFiles.h"

const char kComponenteTable[] =
    "CREATE TABLE Componente (Veicolo TEXT COLLATE NOCASE, Funzione TEXT COLLATE NOCASE, Note TEXT, "
    "Modello TEXT COLLATE NOCASE, Data TEXT COLLATE NOCASE, [Codice Zelvo] TEXT COLLATE NOCASE, "
    "[Tipo Componente] TEXT COLLATE NOCASE, [Dimensioni Zelvo] TEXT, ProfiloZE TEXT, BarcodeZE TEXT, "
    "[Kit] TEXT COLLATE NOCASE, TZWP TEXT COLLATE NOCASE, KZTWP TEXT COLLATE NOCASE, "
    "[Esiste OE Componente] TEXT, [Esiste OE Kit] TEXT, Disegno TEXT);";

FillersTest::FillersTest() : CatalogueRun(Start::EmptyFolder) {
    m_window.resize(850, 605);
    CScreenHelper::SetFatalErrorHandler(
        [](const QString& message) { ADD_FAILURE() << "layout error: " << message.toStdString(); });
}

FillersTest::~FillersTest() { CScreenHelper::SetFatalErrorHandler(nullptr); }

void FillersTest::UseSampleCatalogue() {
    ASSERT_TRUE(UseSampleDatabase()) << "no sample catalogue in " << SampleCatalogue().toStdString();
}

void FillersTest::UseDatabase(const QString& sql) {
    // An earlier copy has to go first: Execute would open it and run the SQL on top of its tables,
    // so a second CREATE TABLE of the same name would fail.
    QFile::remove(WorkingCopy());
    ASSERT_EQ(SqliteRows::Execute(WorkingCopy(), sql), QString());
}

std::unique_ptr<CScreenHelper> FillersTest::NewHelper() {
    auto helper = std::make_unique<CScreenHelper>(&m_window, true, true, false);
    EXPECT_TRUE(helper->m_db.IsOpen()) << m_boxes.Texts().join(" | ").toStdString();
    return helper;
}

void FillersTest::WriteBitmap(const QString& name, QSize size) const {
    // QImage::save makes no folders, so a name with a subfolder needs its folder made beforehand.
    QDir().mkpath(QFileInfo(Path(name)).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 110, 60));
    ASSERT_TRUE(image.save(Path(name), "BMP")) << name.toStdString();
}

void FillersTest::UseSampleLayout() const {
    WriteFile(QStringLiteral("config.ini"), TestFiles::ReadSource(QStringLiteral("resources/layout/config.ini")));
}

QImage FillersTest::Screenshot(QWidget* window, const QString& name) {
    // One fixed pixel format lets a test read or compare pixels the same way whatever format the
    // grab had.
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.save(TestFiles::ScreenshotPath(name + QStringLiteral(".png")));
    return image;
}
