/*
 * Moves each test into its own temporary folder, so that relative paths land there, and back out
 * before the folder is deleted.
 */
#include "FolderTest.h"

#include <QDir>
#include <QFileInfo>

#include "TestFiles.h"

void FolderTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
}

void FolderTest::TearDown() { QDir::setCurrent(m_previous); }

void FolderTest::Write(const QString& path, const QByteArray& bytes) { TestFiles::Write(path, bytes); }

// The marker tells a missing file from an empty one.
QByteArray FolderTest::Read(const QString& path) {
    return QFileInfo(path).isFile() ? TestFiles::Read(path) : QByteArray("<missing>");
}

QByteArray FolderTest::Expected(const QString& name) { return TestFiles::TestData(name); }
