/*
 * Exercises the file work at the start and end of a run, mostly one app method at a time: the
 * working copy made from dati.prv, the cart file, leftover temporaries, font settings and the
 * single-instance lock. Each test builds a CatalogueRun first, puts files in its folders, then
 * calls the app and looks at what is on disk. Message boxes are recorded where a test checks them.
 * Calls that end the process or give up root rights run in a child process through EXPECT_EXIT,
 * and the parent then checks the files they left.
 */
#include <sys/stat.h>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "app/CPravelloApp.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "support/CatalogueRun.h"
#include "support/PrintingMessageBoxes.h"
#include "support/TestFiles.h"

namespace {

// Ten header bytes followed by bodySize letters that cycle from a to z, so DataFile(3) is
// HEADER-10Babc. The varied body makes a copy that starts at the wrong offset differ from the
// expected bytes.
QByteArray DataFile(int bodySize) {
    QByteArray bytes("HEADER-10B");
    for (int i = 0; i < bodySize; ++i) bytes.append(char('a' + i % 26));
    return bytes;
}

TEST(WorkingCopy, IsTheDataFileWithoutItsHeaderAndReplacesAStaleLongerCopy) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    platform::RecordingMessageBoxes boxes;
    TestFiles::Write("dati.prv", DataFile(100));
    // The old copy has 5000 bytes and the new one 100, so writing over it without cutting it short
    // would leave a tail of x and fail the comparison.
    TestFiles::Write(run.WorkingCopy(), QByteArray(5000, 'x'));
    CPravelloApp app;
    EXPECT_TRUE(app.CopyDatabase());
    EXPECT_EQ(TestFiles::Read(run.WorkingCopy()), DataFile(100).mid(10));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(run.WorkingCopy()).constData(), &info), 0);
    // The mask 07777 also takes in the setuid, setgid and sticky bits, so the mode must be exactly
    // read and write for the owner.
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "the working copy is for its user only";
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(WorkingCopy, CopyThatCannotBeWrittenIsReportedAndLeavesNoCopy) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    platform::RecordingMessageBoxes boxes;
    TestFiles::Write("dati.prv", DataFile(100));
    // A file where the system folder should be: nothing can be created in it.
    const QString blocked = run.CatalogueDir() + "/not-a-folder";
    TestFiles::Write(blocked, "x");
    qputenv("PRAVELLO_SYSTEM_DIR", blocked.toLocal8Bit());
    CPravelloApp app;
    EXPECT_FALSE(app.CopyDatabase());
    EXPECT_FALSE(QFile::exists(blocked + "/vbnxccop.dll"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Error creating database file");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Pravello");
}

TEST(WorkingCopy, MissingOrShortDataFileIsReportedAndLeavesNoCopy) {
    struct Case {
        const char* name;
        int size;  // -1: no data file
    };
    // The size is cut from a 110-byte file: 7 leaves "HEADER-" and 10 leaves the whole header with
    // no body. That last case fails as well, so a data file needs at least one byte after its
    // header.
    const Case cases[] = {{"missing", -1}, {"empty", 0}, {"shorter than the header", 7}, {"header only", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueRun run(CatalogueRun::Start::EmptyFolder);
        platform::RecordingMessageBoxes boxes;
        if (c.size >= 0) TestFiles::Write("dati.prv", DataFile(100).left(c.size));
        // With an old copy in place, the check below proves that a failed start removes it, not
        // merely that it creates none.
        TestFiles::Write(run.WorkingCopy(), "stale copy of an earlier run");
        CPravelloApp app;
        EXPECT_FALSE(app.CopyDatabase());
        EXPECT_FALSE(QFile::exists(run.WorkingCopy()));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Error opening database file");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Pravello");
    }
}

TEST(WorkingCopy, IsDeletedAtTheEndOfARun) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    platform::RecordingMessageBoxes boxes;
    TestFiles::Write("dati.prv", DataFile(20));
    CPravelloApp app;
    // Without a copy to begin with, the check at the end would pass even if ExitInstance deleted
    // nothing.
    ASSERT_TRUE(app.CopyDatabase());
    app.ExitInstance();
    EXPECT_FALSE(QFile::exists(run.WorkingCopy()));
}

TEST(CartFile, IsEmptiedAtStart) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    TestFiles::Write("carrello.dat", "2$A1$800$3$B2$801$1$");
    CPravelloApp app;
    app.EmptyCartFile();
    // The file has to stay, with no bytes in it; deleting it would not do.
    EXPECT_TRUE(QFile::exists("carrello.dat"));
    EXPECT_EQ(TestFiles::Read("carrello.dat"), QByteArray());
}

// A cart file that cannot be emptied (a read-only catalogue folder) still holds the last run's
// cart: the start says so, and the cart of this run starts empty all the same.
TEST(CartFile, ThatCannotBeEmptiedIsReportedAndMarkedStale) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    TestFiles::Write("carrello.dat", "2$A1$800$3$B2$801$1$");
    QFile::setPermissions("carrello.dat", QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Taking write permission from the folder as well means the file can be neither recreated nor
    // replaced through a new file beside it. The execute bits stay so that the path can still be
    // walked.
    QFile::setPermissions(run.CatalogueDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther);
    // The child process may run as user 65534, which needs the execute bit for others on the
    // parent folder to reach the catalogue at all.
    QFile::setPermissions(run.CatalogueDir() + "/..", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ExeOther);
    // Giving up root cannot be undone, so it happens in a child process. The group is changed
    // before the user, because an ordinary user may no longer change it. Exit code 4 means the
    // switch failed, 5 that the file was emptied, and 6 is the expected refusal.
    EXPECT_EXIT(
        {
            // Root writes through any permission: the start runs as an ordinary user here.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::exit(4);
            PrintingMessageBoxes boxes;
            CPravelloApp app;
            const bool emptied = app.EmptyCartFile();
            std::fprintf(stderr, "emptied=%d stale=%d\n", emptied, app.IsCartFileStale());
            std::exit(emptied ? 5 : 6);
        },
        testing::ExitedWithCode(6), "\\[Warning\\] The file carrello.dat could not be written.\n.*\nemptied=0 stale=1");
    EXPECT_EQ(TestFiles::Read("carrello.dat"), QByteArray("2$A1$800$3$B2$801$1$"));
    // The folder becomes writable for its owner again, which the second start below and the
    // removal of the folder rely on.
    QFile::setPermissions(run.CatalogueDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    CPravelloApp app;
    EXPECT_TRUE(app.EmptyCartFile()) << "root empties it";
    EXPECT_FALSE(app.IsCartFileStale());
}

// What a save killed half way leaves behind is swept at the next start; nothing else is touched.
TEST(StaleTemporaries, AreSweptAtStartAndNothingElse) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    // A leftover is one of the program's own file names plus a dot and exactly six letters or
    // digits. The kept names each miss this in one way: five or seven characters, a hyphen, a
    // capital C, or a base name that is not swept, such as dati.prv or the lock file.
    const QStringList swept = {"carrello.dat.a1B2c3", "carrello.txt.ZZ9x0q", "utente.dat.Qw12Er",
                               run.SystemDir() + "/vbnxccop.dll.kP0abc", "Pravello.ini.x0x0x0"};
    const QStringList kept = {"carrello.dat",
                              "carrello.dat.bak",
                              "carrello.dat.a1B2c",
                              "carrello.dat.a1B2c3d",
                              "carrello.dat.a1-2c3",
                              "dati.prv.a1B2c3",
                              "utente.dat",
                              "Carrello.dat.a1B2c3",
                              run.SystemDir() + "/vbnxccop.dll",
                              run.SystemDir() + "/4Y207KVQ70.a1B2c3"};
    for (const QString& name : swept + kept) TestFiles::Write(name, "x");
    CPravelloApp app;
    // InitInstance is not run here, so the module folder is set by hand, with its closing slash.
    app.m_strModuleDir = run.CatalogueDir() + "/";
    app.SweepStaleTemporaries();
    for (const QString& name : swept) EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
}

TEST(FontSettings, MissingFileIsCreatedWithTheDefaults) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    CPravelloApp app;
    app.m_strModuleDir = run.CatalogueDir() + "/";
    ASSERT_TRUE(app.LoadFontSettings());
    const QString text = QString::fromUtf8(TestFiles::Read("Pravello.ini"));
    EXPECT_TRUE(text.contains("[Font0]")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Font1]"));
    // Two matches, one for each section: both fonts get the same defaults in the file, and the
    // same values are loaded into the app.
    EXPECT_EQ(text.count("Name=Arial"), 2);
    EXPECT_EQ(text.count("Size=14"), 2);
    EXPECT_EQ(app.GetFontName(0), "Arial");
    EXPECT_EQ(app.m_nFontSize[1], 14);
}

TEST(FontSettings, FileValuesOverrideTheDefaultsKeyByKey) {
    struct Case {
        const char* name;
        const char* file;
        const char* font0;
        int size0;
        const char* font1;
        int size1;
    };
    // Each key falls back by itself: a file with only Name=Tahoma gives Tahoma with the default
    // size 14. Sizes from 6 to 72 are taken as they are; 5, 73, zero, negative numbers and numbers
    // beyond int all become 14, without affecting the other font.
    const Case cases[] = {
        {"only Font1", "[Font1]\r\nName=DejaVu Sans\r\nSize=16\r\n", "Arial", 14, "DejaVu Sans", 16},
        {"both", "[Font0]\nName=Tahoma\nSize=12\n[Font1]\nName=Verdana\nSize=13\n", "Tahoma", 12, "Verdana", 13},
        {"size missing", "[Font0]\nName=Tahoma\n", "Tahoma", 14, "Arial", 14},
        {"damaged", "\x01\x02garbage\xff\xfe[[[\n=\n", "Arial", 14, "Arial", 14},
        {"lowest int size", "[Font0]\nSize=-2147483648\n[Font1]\nSize=12\n", "Arial", 14, "Arial", 12},
        {"highest int size", "[Font0]\nSize=11\n[Font1]\nSize=2147483647\n", "Arial", 11, "Arial", 14},
        {"sizes beyond the int range", "[Font0]\nSize=99999999999999\n[Font1]\nSize=-99999999999999\n", "Arial", 14,
         "Arial", 14},
        {"zero and negative sizes", "[Font0]\nSize=0\n[Font1]\nSize=-3\n", "Arial", 14, "Arial", 14},
        {"smallest and largest sane sizes", "[Font0]\nSize=6\n[Font1]\nSize=72\n", "Arial", 6, "Arial", 72},
        {"just outside the sane sizes", "[Font0]\nSize=5\n[Font1]\nSize=73\n", "Arial", 14, "Arial", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's Pravello.ini from being read by the next.
        CatalogueRun run(CatalogueRun::Start::EmptyFolder);
        TestFiles::Write("Pravello.ini", c.file);
        CPravelloApp app;
        app.m_strModuleDir = run.CatalogueDir() + "/";
        app.LoadFontSettings();
        EXPECT_EQ(app.GetFontName(0), c.font0);
        EXPECT_EQ(app.m_nFontSize[0], c.size0);
        EXPECT_EQ(app.GetFontName(1), c.font1);
        EXPECT_EQ(app.m_nFontSize[1], c.size1);
        EXPECT_EQ(TestFiles::Read("Pravello.ini"), QByteArray(c.file)) << "an existing file is kept";
    }
}

TEST(SingleInstance, SecondStartEndsSilentlyAndLeavesTheFirstRunsWorkingCopy) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    platform::RecordingMessageBoxes boxes;
    TestFiles::Write("dati.prv", DataFile(50));
    TestFiles::Write(run.WorkingCopy(), "the first run's copy");
    TestFiles::Write("carrello.dat", "1$A1$800$3$");
    // The first run holds the lock from another process.
    const QString lockFile = run.SystemDir() + "/4Y207KVQ70";
    QProcess first;
    // The flock tool takes the lock and keeps it while sleep runs, which stands in for a program
    // that is already open.
    first.start("flock", {lockFile, "sleep", "30"});
    ASSERT_TRUE(first.waitForStarted());
    // Wait until the first run really holds the lock: a non-blocking try then fails.
    bool held = false;
    for (int attempt = 0; attempt < 100 && !held; ++attempt) {
        // With -n, flock gives up at once and returns 1 if the lock is taken, or 0 if it got it. A
        // hundred tries 50 ms apart allow about five seconds.
        held = QProcess::execute("flock", {"-n", lockFile, "true"}) == 1;
        if (!held) QThread::msleep(50);
    }
    ASSERT_TRUE(held);

    CPravelloApp second;
    EXPECT_FALSE(second.InitInstance());
    EXPECT_TRUE(second.m_bSecondInstance);
    // The end of a normal run deletes the working copy; a second instance must leave it, since the
    // first run is still using it.
    second.ExitInstance();

    EXPECT_EQ(TestFiles::Read(run.WorkingCopy()), QByteArray("the first run's copy"));
    EXPECT_EQ(TestFiles::Read("carrello.dat"), QByteArray("1$A1$800$3$"));
    EXPECT_TRUE(boxes.Boxes().empty());
    first.kill();
    first.waitForFinished();
}

}  // namespace

namespace {

TEST(FatalLayoutError, DeletesTheWorkingCopyAndExitsWithAFailure) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    TestFiles::Write("dati.prv", DataFile(40));
    {
        CPravelloApp app;
        platform::RecordingMessageBoxes boxes;
        ASSERT_TRUE(app.CopyDatabase());
    }
    // The app above is gone without ExitInstance, and its copy is still there, so only FatalError
    // can account for the file missing later.
    ASSERT_TRUE(QFile::exists(run.WorkingCopy()));
    // FatalError ends the process, so it runs in a child. The app there has copied nothing itself,
    // yet the copy in the system folder must go. The empty pattern accepts whatever is printed.
    EXPECT_EXIT(
        {
            CPravelloApp app;
            platform::RecordingMessageBoxes boxes;
            app.FatalError("Error loading config.ini");
        },
        testing::ExitedWithCode(1), "");
    EXPECT_FALSE(QFile::exists(run.WorkingCopy()));
}

}  // namespace
