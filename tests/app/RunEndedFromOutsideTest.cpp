// A run ended from outside while the user is in a screen with the cart window open: a logout or
// shutdown (SIGTERM), a closed terminal (SIGHUP), Ctrl+C (SIGINT), the X server gone with the
// session. Each ends the run as Close does: the shown cart window writes the cart file, and the
// working copy and the data source's odbc.ini leave the system folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <memory>

#include "cart/CCartFile.h"
#include "support/CatalogueRun.h"
#include "support/TestFiles.h"

namespace {

const int kWaitMs = 60000;

class RunEndedFromOutsideTest : public ::testing::Test, protected CatalogueRun {
protected:
    // The program, driven to the cars screen with its cart window shown, on the given display.
    std::unique_ptr<QProcess> StartAtTheCarsScreen(const QProcessEnvironment& environment) {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QStringLiteral(RUN_TO_CARS_SCREEN), QStringList());
        EXPECT_TRUE(program->waitForReadyRead(kWaitMs)) << "the program did not reach the cars screen";
        EXPECT_EQ(program->readLine().trimmed(), QByteArray("cars screen"));
        EXPECT_TRUE(QFile::exists(WorkingCopy()));
        EXPECT_TRUE(QFile::exists(SystemDir() + QStringLiteral("/odbc.ini")));
        return program;
    }

    // What the run left: the system folder holds nothing but the lock (released with the process),
    // and the cart file the line the cart window showed.
    void ExpectCleanEnd() const {
        const QStringList left =
            QDir(SystemDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(left.join(QStringLiteral(", ")).toStdString(), "4Y207KVQ70");
        EXPECT_EQ(TestFiles::Read(Path(QString::fromLatin1(CCartFile::kFileName))),
                  CCartFile::Encode(
                      {CCartItem(QStringLiteral("6PK1200"), QStringLiteral("8012345678901"), QStringLiteral("2"))}))
            << "the cart window on show did not write the cart file";
    }
};

TEST_F(RunEndedFromOutsideTest, ASignalEndsTheRunAsCloseDoes) {
    const struct {
        const char* name;
        int signal;
    } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QProcess> program = StartAtTheCarsScreen(QProcessEnvironment::systemEnvironment());
        ASSERT_EQ(program->state(), QProcess::Running);
        ::kill(static_cast<pid_t>(program->processId()), c.signal);
        ASSERT_TRUE(program->waitForFinished(kWaitMs));
        EXPECT_EQ(program->exitStatus(), QProcess::CrashExit) << "the process ends by the signal it was sent";
        ExpectCleanEnd();
    }
}

// Qt's X11 plugin ends the process at once when the connection breaks; the run's files go anyway.
TEST_F(RunEndedFromOutsideTest, TheLossOfTheDisplayEndsTheRunAsCloseDoes) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "no Xvfb to run the program on an X display";
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24")});
    ASSERT_TRUE(server.waitForReadyRead(kWaitMs)) << "Xvfb did not start";
    const QByteArray display = server.readLine().trimmed();
    ASSERT_FALSE(display.isEmpty());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display));
    std::unique_ptr<QProcess> program = StartAtTheCarsScreen(environment);
    ASSERT_EQ(program->state(), QProcess::Running);
    server.kill();
    server.waitForFinished(kWaitMs);
    ASSERT_TRUE(program->waitForFinished(kWaitMs));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 1) << "the end Qt gives a run that lost its display";
    ExpectCleanEnd();
}

}  // namespace
