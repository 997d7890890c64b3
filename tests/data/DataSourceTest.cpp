#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

#include "QtPrinters.h"
#include "cart/FileSizeLimit.h"
#include "platform/odbc/UserDataSource.h"
#include "support/TestHome.h"

namespace {

using platform::UserDataSource;

const QString kDriver = QStringLiteral("SQLite3");

TEST(DataSourceTest, RegistrationsGoToTheProgramsOwnFileInItsSystemFolder) {
    EXPECT_EQ(UserDataSource::IniPath(), TestHome::OdbcIni());
    // unixODBC takes the place of the user's ini file from ODBCINI, so the driver manager reads
    // the same file that Register writes.
    EXPECT_EQ(qEnvironmentVariable("ODBCINI"), TestHome::OdbcIni());
    QString error;
    ASSERT_TRUE(UserDataSource::Register("PravelloOwnFileSource", kDriver, {{"Database", "/own"}}, &error))
        << error.toStdString();
    EXPECT_EQ(TestHome::OdbcIniSection("PravelloOwnFileSource").value("Database"), "/own");
    // In Qt's permission flags 0x0070 covers the group and 0x0007 all others, so the masked value
    // is empty when only the owner has rights.
    EXPECT_EQ(QFile::permissions(TestHome::OdbcIni()) & 0x0077, QFileDevice::Permissions())
        << "nobody but the owner reads where the working copy lies";
    EXPECT_FALSE(QFile::exists(TestHome::UserOdbcIni()));
}

// A link put where the program's own odbc.ini goes is never written through.
TEST(DataSourceTest, ALinkInPlaceOfTheProgramsOwnFileIsNotWrittenThrough) {
    const QString own = UserDataSource::IniPath();
    const QString kept = own + QStringLiteral(".kept");
    const QString target = TestHome::NewFolder(QStringLiteral("elsewhere")) + QStringLiteral("/chosen.ini");
    QFile::remove(kept);
    ASSERT_TRUE(!QFile::exists(own) || QFile::rename(own, kept));
    ASSERT_TRUE(QFile::link(target, own));
    QString error;
    EXPECT_FALSE(UserDataSource::Register("PravelloLinkedSource", kDriver, {{"Database", "/linked"}}, &error));
    EXPECT_THAT(error.toStdString(), testing::HasSubstr(own.toStdString()));
    EXPECT_FALSE(QFile::exists(target)) << "the registration followed the link";
    QFile::remove(own);
    if (QFile::exists(kept)) QFile::rename(kept, own);
}

TEST(DataSourceTest, KnowsTheInstalledDrivers) {
    struct Case {
        const char* driver;
        bool installed;
    };
    // Letter case does not matter in a driver name, but the match is otherwise exact: a trailing
    // line break makes the name unknown, and an empty name is no driver.
    const Case cases[] = {
        {"SQLite3", true}, {"sqlite3", true}, {"NoSuchDriver", false}, {"", false}, {"SQLite3\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        EXPECT_EQ(UserDataSource::IsDriverInstalled(QString::fromUtf8(c.driver)), c.installed);
    }
}

TEST(DataSourceTest, RegisteringAgainDropsTheOldAttributes) {
    QString error;
    ASSERT_TRUE(UserDataSource::Register("PravelloTestSource", kDriver, {{"Database", "/a"}, {"Extra", "1"}}, &error))
        << error.toStdString();
    ASSERT_TRUE(UserDataSource::Register("PravelloTestSource", kDriver, {{"Database", "/b"}}, &error))
        << error.toStdString();

    // Database has the new value and Extra is gone, so a second registration replaces the section
    // as a whole and does not merge into it.
    const QMap<QString, QString> keys = TestHome::OdbcIniSection("PravelloTestSource");
    EXPECT_EQ(keys.value("Database"), "/b");
    EXPECT_EQ(keys.value("Driver"), kDriver);
    EXPECT_FALSE(keys.contains("Extra"));
}

// Every window registers the source again: a disk that has just filled up must not cut the file.
TEST(DataSourceTest, RegisteringTheSameSourceAgainLeavesTheFileAsItWas) {
    const std::vector<UserDataSource::Attribute> attributes = {{"Database", "/same"}, {"NoCreat", "1"}};
    QString error;
    ASSERT_TRUE(UserDataSource::Register("PravelloSameSource", kDriver, attributes, &error)) << error.toStdString();
    const QByteArray before = TestHome::OdbcIniText();
    {
        // With the limit in force a real write of the section would not fit. That Register still
        // succeeds shows that an unchanged source is not written at all. The block ends the limit
        // before the next registration, which must write.
        const FileSizeLimit full(1);
        ASSERT_TRUE(full.IsSet());
        EXPECT_TRUE(UserDataSource::Register("PravelloSameSource", kDriver, attributes, &error)) << error.toStdString();
    }
    EXPECT_EQ(TestHome::OdbcIniText(), before);

    // Only the Database value differs, so skipping the write has to depend on the attributes and
    // not on the name alone.
    ASSERT_TRUE(
        UserDataSource::Register("PravelloSameSource", kDriver, {{"Database", "/other"}, {"NoCreat", "1"}}, &error));
    EXPECT_EQ(TestHome::OdbcIniSection("PravelloSameSource").value("Database"), "/other")
        << "a changed source is written";
}

TEST(DataSourceTest, RefusesTextsThatWouldBreakTheFile) {
    struct Case {
        const char* name;
        UserDataSource::Attribute attribute;
    };
    // A line break or ] would end the section header early, and = in a key would move the border
    // between key and value. A break inside a value would start a section or key of its own, and a
    // null character would cut the text short where it is handled as a C string. Empty names and
    // keys are refused as well.
    const Case cases[] = {
        {"Bad\nName", {"Database", "/x"}},
        {"Bad]Name", {"Database", "/x"}},
        {"", {"Database", "/x"}},
        {"PravelloTestSource", {"Data=base", "/x"}},
        {"PravelloTestSource", {"", "/x"}},
        {"PravelloTestSource", {"Database", "/x\n[Injected]"}},
        {"PravelloTestSource", {"Database", "/x\rInjected=1"}},
        {"PravelloTestSource", {"Database", QStringLiteral("/x") + QChar(0) + "Injected"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a refused registration that wrote even part of its text is
        // tied to the case named in the trace.
        const QByteArray before = TestHome::OdbcIniText();
        QString error;
        EXPECT_FALSE(UserDataSource::Register(QString::fromUtf8(c.name), kDriver, {c.attribute}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(TestHome::OdbcIniText(), before);
    }
}

}  // namespace
