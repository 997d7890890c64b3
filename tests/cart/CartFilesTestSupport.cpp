#include <gtest/gtest.h>

#include "CartFilesTestSupport.h"

#include <QDir>
#include <QFile>

void CartFolderTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
}

void CartFolderTest::TearDown() { QDir::setCurrent(m_previous); }

void CartFolderTest::Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray CartFolderTest::Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray CartFolderTest::Expected(const QString& name) {
    const QString path = qEnvironmentVariable("PRAVELLO_TEST_DATA") + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no expected file " << path.toStdString();
        return QByteArray();
    }
    return file.readAll();
}

void PrintTo(const CCartItem& item, std::ostream* out) {
    *out << "{\"" << item.m_strCode.toStdString() << "\", \"" << item.m_strBarcode.toStdString()
         << "\", \"" << item.m_strQuantity.toStdString() << "\"}";
}

void PrintTo(const CUserData& data, std::ostream* out) {
    *out << "{\"" << data.m_strName.toStdString() << "\", \"" << data.m_strAddress.toStdString()
         << "\", \"" << data.m_strPostcode.toStdString() << "\", \""
         << data.m_strVatNumber.toStdString() << "\"}";
}
