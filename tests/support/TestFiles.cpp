/*
 * Reads and writes whole files for the tests, with two ways to treat trouble. Write, TestData and
 * ReadSource record a test failure, while Read just returns no bytes and leaves the judgement to
 * its caller.
 */
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

void TestFiles::Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed assertion here leaves Write only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QByteArray TestFiles::Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TestFiles::TestData(const QString& relative) {
    const QString path = qEnvironmentVariable("PRAVELLO_TEST_DATA") + QLatin1Char('/') + relative;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no test data file " << path.toStdString();
        return QByteArray();
    }
    return file.readAll();
}

QString TestFiles::SourcePath(const QString& relative) { return QStringLiteral(PRAVELLO_SOURCE_DIR "/") + relative; }

QByteArray TestFiles::ReadSource(const QString& relative) {
    const QByteArray bytes = Read(SourcePath(relative));
    // Read gives the same empty result for a missing and for an empty file, so a source file
    // without content fails here too.
    EXPECT_FALSE(bytes.isEmpty()) << relative.toStdString();
    return bytes;
}

QString TestFiles::ScreenshotPath(const QString& fileName) {
    const QString folder = qEnvironmentVariable("PRAVELLO_SCREENSHOT_DIR");
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}
