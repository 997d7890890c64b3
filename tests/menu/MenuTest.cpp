/*
 * Gives screen tests a private copy of the sample catalogue and the means to operate windows in
 * it. CatalogueFolder copies the files, points the system folder variable and the current folder
 * at the copy and prepares the database, and its destructor restores both settings. MenuTest then
 * selects languages, shows windows, clicks, types and takes screenshots. File names without a
 * folder resolve against the current folder, so the copy must be in place before they are used.
 */
#include "MenuTest.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "framework/CScreenHelper.h"

const Language kLanguages[8] = {{7, "GER"}, {9, "ENG"}, {10, "SPA"}, {12, "FR"},
                                {16, "ITA"}, {21, "PL"}, {22, "PT"}, {25, "RUS"}};

namespace {

// Bytes at the front of dati.prv that the working copy leaves out: byte 10 of the file becomes
// byte 0 of the copy.
const qint64 kDataFileHeader = 10;

void CopyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The path below the source folder is kept, so a file in a subfolder lands in the same
        // subfolder of the copy.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

CatalogueFolder::CatalogueFolder() : m_oldDir(QDir::currentPath()), m_oldSystemDir(qgetenv("PRAVELLO_SYSTEM_DIR")) {
    const QString catalogue = qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE");
    if (catalogue.isEmpty() || !QFileInfo(catalogue + QStringLiteral("/dati.prv")).isFile()) {
        // A constructor cannot use ASSERT, hence the recorded failure and the return. The
        // environment and current folder are still untouched at this point.
        ADD_FAILURE() << "the sample catalogue is missing: " << catalogue.toStdString();
        return;
    }
    CopyFolder(catalogue, Path(QStringLiteral("catalogue")));
    qputenv("PRAVELLO_SYSTEM_DIR", Path(QStringLiteral("system")).toLocal8Bit());
    QDir().mkpath(Path(QStringLiteral("system")));
    // Everything below reads and writes by relative name and depends on this change.
    QDir::setCurrent(Path(QStringLiteral("catalogue")));
    // What the start-up does before any screen: the working copy of the database.
    const QByteArray data = ReadFile(QStringLiteral("dati.prv"));
    QFile copy(Path(QStringLiteral("system/vbnxccop.dll")));
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(data.mid(kDataFileHeader));
    copy.close();
    // Parts of a catalogue folder that the generator may not write yet come from the sources.
    if (!QFileInfo::exists(QStringLiteral("config.ini")))
        WriteFile(QStringLiteral("config.ini"), ReadSource(QStringLiteral("resources/layout/config.ini")));
    if (!QFileInfo::exists(QStringLiteral("Help"))) {
        for (const Language& language : kLanguages) {
            const QString name = QStringLiteral("Guida%1.rtf").arg(QLatin1String(language.name));
            WriteFile(QStringLiteral("Help/") + name, ReadSource(QStringLiteral("resources/help/") + name));
        }
    }
}

CatalogueFolder::~CatalogueFolder() {
    QDir::setCurrent(m_oldDir);
    // A null value means the variable was not set, which differs from set but empty; only then is
    // it removed.
    if (m_oldSystemDir.isNull())
        qunsetenv("PRAVELLO_SYSTEM_DIR");
    else
        qputenv("PRAVELLO_SYSTEM_DIR", m_oldSystemDir);
}

QString CatalogueFolder::Path(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }

void CatalogueFolder::WriteFile(const QString& relative, const QByteArray& bytes) const {
    // Relative to the current folder, which is the catalogue copy once the constructor has
    // finished, and not to m_dir as in Path.
    const QString path = QDir(QDir::currentPath()).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QString CatalogueFolder::SourcePath(const QString& relative) {
    return QStringLiteral(PRAVELLO_SOURCE_DIR "/") + relative;
}

QByteArray CatalogueFolder::ReadSource(const QString& relative) {
    const QByteArray bytes = ReadFile(SourcePath(relative));
    EXPECT_FALSE(bytes.isEmpty()) << relative.toStdString();
    return bytes;
}

MenuTest::MenuTest() {
    // The handler holds this pointer, so the destructor has to clear it before the object goes.
    // Messages are collected for the test to examine.
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { m_fatalErrors << message; });
}

MenuTest::~MenuTest() {
    CScreenHelper::SetFatalErrorHandler(nullptr);
    DeleteDeferred();
}

void MenuTest::UseLanguage(int id) {
    m_app.m_languageManager.SetLanguage(id);
    ASSERT_EQ(m_app.GetLanguage(), id);
}

QString MenuTest::CatalogueText(int language, int stringId) const {
    const QByteArray file = ReadFile(QString::asprintf("language%02x.lng", unsigned(language)));
    // The tab is part of the prefix, so id 200 does not match a line for 2004. The file name takes
    // the language in two hex digits, 10 giving "language0a.lng"; an unknown id gives a null
    // string.
    const QByteArray prefix = QByteArray::number(stringId) + '\t';
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(prefix)) return QString::fromUtf8(line.mid(prefix.size())).trimmed();
    return QString();
}

void MenuTest::Show(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void MenuTest::Click(QWidget* control) {
    ASSERT_TRUE(control);
    QWidget* window = control->window();
    Show(window);
    // The centre of a masked control can lie outside its shape, so the click goes to the middle of
    // the widest rectangle of the mask, the first one if several are equal.
    QRect widest = control->rect();
    if (!control->mask().isEmpty()) {
        widest = QRect();
        for (const QRect& run : control->mask())
            if (run.width() > widest.width()) widest = run;
    }
    // Sent to the window and not to the control, so that Qt finds the widget under the point as it
    // does for a real click.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(window, widest.center()));
}

void MenuTest::PressKey(QWidget* window, int key) {
    Show(window);
    // The focus widget is used only if it belongs to this window; otherwise another open window
    // would get the key.
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                          ? QApplication::focusWidget()
                          : window;
    QTest::keyClick(target, Qt::Key(key));
}

QImage MenuTest::Screenshot(QWidget* window, const QString& name) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // RGB32 gives every picture the same pixel layout, whatever format grab returned.
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QStringLiteral(PRAVELLO_SCREENSHOT_DIR));
    const QString path = QStringLiteral(PRAVELLO_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    return shot;
}

// deleteLater takes effect only when its event is delivered; this delivers those events at once,
// for all objects, without running an event loop.
void MenuTest::DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
