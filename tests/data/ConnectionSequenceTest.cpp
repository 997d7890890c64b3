#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "QtPrinters.h"
#include "TestCatalogue.h"
#include "data/CAccessDatabase.h"
#include "data/CConnectionSequence.h"
#include "support/TestHome.h"

using testing::IsEmpty;

namespace {

using Kind = CDatabaseFailure::Kind;
const QString kDriver = QStringLiteral("SQLite3");
const QString kQuery = QStringLiteral("SELECT Funzione FROM Componente WHERE Veicolo = '1'");

class ConnectionSequenceTest : public testing::Test {
protected:
    void SetUp() override {
        const QString folder = TestHome::NewFolder(QStringLiteral("system"));
        m_copy = folder + QStringLiteral("/vbnxccop.dll");
        m_lock = folder + QStringLiteral("/vbnxccop.ldb");
    }

    CDatabaseFailure Run(const QString& driver = kDriver) {
        return CConnectionSequence::Run(m_db, driver, m_copy, m_lock);
    }

    QString m_copy;
    QString m_lock;
    CAccessDatabase m_db;
};

TEST_F(ConnectionSequenceTest, MissingWorkingCopyIsReportedOnceAndLaterQueriesStaySilent) {
    const QByteArray iniBefore = TestHome::OdbcIniText();

    EXPECT_EQ(Run().kind, Kind::MissingWorkingCopy);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(m_db.ExecuteQuery(kQuery, true));
        EXPECT_FALSE(m_db.GetFailure().Failed());
    }
    EXPECT_THAT(m_db.GetRows(), IsEmpty());
    EXPECT_FALSE(m_db.IsDataSourceCreated());
    EXPECT_EQ(TestHome::OdbcIniText(), iniBefore);
    EXPECT_FALSE(QFileInfo::exists(m_copy));
}

TEST_F(ConnectionSequenceTest, PresentWorkingCopyOpensWithoutMessages) {
    ASSERT_TRUE(TestCatalogue::Create(m_copy));

    EXPECT_FALSE(Run().Failed());
    EXPECT_TRUE(m_db.IsOpen());
    ASSERT_TRUE(m_db.ExecuteQuery(kQuery, true));
    EXPECT_EQ(m_db.GetRows().size(), 3u);
    // An SQLite working copy has no lock file, and none is made.
    EXPECT_FALSE(QFileInfo::exists(m_lock));
}

TEST_F(ConnectionSequenceTest, ExistingLockFileIsKeptToItsOwner) {
    ASSERT_TRUE(TestCatalogue::Create(m_copy));
    QFile lock(m_lock);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    ASSERT_TRUE(
        QFile::setPermissions(m_lock, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    EXPECT_FALSE(Run().Failed());
    const QFile::Permissions unixBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(m_lock) & unixBits, QFile::ReadOwner | QFile::WriteOwner);
}

// The registration's failure is the one reported, not the silent open after it.
TEST_F(ConnectionSequenceTest, UnknownDriverIsReportedOnceAsTheDataSourcesFailure) {
    ASSERT_TRUE(TestCatalogue::Create(m_copy));

    const CDatabaseFailure failure = Run(QStringLiteral("NoSuchDriver"));
    EXPECT_EQ(failure.kind, Kind::DataSource);
    EXPECT_TRUE(failure.strReason.contains(QStringLiteral("NoSuchDriver"))) << failure.strReason.toStdString();
    EXPECT_FALSE(m_db.IsOpen());
    EXPECT_FALSE(m_db.ExecuteQuery(kQuery, true));
    EXPECT_FALSE(m_db.GetFailure().Failed());
}

// A data source that cannot be written is not the driver's fault: the failure names the file
// and what the system said.
TEST_F(ConnectionSequenceTest, AnUnwritableDataSourceFileIsNamedWithTheSystemsReason) {
    ASSERT_TRUE(TestCatalogue::Create(m_copy));
    const QString ini = CAccessDatabase::OwnIniPath();
    const QByteArray saved = TestHome::OdbcIniText();
    ASSERT_TRUE(QFile::remove(ini) || !QFileInfo::exists(ini));
    // A folder where the file should be cannot be written, whoever runs the tests.
    ASSERT_TRUE(QDir().mkpath(ini));
    const QFile::Permissions permissions = QFile::permissions(QFileInfo(ini).absolutePath());
    QFile::setPermissions(QFileInfo(ini).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);

    const CDatabaseFailure failure = Run();
    QFile::setPermissions(QFileInfo(ini).absolutePath(), permissions);
    QDir(ini).removeRecursively();
    QFile restore(ini);
    ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
    restore.write(saved);
    restore.close();
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_EQ(failure.kind, Kind::DataSourceFile);
    EXPECT_EQ(failure.strFile, ini);
    EXPECT_FALSE(failure.strReason.trimmed().isEmpty());
}

}  // namespace
