/*
 * Prepares an application context in English on a fixed screen and offers database and window
 * helpers to the tests built on it. Fatal errors are collected in m_fatalErrors. Rows runs a
 * query, and Value and Column cut its result down, while ChangeCatalogue writes to the working
 * copy through SqliteRows.
 */
#include "VehicleTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "framework/CScreenHelper.h"
#include "support/SqliteRows.h"
#include "support/TestFiles.h"

namespace {

const int kEnglish = 9;

}  // namespace

VehicleTest::VehicleTest() {
    // The context is made inside the catalogue, so its language manager finds the language files.
    m_pApp = std::make_unique<CAppContext>();
    UseLanguage(kEnglish);
    m_metrics.SetScreenSize(QSize(1024, 768));
    m_metrics.SetWorkArea(QRect(0, 0, 1024, 768));
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { m_fatalErrors << message; });
}

// The handler captures this, so it is removed first. Windows awaiting deletion go next, while the
// context still exists.
VehicleTest::~VehicleTest() {
    CScreenHelper::SetFatalErrorHandler(nullptr);
    DeleteDeferred();
    m_pApp.reset();
}

// A fatal assertion needs a void function, so the constructor can reach one only through a call
// like this.
void VehicleTest::UseLanguage(int id) {
    m_pApp->m_languageManager.SetLanguage(id);
    ASSERT_EQ(m_pApp->GetLanguage(), id);
}

std::vector<QStringList> VehicleTest::Rows(const QString& sql) const {
    CScreenHelper helper(nullptr, true, true, false);
    std::vector<QStringList> rows;
    EXPECT_TRUE(helper.m_db.ExecuteQuery(sql, true)) << sql.toStdString();
    for (const CRecordRow& row : helper.m_db.GetRows()) rows.push_back(row.GetValues());
    return rows;
}

// No rows and an empty first value look the same to the caller.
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
    EXPECT_EQ(SqliteRows::Execute(WorkingCopy(), QString::fromUtf8(sql)), QString()) << sql;
}

void VehicleTest::Show(QWidget* window) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

QImage VehicleTest::Screenshot(QWidget* window, const QString& name) {
    Show(window);
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = TestFiles::ScreenshotPath(name + QStringLiteral(".png"));
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    return shot;
}

// The null receiver means every object. Processing events alone may leave deferred deletes waiting
// for the event loop, so they are sent directly.
void VehicleTest::DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
