#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "support/TestHome.h"
#include "platform/odbc/UserDataSource.h"

namespace {

using platform::UserDataSource;

const QString kDriver = QStringLiteral("SQLite3");

TEST(DataSourceTest, UserFileFollowsHome) { EXPECT_EQ(UserDataSource::UserIniPath(), TestHome::OdbcIni()); }

TEST(DataSourceTest, KnowsTheInstalledDrivers) {
    struct Case {
        const char* driver;
        bool installed;
    };
    const Case cases[] = {{"SQLite3", true}, {"sqlite3", true}, {"NoSuchDriver", false}, {"", false},
                          {"SQLite3\n", false}};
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

    const QMap<QString, QString> keys = TestHome::OdbcIniSection("PravelloTestSource");
    EXPECT_EQ(keys.value("Database"), "/b");
    EXPECT_EQ(keys.value("Driver"), kDriver);
    EXPECT_FALSE(keys.contains("Extra"));
}

TEST(DataSourceTest, RefusesTextsThatWouldBreakTheFile) {
    struct Case {
        const char* name;
        UserDataSource::Attribute attribute;
    };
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
        const QByteArray before = TestHome::OdbcIniText();
        QString error;
        EXPECT_FALSE(UserDataSource::Register(QString::fromUtf8(c.name), kDriver, {c.attribute}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(TestHome::OdbcIniText(), before);
    }
}

}  // namespace
