#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include <sys/resource.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "QtPrinters.h"
#include "TestCatalogue.h"
#include "data/CAccessDatabase.h"
#include "platform/odbc/OdbcError.h"
#include "platform/odbc/UserDataSource.h"
#include "support/TestHome.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Kind = CDatabaseFailure::Kind;
const QString kDriver = QStringLiteral("SQLite3");
const char* const kVehicleOne =
    "SELECT [Codice Zelvo], Funzione, Note FROM Componente WHERE Veicolo = '1' ORDER BY [Codice Zelvo]";

// The values of every row, row by row.
std::vector<QStringList> Values(const CDatabaseAccess& db) {
    std::vector<QStringList> values;
    for (const CRecordRow& row : db.GetRows()) values.push_back(row.GetValues());
    return values;
}

// A data-source failure carries the driver manager's reason, for the message to add below its text.
void ExpectFailureWithReason(const CDatabaseFailure& failure, Kind kind) {
    EXPECT_EQ(failure.kind, kind);
    EXPECT_FALSE(failure.strReason.trimmed().isEmpty());
}

class AccessDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        // The file is an SQLite database in spite of its extension; the driver is given the whole
        // path and goes by the content.
        m_path = TestHome::NewFolder(QStringLiteral("db")) + QStringLiteral("/vbnxccop.dll");
        ASSERT_TRUE(TestCatalogue::Create(m_path));
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The ASSERT on the
    // first query after Connect is what then ends the test.
    void Connect() {
        ASSERT_TRUE(m_db.CreateDataSource(kDriver, m_path));
        ASSERT_TRUE(m_db.OpenDatabase());
    }

    // The second argument turns on the filter for field values; FilterPassesValuesUnchanged shows
    // that the rows are the same with and without it.
    bool Query(const char* sql) { return m_db.ExecuteQuery(QString::fromUtf8(sql), true); }

    QString m_path;
    CAccessDatabase m_db;
};

TEST_F(AccessDatabaseTest, ReadsEveryRowAsTextWithItsColumnNames) {
    Connect();
    ASSERT_TRUE(Query(kVehicleOne));

    EXPECT_THAT(Values(m_db),
                ElementsAre(QStringList{"CO300", "Napinacz", "O'Brien"},
                            QStringList{"PV200", "Ремень генератора", "Żółć"}, QStringList{"TB100", "Rozrząd", ""}));
    for (const CRecordRow& row : m_db.GetRows())
        EXPECT_EQ(row.GetNames(), (QStringList{"Codice Zelvo", "Funzione", "Note"}));
    EXPECT_FALSE(m_db.GetFailure().Failed());
}

TEST_F(AccessDatabaseTest, ValuesArriveAsTheDriversText) {
    struct Case {
        const char* sql;
        QStringList values;
    };
    // NULL and an empty text both read as "", and computed numbers arrive as text: 1 + 1 as "2".
    // 'rozrząd' finds 'Rozrząd' because NOCASE folds ASCII letters and only the R differs; a
    // different case of ą would not match. The doubled quote in the last statement stands for the
    // single one in O'Brien.
    const Case cases[] = {
        {"SELECT Note FROM Componente WHERE [Codice Zelvo] = 'TB100' AND Veicolo = '1'", {""}},
        {"SELECT Note FROM Componente WHERE Veicolo = '2'", {""}},
        {"SELECT 1 + 1, 2.5, NULL", {"2", "2.5", ""}},
        {"SELECT [Codice Zelvo] FROM Componente WHERE Funzione = 'Ремень генератора'", {"PV200"}},
        {"SELECT [Codice Zelvo] FROM Componente WHERE Funzione = 'rozrząd'", {"TB100"}},
        {"SELECT Funzione FROM Componente WHERE Note = 'O''Brien'", {"Napinacz"}},
    };
    Connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        ASSERT_TRUE(Query(c.sql));
        // ElementsAre with one argument also demands exactly one row, so a case whose condition
        // matched more rows would fail.
        EXPECT_THAT(Values(m_db), ElementsAre(c.values));
    }
}

TEST_F(AccessDatabaseTest, QueryWithoutMatchSucceedsWithNoRows) {
    Connect();
    ASSERT_TRUE(Query(kVehicleOne));
    ASSERT_EQ(m_db.GetRows().size(), 3u);

    EXPECT_TRUE(Query("SELECT Funzione FROM Componente WHERE Veicolo = '99'"));
    EXPECT_THAT(m_db.GetRows(), IsEmpty());
    EXPECT_FALSE(m_db.GetFailure().Failed());
}

TEST_F(AccessDatabaseTest, SecondQueryReplacesTheRowsCompletely) {
    Connect();
    ASSERT_TRUE(Query(kVehicleOne));
    // One row instead of three, and two columns in another order instead of three: a row, value or
    // column name left over from the first query would show.
    ASSERT_TRUE(Query("SELECT Funzione, [Codice Zelvo] FROM Componente WHERE Veicolo = '2'"));

    EXPECT_THAT(Values(m_db), ElementsAre(QStringList{"Distribuzione", "TB100"}));
    EXPECT_EQ(m_db.GetRows().front().GetNames(), (QStringList{"Funzione", "Codice Zelvo"}));
}

// The fillers take the result and show its texts: the object holds no rows afterwards, even when
// they were read as rows before, and the table taken reads every value as the rows did, as text
// and as UTF-8 bytes; a position outside it reads "".
TEST_F(AccessDatabaseTest, TakenResultLeavesNoRowsAndKeepsEveryValue) {
    Connect();
    ASSERT_TRUE(Query(kVehicleOne));
    const std::vector<QStringList> read = Values(m_db);
    ASSERT_EQ(read.size(), 3u);

    const CRecordTable result = m_db.TakeResult();
    EXPECT_THAT(m_db.GetRows(), IsEmpty());
    EXPECT_EQ(result.GetNames(), (QStringList{"Codice Zelvo", "Funzione", "Note"}));
    ASSERT_EQ(result.GetRowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(result.GetRowValues(row), read[static_cast<size_t>(row)]);
        for (int column = 0; column < 3; ++column) {
            const QByteArray utf8 = read[static_cast<size_t>(row)][column].toUtf8();
            EXPECT_EQ(result.GetBytes(row, column), std::string_view(utf8.constData(), utf8.size()));
        }
    }
    for (const auto& [row, column] : {std::pair{3, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
        EXPECT_EQ(result.GetValue(row, column), QString());
        EXPECT_TRUE(result.GetBytes(row, column).empty());
    }
}

TEST_F(AccessDatabaseTest, RejectedStatementFailsAndLeavesNoRows) {
    const char* const statements[] = {
        "SELECT * FROM Missing",
        "SELECT Missing FROM Componente",
        "SELEKT * FROM Componente",
        "SELECT * FROM Componente WHERE Funzione = 'unterminated",
    };
    Connect();
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        ASSERT_TRUE(Query(kVehicleOne));
        EXPECT_FALSE(m_db.GetFailure().Failed());

        EXPECT_FALSE(Query(sql));
        EXPECT_THAT(m_db.GetRows(), IsEmpty());
        EXPECT_EQ(m_db.GetFailure().kind, Kind::Statement);
    }
    // The connection stays usable.
    EXPECT_TRUE(Query(kVehicleOne));
    EXPECT_EQ(m_db.GetRows().size(), 3u);
}

TEST_F(AccessDatabaseTest, DriverErrorWhileReadingThrowsAndLeavesNoRows) {
    ASSERT_TRUE(m_db.CreateDataSource(kDriver, m_path));
    // Row by row stepping makes the driver meet the error at the second row, after the
    // statement was accepted.
    ASSERT_TRUE(platform::UserDataSource::Register(QString::fromLatin1(CAccessDatabase::kDataSourceName), kDriver,
                                                   {{"Database", m_path}, {"NoCreat", "1"}, {"StepAPI", "1"}},
                                                   nullptr));
    ASSERT_TRUE(m_db.OpenDatabase());
    ASSERT_TRUE(Query(kVehicleOne));

    try {
        Query(
            "SELECT CASE WHEN [Codice Zelvo] = 'PV200' THEN abs(-9223372036854775807 - 1) ELSE [Codice Zelvo] END "
            "FROM Componente WHERE Veicolo = '1' ORDER BY [Codice Zelvo]");
        ADD_FAILURE() << "no OdbcError";
    } catch (const platform::OdbcError& error) {
        EXPECT_THAT(error.Text().toStdString(), testing::HasSubstr("integer overflow"));
        EXPECT_STREQ(error.what(), error.Text().toUtf8().constData());
    }
    EXPECT_THAT(m_db.GetRows(), IsEmpty());
    EXPECT_FALSE(m_db.GetFailure().Failed());
    EXPECT_TRUE(Query(kVehicleOne));
    EXPECT_EQ(m_db.GetRows().size(), 3u);
}

// The peak resident memory of this process so far, in MB.
double PeakMb() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? double(usage.ru_maxrss) / 1024.0 : -1;
}

// Results far beyond any the catalogue gives: a table of millions of rows and a view that never
// ends. Each read stops with the recordset error, within a bound of memory, and leaves no rows;
// the connection then reads on as before.
TEST_F(AccessDatabaseTest, AResultFarBeyondAnyCatalogueStopsWithTheRecordsetError) {
    ASSERT_TRUE(TestCatalogue::Execute(
        m_path, QStringLiteral("CREATE TABLE Huge (Code TEXT);"
                               "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n LIMIT 2500000) "
                               "INSERT INTO Huge SELECT 'Z' || x FROM n;"
                               "CREATE VIEW Endless AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
                               "SELECT x, printf('%.100c', 'y') FROM n;")));
    Connect();
    const double peakBefore = PeakMb();
    for (const char* sql : {"SELECT Code FROM Huge", "SELECT * FROM Endless"}) {
        SCOPED_TRACE(sql);
        try {
            Query(sql);
            ADD_FAILURE() << "the whole result was read";
        } catch (const platform::OdbcError& error) {
            EXPECT_EQ(error.Text(), "Error opening recordset.");
        }
        EXPECT_THAT(m_db.GetRows(), IsEmpty());
    }
    EXPECT_LT(PeakMb() - peakBefore, 1024.0) << "the reads took memory without bound";
    EXPECT_TRUE(Query(kVehicleOne));
    EXPECT_EQ(m_db.GetRows().size(), 3u);
}

TEST_F(AccessDatabaseTest, LongValuesComeBackWhole) {
    // Far longer than the fetch buffer, with two- and three-byte characters across its pieces.
    const QString twoByte(5001, QChar(0x017C));
    // In UTF-8 the first text takes 5001 * 2 = 10002 bytes and the second 3001 * 3 + 3 = 9006. The
    // plain "end" makes a lost or damaged tail easy to tell.
    const QString threeByte = QString(3001, QChar(0x20AC)) + QStringLiteral("end");
    ASSERT_TRUE(TestCatalogue::Execute(
        m_path, QStringLiteral("CREATE TABLE Long (a TEXT, b TEXT); INSERT INTO Long VALUES ('%1', '%2');")
                    .arg(twoByte, threeByte)));
    Connect();
    // The short third column shows that reading stays in step with the columns after two values
    // that had to be fetched in pieces.
    ASSERT_TRUE(Query("SELECT a, b, 'after' FROM Long"));
    ASSERT_EQ(m_db.GetRows().size(), 1u);
    EXPECT_EQ(m_db.GetRows()[0].GetValue(0), twoByte);
    EXPECT_EQ(m_db.GetRows()[0].GetValue(1), threeByte);
    EXPECT_EQ(m_db.GetRows()[0].GetValue(2), "after");
}

TEST_F(AccessDatabaseTest, LongValueAfterManyRowsLeavesEveryRowOnce) {
    // Rows come in blocks; a value too long for its slot late in the result must neither lose
    // nor repeat the rows read before it, whether it fits a wider slot or none. Lengths in bytes,
    // around the slots' sizes.
    const int lengths[] = {127, 128, 200, 255, 256, 1000};
    for (const int length : lengths) {
        SCOPED_TRACE(length);
        const QString table = QStringLiteral("Many%1").arg(length);
        ASSERT_TRUE(TestCatalogue::Execute(m_path, QStringLiteral(R"sql(
            CREATE TABLE %1 (n TEXT, v TEXT);
            WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 200)
            INSERT INTO %1 SELECT printf('%03d', i), CASE WHEN i = 150 THEN printf('%.*c', %2, 'x') || 'ż'
                                                          WHEN i % 10 = 0 THEN NULL ELSE 'v' || i END FROM k;
        )sql")
                                                       .arg(table)
                                                       .arg(length - 2)));
        if (!m_db.IsOpen()) Connect();
        ASSERT_TRUE(m_db.ExecuteQuery(QStringLiteral("SELECT n, v FROM %1 ORDER BY n").arg(table), true));

        const std::vector<CRecordRow>& rows = m_db.GetRows();
        ASSERT_EQ(rows.size(), 200u);
        for (int i = 1; i <= 200; ++i) {
            SCOPED_TRACE(i);
            const QString expected = i == 150      ? QString(length - 2, QLatin1Char('x')) + QStringLiteral("ż")
                                     : i % 10 == 0 ? QString()
                                                   : QStringLiteral("v%1").arg(i);
            EXPECT_EQ(rows[i - 1].GetValue(0), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
            EXPECT_EQ(rows[i - 1].GetValue(1), expected);
        }
    }
}

TEST_F(AccessDatabaseTest, ValuesRepeatedFromRowToRowComeBackExactly) {
    // Repeats, NULLs and empty texts between repeats, a value that differs only in its last byte
    // or its letter case, and repeats across the blocks the rows are fetched in.
    const char* const values[] = {"a", "a", nullptr, "a", "", "", "ab", "aB", "a", "ż", "ż", nullptr, nullptr, "0"};
    QString inserts;
    for (int i = 0; i < 200; ++i) {
        const char* value = values[i % std::size(values)];
        // A null pointer becomes the bare word NULL and an empty text becomes '', so the two are
        // stored differently. The entries are put in unescaped, so one with a single quote would
        // break the statement.
        inserts += QStringLiteral("INSERT INTO Rep VALUES ('%1', %2, '1');")
                       .arg(i, 3, 10, QLatin1Char('0'))
                       .arg(value ? QStringLiteral("'%1'").arg(QString::fromUtf8(value)) : QStringLiteral("NULL"));
    }
    ASSERT_TRUE(TestCatalogue::Execute(m_path, QStringLiteral("CREATE TABLE Rep (n TEXT, v TEXT, f TEXT);") + inserts));
    Connect();
    ASSERT_TRUE(Query("SELECT n, v, f FROM Rep ORDER BY n"));

    const std::vector<CRecordRow>& rows = m_db.GetRows();
    ASSERT_EQ(rows.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const char* value = values[i % std::size(values)];
        // A null QString equals an empty one, so NULL and '' both pass as empty here. What this
        // catches is a text carried over from the row before, such as the "a" ahead of the NULL in
        // row 2.
        EXPECT_EQ(rows[i].GetValue(1), value ? QString::fromUtf8(value) : QString());
        // This column holds the same text in all 200 rows while its neighbour changes, so a repeat
        // in one column must not disturb the other.
        EXPECT_EQ(rows[i].GetValue(2), QStringLiteral("1"));
    }
}

TEST_F(AccessDatabaseTest, FilterPassesValuesUnchanged) {
    // FilterFieldValue is static and needs no connection, so the values, among them a null text
    // and one with outer spaces, are tried before Connect.
    for (const QString& value : {QString(), QStringLiteral("0"), QStringLiteral(" O'Brien "), QStringLiteral("Żółć")})
        EXPECT_EQ(CAccessDatabase::FilterFieldValue(value), value);
    Connect();
    ASSERT_TRUE(m_db.ExecuteQuery(QString::fromUtf8(kVehicleOne), false));
    // The values are copied out here because the next query replaces the rows they came from.
    const std::vector<QStringList> unfiltered = Values(m_db);
    ASSERT_TRUE(m_db.ExecuteQuery(QString::fromUtf8(kVehicleOne), true));
    EXPECT_EQ(Values(m_db), unfiltered);
}

TEST_F(AccessDatabaseTest, QueryWithoutOpenConnectionFailsSilentlyAndKeepsTheRows) {
    EXPECT_FALSE(Query(kVehicleOne));
    EXPECT_THAT(m_db.GetRows(), IsEmpty());
    EXPECT_FALSE(m_db.GetFailure().Failed());

    Connect();
    ASSERT_TRUE(Query(kVehicleOne));
    m_db.Close();
    EXPECT_FALSE(m_db.IsOpen());
    EXPECT_FALSE(Query("SELECT Funzione FROM Componente WHERE Veicolo = '2'"));
    EXPECT_EQ(m_db.GetRows().size(), 3u);
    EXPECT_FALSE(m_db.GetFailure().Failed());

    // Closed is not final: the next open connects again.
    ASSERT_TRUE(m_db.OpenDatabase());
    EXPECT_TRUE(Query("SELECT Funzione FROM Componente WHERE Veicolo = '2'"));
    EXPECT_THAT(Values(m_db), ElementsAre(QStringList{"Distribuzione"}));
}

TEST_F(AccessDatabaseTest, UnknownDriverFailsTheDataSourceThenOpenFailsSilently) {
    EXPECT_FALSE(m_db.CreateDataSource(QStringLiteral("NoSuchDriver"), m_path));
    ExpectFailureWithReason(m_db.GetFailure(), Kind::DataSource);
    EXPECT_FALSE(m_db.IsDataSourceCreated());

    EXPECT_FALSE(m_db.OpenDatabase());
    EXPECT_FALSE(m_db.GetFailure().Failed());
    EXPECT_FALSE(Query(kVehicleOne));
    EXPECT_FALSE(m_db.GetFailure().Failed());
    EXPECT_FALSE(TestHome::OdbcIniText().contains("NoSuchDriver"));
}

TEST_F(AccessDatabaseTest, MissingDatabaseFileFailsToOpenWithoutCreatingOne) {
    const QString missing = TestHome::NewFolder(QStringLiteral("empty")) + QStringLiteral("/vbnxccop.dll");
    EXPECT_TRUE(m_db.CreateDataSource(kDriver, missing));
    EXPECT_FALSE(m_db.OpenDatabase());

    ExpectFailureWithReason(m_db.GetFailure(), Kind::Connection);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(Query(kVehicleOne));
    EXPECT_FALSE(m_db.GetFailure().Failed());
}

// A user who keeps a data source of the same name for something else (here a PostgreSQL server)
// finds it untouched, and the program still reaches its own catalogue.
TEST_F(AccessDatabaseTest, TheUsersOwnDataSourceOfTheSameNameIsLeftAlone) {
    const QByteArray userIni =
        "[ODBC Data Sources]\nMicrosoftAccessDataSource = PostgreSQL Unicode\n\n"
        "[MicrosoftAccessDataSource]\nDriver = PostgreSQL Unicode\nServername = db.example\nDatabase = orders\n";
    {
        QFile file(TestHome::UserOdbcIni());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(userIni);
    }
    ASSERT_TRUE(m_db.CreateDataSource(kDriver, m_path));
    ASSERT_TRUE(m_db.OpenDatabase());
    EXPECT_TRUE(Query(kVehicleOne));
    EXPECT_FALSE(m_db.GetRows().empty());
    m_db.Close();

    QFile file(TestHome::UserOdbcIni());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), userIni);
    EXPECT_EQ(TestHome::OdbcIniSection(QStringLiteral("MicrosoftAccessDataSource")).value("Database"), m_path);
    EXPECT_FALSE(m_db.GetFailure().Failed());
    ASSERT_TRUE(QFile::remove(TestHome::UserOdbcIni()));
}

TEST_F(AccessDatabaseTest, RegistrationWritesTheUserDataSourceOnlyUnderHome) {
    // The account's own file is outside the test home. Whether it exists and when it was last
    // changed are noted before registering and compared afterwards.
    const QFileInfo account(TestHome::AccountOdbcIni());
    const bool existed = account.exists();
    const QDateTime modified = account.lastModified();

    ASSERT_TRUE(m_db.CreateDataSource(kDriver, m_path));

    const QMap<QString, QString> keys = TestHome::OdbcIniSection(QStringLiteral("MicrosoftAccessDataSource"));
    EXPECT_EQ(keys.value("Driver"), kDriver);
    EXPECT_EQ(keys.value("Database"), m_path);
    EXPECT_EQ(keys.value("NoCreat"), "1");
    EXPECT_EQ(keys.value("Timeout"), "1000");
    // Driver and the three attributes make four, so an additional key would be noticed.
    // GetAttributes below lists the same attributes as key=value, without the driver.
    EXPECT_EQ(keys.size(), 4);
    EXPECT_EQ(m_db.GetAttributes(), (QStringList{"Database=" + m_path, "NoCreat=1", "Timeout=1000"}));

    const QFileInfo after(TestHome::AccountOdbcIni());
    EXPECT_EQ(after.exists(), existed);
    if (existed) {
        EXPECT_EQ(after.lastModified(), modified);
    }
}

TEST_F(AccessDatabaseTest, FolderNamesWithOddCharactersStillOpen) {
    const char* const folders[] = {"with space",   "semi;colon", "hash#and=equals",  "[brackets]",
                                   "Zażółć gęślą", "Юникод",     "quote'and\"double"};
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        const QString path = TestHome::NewFolder(QString::fromUtf8(folder)) + QStringLiteral("/vbnxccop.dll");
        ASSERT_TRUE(TestCatalogue::Create(path));
        CAccessDatabase db;
        ASSERT_TRUE(db.CreateDataSource(kDriver, path));
        EXPECT_EQ(db.GetAttributes(), (QStringList{"Database=" + path, "NoCreat=1", "Timeout=1000"}));
        ASSERT_TRUE(db.OpenDatabase());
        ASSERT_TRUE(db.ExecuteQuery(QString::fromUtf8(kVehicleOne), true));
        EXPECT_EQ(db.GetRows().size(), 3u);
        EXPECT_FALSE(db.GetFailure().Failed());
    }
}

TEST_F(AccessDatabaseTest, FolderNameWithLineBreakIsRefused) {
    const QString path = TestHome::NewFolder(QStringLiteral("line\nDriver=Evil")) + QStringLiteral("/vbnxccop.dll");
    ASSERT_TRUE(TestCatalogue::Create(path));

    EXPECT_FALSE(m_db.CreateDataSource(kDriver, path));
    ExpectFailureWithReason(m_db.GetFailure(), Kind::DataSource);
    EXPECT_FALSE(TestHome::OdbcIniText().contains("Evil"));
}

TEST_F(AccessDatabaseTest, SeveralConnectionsReadTheSameWorkingCopy) {
    Connect();
    CAccessDatabase second;
    ASSERT_TRUE(second.CreateDataSource(kDriver, m_path));
    ASSERT_TRUE(second.OpenDatabase());

    ASSERT_TRUE(Query(kVehicleOne));
    ASSERT_TRUE(second.ExecuteQuery(QStringLiteral("SELECT Funzione FROM Componente WHERE Veicolo = '2'"), true));
    EXPECT_EQ(m_db.GetRows().size(), 3u);
    EXPECT_THAT(Values(second), ElementsAre(QStringList{"Distribuzione"}));
}

}  // namespace
