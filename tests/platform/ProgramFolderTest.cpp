#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "platform/ProgramFolder.h"

namespace {

// The folder this program finds when it starts again with no application object.
QString FolderFoundWithoutApplication() {
    QProcess copy;
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--program-folder")});
    if (!copy.waitForFinished(60000) || copy.exitCode() != 0) return QString();
    return QString::fromLocal8Bit(copy.readAllStandardOutput());
}

}  // namespace

// Found the same with and without an application object, so none is needed.
TEST(ProgramFolder, IsTheAbsoluteFolderOfTheRunningProgramWithATrailingSlash) {
    const QString folder = FolderFoundWithoutApplication();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.startsWith(QLatin1Char('/')));
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    const QFileInfo program(folder + QStringLiteral("test_platform"));
    EXPECT_TRUE(program.isFile() && program.isExecutable()) << folder.toStdString();
    EXPECT_EQ(platform::ProgramFolder::Path(), folder);
}
