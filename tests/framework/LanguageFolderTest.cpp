/*
 * Lets a test put language files into the current folder or the program folder, and clears
 * language*.lng from the program folder before and after it.
 */
#include "LanguageFolderTest.h"

#include <QDir>

#include "platform/ProgramFolder.h"
#include "support/TestFiles.h"

void LanguageFolderTest::SetUp() {
    // A test that crashed earlier may have left its files behind.
    RemoveProgramFolderFiles();
}

void LanguageFolderTest::TearDown() { RemoveProgramFolderFiles(); }

void LanguageFolderTest::WriteCurrent(const QString& name, const QByteArray& bytes) { TestFiles::Write(name, bytes); }

void LanguageFolderTest::WriteProgram(const QString& name, const QByteArray& bytes) {
    const QString folder = platform::ProgramFolder::Path();
    // A failed assertion leaves only this helper; the calling test runs on, marked as failed.
    ASSERT_FALSE(folder.isEmpty());
    TestFiles::Write(folder + name, bytes);
}

void LanguageFolderTest::RemoveProgramFolderFiles() {
    const QString folder = platform::ProgramFolder::Path();
    // QDir takes an empty path for the current folder, whose files would then be deleted.
    if (folder.isEmpty()) return;
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("language*.lng")}, QDir::Files)) dir.remove(name);
}
