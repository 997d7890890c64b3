/*
 * Gives the cart file tests a temporary current folder, byte-wise file access and readable failure
 * messages. SetUp remembers the old current folder before switching, and TearDown returns to it.
 */
#include <gtest/gtest.h>

#include "CartFilesTestSupport.h"

#include <QDir>
#include <QFileInfo>

#include "support/TestFiles.h"

void CartFolderTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
}

void CartFolderTest::TearDown() { QDir::setCurrent(m_previous); }

void CartFolderTest::Write(const QString& path, const QByteArray& bytes) { TestFiles::Write(path, bytes); }

QByteArray CartFolderTest::Read(const QString& path) {
    // The marker keeps an absent file, or a folder of that name, apart from an empty file in
    // comparisons.
    return QFileInfo(path).isFile() ? TestFiles::Read(path) : QByteArray("<missing>");
}

QByteArray CartFolderTest::Expected(const QString& name) { return TestFiles::TestData(name); }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CCartItem.
void PrintTo(const CCartItem& item, std::ostream* out) {
    *out << "{\"" << item.m_strCode.toStdString() << "\", \"" << item.m_strBarcode.toStdString() << "\", \""
         << item.m_strQuantity.toStdString() << "\"}";
}
