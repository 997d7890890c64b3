#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/ProgramFolder.h"

// No application object exists in this test program, so this also shows that none is needed.
TEST(ProgramFolder, IsTheAbsoluteFolderOfTheRunningProgramWithATrailingSlash)
{
    const QString folder = platform::ProgramFolder::Path();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.startsWith(QLatin1Char('/')));
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    const QFileInfo program(folder + QStringLiteral("test_strings"));
    EXPECT_TRUE(program.isFile() && program.isExecutable()) << folder.toStdString();
}
