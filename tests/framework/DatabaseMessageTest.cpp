/*
 * Checks which message box a database failure leads to, with its text, caption and number. The
 * first test hands ready-made failures straight to CDatabaseMessage::Show; the other two let
 * CScreenHelper open the database in a prepared run folder, so the failure comes up from the data
 * layer by itself. The recorded boxes are shared by the whole fixture, so a loop clears them
 * before each case to count that case's boxes alone.
 */
#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>

#include "FrameworkTest.h"
#include "data/CAccessDatabase.h"
#include "framework/CDatabaseMessage.h"
#include "framework/CScreenHelper.h"
#include "support/TestFiles.h"

namespace {

using Kind = CDatabaseFailure::Kind;

const int kEnglish = 9;

class DatabaseMessageTest : public FrameworkTest {
protected:
    // The expected texts are English, so the language is set before a test body runs.
    DatabaseMessageTest() { UseLanguage(kEnglish); }

    QString DsnText() const { return m_app.LoadString(CDatabaseMessage::kDsnErrorText); }
};

// What the data layer reports is shown as it was before the layer stopped showing it.
TEST_F(DatabaseMessageTest, EachFailureShowsItsTextAndCaption) {
    const QString reason = QStringLiteral("The ODBC driver \"NoSuchDriver\" is not installed.");
    // The reason goes in with a line end and is expected without it, after one empty line. A
    // reason of one blank counts as none and leaves the text alone.
    const struct {
        const char* name;
        CDatabaseFailure failure;
        QString text;
        QString caption;
    } cases[] = {
        {"a refused data source adds the reason below the text",
         {Kind::DataSource, reason + QStringLiteral("\n")},
         DsnText() + QStringLiteral("\n\n") + reason,
         "Warning"},
        {"a refused connection without a reason", {Kind::Connection, QStringLiteral(" ")}, DsnText(), "Warning"},
        {"a refused statement", {Kind::Statement}, "Error opening recordset.", "Warning"},
        {"a missing working copy", {Kind::MissingWorkingCopy}, "Error opening database file", "Pravello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        CDatabaseMessage::Show(c.failure);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].text, c.text);
        EXPECT_EQ(m_boxes.Boxes()[0].caption, c.caption);
    }
    m_boxes.Clear();
    // A default-constructed failure stands for no failure and must show no box.
    CDatabaseMessage::Show(CDatabaseFailure());
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(DatabaseMessageTest, AWindowOnAnUnknownDriverSaysSoOnceWithTheDriverManagersReason) {
    // The working copy exists, though empty, so the failure met is the unknown driver and not the
    // missing file.
    TestFiles::Write(WorkingCopy(), QByteArray());
    m_app.m_strOdbcDriver = QStringLiteral("NoSuchDriver");

    CScreenHelper helper(nullptr, true, true, false);
    EXPECT_FALSE(helper.m_db.IsOpen());
    // A query on the unopened database gives "0" and adds no second box, which the count of one
    // below confirms.
    EXPECT_EQ(helper.QueryValue(QStringLiteral("SELECT 1"), true), QStringLiteral("0"));

    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    const QString text = m_boxes.Boxes()[0].text;
    EXPECT_TRUE(text.startsWith(DsnText() + QStringLiteral("\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NoSuchDriver"))) << text.toStdString();
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
}

// The program's own odbc.ini that cannot be written is no missing package: the message names the
// file and the system's reason, and leaves the package advice to a missing driver.
TEST_F(DatabaseMessageTest, AnOwnOdbcIniThatCannotBeWrittenIsNamedWithTheSystemsReason) {
    TestFiles::Write(WorkingCopy(), QByteArray());
    const QString ini = CAccessDatabase::OwnIniPath();
    const struct {
        const char* name;
        std::function<bool()> plant;
        // The link's reason is the system's text for ELOOP, which an open that refuses to follow
        // links reports for a link that forms no loop.
        QString reason;
    } cases[] = {
        {"a dangling link", [&] { return QFile::link(SystemDir() + QStringLiteral("/gone/odbc.ini"), ini); },
         QStringLiteral("Too many levels of symbolic links")},
        {"a folder in its place", [&] { return QDir().mkpath(ini); }, QStringLiteral("Is a directory")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both removals are needed: the first takes away a file or link, the second a folder.
        // Creating the link would fail if something still stood at that path.
        QFile::remove(ini);
        QDir(ini).removeRecursively();
        ASSERT_TRUE(c.plant());
        m_boxes.Clear();

        CScreenHelper helper(nullptr, true, true, false);
        EXPECT_FALSE(helper.m_db.IsOpen());
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        const QString text = m_boxes.Boxes()[0].text;
        // Both values go in with one arg call, so a percent sign in the path is not taken for a
        // place marker.
        EXPECT_EQ(text, QStringLiteral("The file %1 could not be written.\n%2").arg(ini, c.reason));
        EXPECT_FALSE(text.contains(QLatin1String("unixODBC"))) << text.toStdString();
        EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
        QFile::remove(ini);
        QDir(ini).removeRecursively();
    }
}

}  // namespace
