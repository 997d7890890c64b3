#pragma once
#include <QByteArray>
#include <QString>

// Files a test writes before the action and reads after it.
class TestFiles {
public:
    // Writes the bytes, making the folders on the way; a failed write fails the test.
    static void Write(const QString& path, const QByteArray& bytes);
    // The file's bytes; empty when it cannot be read.
    static QByteArray Read(const QString& path);
    // A file of the test program's own data folder (its folder's "data"); a missing one fails the test.
    static QByteArray TestData(const QString& relative);
    // A file of the source tree, such as a shipped resource.
    static QString SourcePath(const QString& relative);
    static QByteArray ReadSource(const QString& relative);
    // Where a picture or printout of a test goes in the build tree, for a person to look at; the
    // folder is made.
    static QString ScreenshotPath(const QString& fileName);
};
