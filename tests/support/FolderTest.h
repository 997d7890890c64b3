#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Runs each test inside a fresh folder, as the program runs in its catalogue folder: for the file
// codecs, tested without a window.
class FolderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Write(const QString& path, const QByteArray& bytes);
    // The file's bytes, or "<missing>" when it cannot be read.
    static QByteArray Read(const QString& path);
    // An expected file under the test data folder.
    static QByteArray Expected(const QString& name);

    QTemporaryDir m_dir;
    QString m_previous;
};
