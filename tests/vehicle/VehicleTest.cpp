/*
 * Gives a test its own copy of the sample catalogue and an application context that runs inside
 * it. The constructor copies the files, redirects the system folder through the environment, moves
 * the current folder and only then makes the context; the destructor puts the process-wide state
 * back. Queries go through the program's own helper, while changes go straight to the working
 * database with SQLite. The current folder, the environment and the fatal-error handler belong to
 * the whole process, so two of these fixtures must not be alive at once.
 */
#include "VehicleTest.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "framework/CScreenHelper.h"

namespace {

const qint64 kDataFileHeader = 10;
const int kEnglish = 9;

// Copies files only, so empty folders are left out. QFile::copy makes no folders, which is why the
// parent path is made first, and it refuses an existing target. The first failure ends the copy
// and leaves what was already written.
bool CopyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target)) return false;
    }
    return true;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

VehicleTest::VehicleTest() : m_oldDir(QDir::currentPath()), m_oldSystemDir(qgetenv("PRAVELLO_SYSTEM_DIR")) {
    PrepareFolder();
    // The context is made inside the catalogue, so its language manager finds the language files.
    m_pApp = std::make_unique<CAppContext>();
    UseLanguage(kEnglish);
    m_metrics.SetScreenSize(QSize(1024, 768));
    m_metrics.SetWorkArea(QRect(0, 0, 1024, 768));
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { m_fatalErrors << message; });
}

VehicleTest::~VehicleTest() {
    // The handler holds a pointer to this fixture, so it goes first. Deferred windows are deleted
    // while the context still exists, and the current folder is left before m_dir removes the
    // temporary tree, which happens after this body.
    CScreenHelper::SetFatalErrorHandler(nullptr);
    DeleteDeferred();
    m_pApp.reset();
    QDir::setCurrent(m_oldDir);
    if (m_oldSystemDir.isNull())
        qunsetenv("PRAVELLO_SYSTEM_DIR");
    else
        qputenv("PRAVELLO_SYSTEM_DIR", m_oldSystemDir);
}

void VehicleTest::PrepareFolder() {
    const QString catalogue = qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE");
    if (catalogue.isEmpty() || !QFileInfo(catalogue + QStringLiteral("/dati.prv")).isFile()) {
        ADD_FAILURE() << "the sample catalogue is missing: " << catalogue.toStdString();
        return;
    }
    if (!CopyFolder(catalogue, Path(QStringLiteral("catalogue")))) {
        ADD_FAILURE() << "the sample catalogue could not be copied";
        return;
    }
    qputenv("PRAVELLO_SYSTEM_DIR", Path(QStringLiteral("system")).toLocal8Bit());
    QDir().mkpath(Path(QStringLiteral("system")));
    QDir::setCurrent(Path(QStringLiteral("catalogue")));
    // What the start-up does before any screen: the working copy of the database.
    QFile copy(Path(QStringLiteral("system/vbnxccop.dll")));
    // ReadFile gives an empty array when the open fails, and mid() does so for a file of 10 bytes
    // or fewer; write() then returns 0 and m_bReady is false.
    m_bReady = copy.open(QIODevice::WriteOnly) &&
               copy.write(ReadFile(QStringLiteral("dati.prv")).mid(kDataFileHeader)) > 0;
    EXPECT_TRUE(m_bReady);
}

QString VehicleTest::Path(const QString& relative) const { return QDir(m_dir.path()).filePath(relative); }

void VehicleTest::UseLanguage(int id) {
    m_pApp->m_languageManager.SetLanguage(id);
    // ASSERT_EQ returns from the function around it, so it needs a void function and could not
    // stand in the constructor.
    ASSERT_EQ(m_pApp->GetLanguage(), id);
}

std::vector<QStringList> VehicleTest::Rows(const QString& sql) const {
    CScreenHelper helper(nullptr, true, true, false);
    std::vector<QStringList> rows;
    EXPECT_TRUE(helper.m_db.ExecuteQuery(sql, true)) << sql.toStdString();
    for (const CRecordRow& row : helper.m_db.GetRows()) rows.push_back(row.GetValues());
    return rows;
}

QString VehicleTest::Value(const QString& sql) const {
    const std::vector<QStringList> rows = Rows(sql);
    return rows.empty() ? QString() : rows.front().value(0);
}

QStringList VehicleTest::Column(const QString& sql) const {
    QStringList values;
    for (const QStringList& row : Rows(sql)) values << row.value(0);
    return values;
}

void VehicleTest::ChangeCatalogue(const char* sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(Path(QStringLiteral("system/vbnxccop.dll"))).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

void VehicleTest::Show(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

QImage VehicleTest::Screenshot(QWidget* window, const QString& name) {
    // A failed wait ends Show() only, so the picture is still taken and saved after it.
    Show(window);
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QStringLiteral(PRAVELLO_SCREENSHOT_DIR));
    const QString path = QStringLiteral(PRAVELLO_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    return shot;
}

// Deferred deletions wait for an event loop to run them; the null receiver sends them now for all
// objects.
void VehicleTest::DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
