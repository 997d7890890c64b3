// Starts of the whole program over a catalogue folder that something is wrong with: a damaged
// data file, a layout file with numbers far out of range, a user who has an ODBC data source of
// the program's name. Each ends with a clear message and leaves nothing of the run behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <sqlite3.h>
#include "support/PrintingMessageBoxes.h"

#include "app/CPravelloApp.h"
#include "app/CSelezioneLinguaDlg.h"
#include "framework/CScreenHelper.h"
#include "framework/CTextFormat.h"
#include "platform/MessageBoxes.h"
#include "support/MenuTest.h"

namespace {

const int kDataFileHeader = 10;

class StartUpFaultsTest : public MenuTest {
protected:
    QString OwnOdbcIni() const { return SystemDir() + QStringLiteral("/odbc.ini"); }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Changes the catalogue's database with one SQL statement, as a damaged or foreign file would.
    void AlterDataFile(const char* sql) {
        const QString plain = Path(QStringLiteral("plain.db"));
        QFile::remove(plain);
        const QByteArray data = Read(QStringLiteral("dati.prv"));
        WriteFile(plain, data.mid(kDataFileHeader));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(plain).constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
        WriteFile(QStringLiteral("dati.prv"), data.left(kDataFileHeader) + Read(plain));
    }

    // A layout file whose line for `key` holds other numbers.
    void SetLayoutLine(const QByteArray& key, const QByteArray& numbers) {
        QByteArray text = Read(QStringLiteral("config.ini"));
        const qsizetype at = text.indexOf(key + ' ');
        ASSERT_GE(at, 0) << key.constData();
        const qsizetype end = text.indexOf('\r', at);
        text.replace(at, end - at, key + ' ' + numbers);
        WriteFile(QStringLiteral("config.ini"), text);
    }

    // The whole run; every screen that comes up is counted and closed at once, so nothing waits.
    int RunCountingScreens(CPravelloApp& app) {
        int screens = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                ++screens;
                modal->close();
            }
        });
        closer.start(20);
        app.InitInstance();
        m_exitCode = app.ExitInstance();
        return screens;
    }

    int m_exitCode = -1;
};

TEST_F(StartUpFaultsTest, ADataFileThatIsNoCatalogueIsReportedOnceAndEndsTheRun) {
    struct Case {
        const char* name;
        const char* sql;  // applied to the sample catalogue; none: random bytes
    };
    const Case cases[] = {
        {"random bytes", nullptr},
        {"a table missing", "DROP TABLE WaterPmp"},
        {"a column missing", "ALTER TABLE Componente DROP COLUMN Disegno"},
        {"a table renamed", "ALTER TABLE [Corrispondenza Tutta] RENAME TO Corrispondenze"},
        {"a view in place of a table",
         "ALTER TABLE Casa RENAME TO CasaStored; CREATE VIEW Casa AS SELECT * FROM CasaStored"},
        {"a view without end in place of a table",
         "DROP TABLE Casa; CREATE VIEW Casa (Casa, [Tipo Veicolo], Nazione) AS WITH RECURSIVE n(x) AS "
         "(SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT 'C' || x, 'C', 'Italia' FROM n"},
    };
    const QByteArray original = Read(QStringLiteral("dati.prv"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        if (c.sql) {
            WriteFile(QStringLiteral("dati.prv"), original);
            AlterDataFile(c.sql);
        } else {
            QByteArray noise = original.left(kDataFileHeader);
            for (int i = 0; i < 64 * 1024; ++i) noise += char((i * 7919 + 13) % 251);
            WriteFile(QStringLiteral("dati.prv"), noise);
        }
        CPravelloApp app;
        EXPECT_EQ(RunCountingScreens(app), 0) << "no screen opens on a damaged catalogue";
        ASSERT_EQ(m_boxes.Texts(), QStringList{app.LoadString(2103)});
        EXPECT_FALSE(app.LoadString(2103).isEmpty());
        EXPECT_EQ(m_boxes.Boxes()[0].caption, "Pravello");
        EXPECT_FALSE(QFile::exists(WorkingCopy()));
        EXPECT_FALSE(QFile::exists(OwnOdbcIni()));
        EXPECT_EQ(m_exitCode, EXIT_FAILURE) << "the run ended on an error, not as a user's normal end";
    }
    {
        SCOPED_TRACE("the sample catalogue as generated");
        m_boxes.Clear();
        WriteFile(QStringLiteral("dati.prv"), original);
        CPravelloApp app;
        ASSERT_TRUE(app.CopyDatabase());
        EXPECT_TRUE(app.CheckCatalogue());
        EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join("; ").toStdString();
        app.ExitInstance();
    }
}

// A data file that is no regular file (a FIFO, which blocks whoever opens it for reading until
// a writer comes; a device) is refused at once, as a missing one is.
TEST_F(StartUpFaultsTest, ADataFileThatIsNoRegularFileIsRefusedAtOnce) {
    const QString dataFile = Path(QStringLiteral("dati.prv"));
    const struct {
        const char* name;
        std::function<bool()> make;
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(dataFile).constData(), 0600) == 0; }},
        {"a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), dataFile); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        QFile::remove(dataFile);
        ASSERT_TRUE(c.make());
        // Should the start wait on the FIFO after all, a writer that comes and goes lets it go on,
        // so that the test fails instead of hanging.
        std::atomic<bool> done = false;
        std::thread releaser([&] {
            for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const int fd = ::open(QFile::encodeName(dataFile).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
        CPravelloApp app;
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(app.CopyDatabase());
        EXPECT_LT(clock.elapsed(), 1000);
        done = true;
        releaser.join();
        EXPECT_EQ(m_boxes.Texts(), QStringList{QStringLiteral("Error opening database file")});
        EXPECT_FALSE(QFile::exists(WorkingCopy()));
    }
}

// A whole run of the program as a process of its own on the given system folder, which would go
// on to the cars screen; its boxes are printed on its error output.
std::unique_ptr<QProcess> StartProgram(const QString& systemFolder) {
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PRAVELLO_SYSTEM_DIR"), systemFolder);
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(RUN_TO_CARS_SCREEN), QStringList());
    return program;
}

// Where the lock cannot be taken there is no telling whether another run uses the same files:
// each start ends with a message naming the folder and why, and exit code 1, and no run goes on
// beside another.
TEST_F(StartUpFaultsTest, AStartWhoseInstanceLockCannotBeTakenEndsWithAMessage) {
    const QString blocker = Path(QStringLiteral("not-a-folder"));
    WriteFile(blocker, "x");
    const QString planted = Path(QStringLiteral("planted"));
    ASSERT_TRUE(QDir().mkdir(planted));
    ::chmod(QFile::encodeName(planted).constData(), 0700);
    const QString target = Path(QStringLiteral("chosen-by-someone"));
    ASSERT_TRUE(QFile::link(target, planted + QStringLiteral("/4Y207KVQ70")));
    const struct {
        const char* name;
        QString folder;
        int starts;
    } cases[] = {{"no folder can be made", blocker + QStringLiteral("/pravello"), 2},
                 {"a link where the lock goes", planted, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < c.starts; ++i) starts.push_back(StartProgram(c.folder));
        for (const auto& start : starts) {
            ASSERT_TRUE(start->waitForFinished(60000)) << "a start ran on";
            EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(start->exitCode(), 1);
            EXPECT_EQ(start->readAllStandardOutput(), QByteArray()) << "a start reached the cars screen";
            const QString told = QString::fromUtf8(start->readAllStandardError());
            EXPECT_TRUE(told.contains(QStringLiteral("[Pravello] ") +
                                      CTextFormat::Format(m_app.LoadString(2108), c.folder + QLatin1Char('/'))
                                          .section(QLatin1Char('\n'), 0, 0)))
                << told.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(target)) << "the lock followed the link";
}

using StartUpFaultsDeathTest = StartUpFaultsTest;

// What the run left behind, told on the error output as the process ends.
QString g_leftBehind[2];
void TellWhatWasLeftBehind() {
    for (const QString& path : g_leftBehind)
        std::fprintf(stderr, "%s %s\n",
                     QFile::exists(path) ? "left:" : "removed:", qPrintable(QFileInfo(path).fileName()));
}

// Numbers at the ends of the int range once overflowed while the language screen was built.
TEST_F(StartUpFaultsDeathTest, ALayoutPositionFarOutOfRangeEndsTheRunCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* key;
        const char* numbers;
    };
    const Case cases[] = {{"IDB_ITALIANO", "-2147483648 0"}, {"IDB_INGLESE", "2147483647 2147483647"}};
    const QByteArray layout = Read(QStringLiteral("config.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WriteFile(QStringLiteral("config.ini"), layout);
        SetLayoutLine(c.key, c.numbers);
        EXPECT_EXIT(
            {
                g_leftBehind[0] = WorkingCopy();
                g_leftBehind[1] = OwnOdbcIni();
                std::atexit(TellWhatWasLeftBehind);
                PrintingMessageBoxes boxes;
                CPravelloApp app;
                // A screen that came up anyway is closed, so that the run ends and the check fails.
                QTimer closer;
                QObject::connect(&closer, &QTimer::timeout, [] {
                    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                });
                closer.start(50);
                app.InitInstance();
                app.ExitInstance();
                std::exit(3);
            },
            ::testing::ExitedWithCode(1),
            "\\[Warning\\] Error loading config.ini\nremoved: vbnxccop.dll\nremoved: odbc.ini");
    }
}

// A user who keeps a data source of the program's name for something else finds it as it was.
TEST_F(StartUpFaultsTest, TheUsersOdbcIniIsByteIdenticalAfterARun) {
    const QString userIni = QDir::homePath() + QStringLiteral("/.odbc.ini");
    const QByteArray ownEntry =
        "[ODBC Data Sources]\r\nMicrosoftAccessDataSource=PostgreSQL Unicode\r\n\r\n"
        "[MicrosoftAccessDataSource]\r\nDriver=PostgreSQL Unicode\r\nServername=db.example\r\nDatabase=orders\r\n"
        "Port=5432\r\n";
    WriteFile(userIni, ownEntry);
    bool reachedMenu = false;
    {
        CPravelloApp app;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* languages = dynamic_cast<CSelezioneLinguaDlg*>(modal)) {
                Click(languages->GetButton(9));
                return;
            }
            // The menu connected to the catalogue through the program's own data source.
            reachedMenu = QFile::exists(OwnOdbcIni()) && Read(OwnOdbcIni()).contains(WorkingCopy().toUtf8());
            modal->close();
        });
        user.start(20);
        app.InitInstance();
        app.ExitInstance();
    }
    EXPECT_TRUE(reachedMenu);
    EXPECT_EQ(Read(userIni), ownEntry);
    EXPECT_FALSE(QFile::exists(OwnOdbcIni())) << "nothing of the data source survives the run";
    EXPECT_FALSE(QFile::exists(WorkingCopy()));
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join("; ").toStdString();
    QFile::remove(userIni);
}

}  // namespace
