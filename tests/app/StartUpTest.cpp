#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include "app/CPravelloApp.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "support/CatalogueRun.h"
#include "support/TestFiles.h"

namespace {

QByteArray DataFile(int bodySize) {
    QByteArray bytes("HEADER-10B");
    for (int i = 0; i < bodySize; ++i) bytes.append(char('a' + i % 26));
    return bytes;
}

TEST(WorkingCopy, IsTheDataFileWithoutItsHeaderAndReplacesAStaleLongerCopy) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    platform::RecordingMessageBoxes boxes;
    TestFiles::Write("dati.prv", DataFile(100));
    TestFiles::Write(run.WorkingCopy(), QByteArray(5000, 'x'));
    CPravelloApp app;
    EXPECT_TRUE(app.CopyDatabase());
    EXPECT_EQ(TestFiles::Read(run.WorkingCopy()), DataFile(100).mid(10));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(WorkingCopy, MissingOrShortDataFileIsReportedAndLeavesNoCopy) {
    struct Case {
        const char* name;
        int size;  // -1: no data file
    };
    const Case cases[] = {{"missing", -1}, {"empty", 0}, {"shorter than the header", 7},
                          {"header only", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueRun run(CatalogueRun::Start::EmptyFolder);
        platform::RecordingMessageBoxes boxes;
        if (c.size >= 0) TestFiles::Write("dati.prv", DataFile(100).left(c.size));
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
    ASSERT_TRUE(app.CopyDatabase());
    app.ExitInstance();
    EXPECT_FALSE(QFile::exists(run.WorkingCopy()));
}

TEST(CartFile, IsEmptiedAtStart) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    TestFiles::Write("carrello.dat", "2$A1$800$3$B2$801$1$");
    CPravelloApp app;
    app.EmptyCartFile();
    EXPECT_TRUE(QFile::exists("carrello.dat"));
    EXPECT_EQ(TestFiles::Read("carrello.dat"), QByteArray());
}

TEST(FontSettings, MissingFileIsCreatedWithTheDefaults) {
    CatalogueRun run(CatalogueRun::Start::EmptyFolder);
    CPravelloApp app;
    app.m_strModuleDir = run.CatalogueDir() + "/";
    ASSERT_TRUE(app.LoadFontSettings());
    const QString text = QString::fromUtf8(TestFiles::Read("Pravello.ini"));
    EXPECT_TRUE(text.contains("[Font0]")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Font1]"));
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
    const Case cases[] = {
        {"only Font1", "[Font1]\r\nName=DejaVu Sans\r\nSize=16\r\n", "Arial", 14, "DejaVu Sans", 16},
        {"both", "[Font0]\nName=Tahoma\nSize=12\n[Font1]\nName=Verdana\nSize=13\n", "Tahoma", 12,
         "Verdana", 13},
        {"size missing", "[Font0]\nName=Tahoma\n", "Tahoma", 14, "Arial", 14},
        {"damaged", "\x01\x02garbage\xff\xfe[[[\n=\n", "Arial", 14, "Arial", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    first.start("flock", {lockFile, "sleep", "30"});
    ASSERT_TRUE(first.waitForStarted());
    // Wait until the first run really holds the lock: a non-blocking try then fails.
    bool held = false;
    for (int attempt = 0; attempt < 100 && !held; ++attempt) {
        held = QProcess::execute("flock", {"-n", lockFile, "true"}) == 1;
        if (!held) QThread::msleep(50);
    }
    ASSERT_TRUE(held);

    CPravelloApp second;
    EXPECT_FALSE(second.InitInstance());
    EXPECT_TRUE(second.m_bSecondInstance);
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
    ASSERT_TRUE(QFile::exists(run.WorkingCopy()));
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
