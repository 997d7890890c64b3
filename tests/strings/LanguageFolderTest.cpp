/*
 * Gives each test a temporary current folder and a program folder cleared of language files.
 * WriteCurrent and WriteProgram put files into one or the other, both through Write.
 */
#include "strings/LanguageFolderTest.h"

#include <QDir>
#include <QFile>

#include "platform/ProgramFolder.h"

void LanguageFolderTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    m_previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    // A test that crashed earlier may have left its files behind.
    RemoveProgramFolderFiles();
}

void LanguageFolderTest::TearDown()
{
    RemoveProgramFolderFiles();
    // The temporary folder is deleted with the m_folder member, after this, so the process has to
    // leave it first.
    QDir::setCurrent(m_previousFolder);
}

void LanguageFolderTest::WriteCurrent(const QString& name, const QByteArray& bytes)
{
    Write(name, bytes);
}

void LanguageFolderTest::WriteProgram(const QString& name, const QByteArray& bytes)
{
    const QString folder = platform::ProgramFolder::Path();
    ASSERT_FALSE(folder.isEmpty());
    // Joined without a separator, so the folder path has to end in one.
    Write(folder + name, bytes);
}

void LanguageFolderTest::Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void LanguageFolderTest::RemoveProgramFolderFiles()
{
    const QString folder = platform::ProgramFolder::Path();
    // An empty path would make QDir mean the current folder, and files there would be deleted.
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("language*.lng")}, QDir::Files))
        dir.remove(name);
}
