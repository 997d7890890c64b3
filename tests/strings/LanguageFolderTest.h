#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Each test runs in a fresh current folder, and the program folder holds only the language
// files the test itself writes there; both are cleaned up when the test ends.
class LanguageFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void WriteCurrent(const QString& name, const QByteArray& bytes);
    static void WriteProgram(const QString& name, const QByteArray& bytes);

private:
    static void Write(const QString& path, const QByteArray& bytes);
    static void RemoveProgramFolderFiles();

    QTemporaryDir m_folder;
    QString m_previousFolder;
};
