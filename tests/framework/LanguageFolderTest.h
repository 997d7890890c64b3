#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "support/CatalogueRun.h"

// Each test runs in an empty catalogue folder of its own (CatalogueRun), and the program folder
// holds only the language files the test itself writes there; both are cleaned up when the test ends.
class LanguageFolderTest : public ::testing::Test, protected CatalogueRun {
protected:
    LanguageFolderTest() : CatalogueRun(Start::EmptyFolder) {}

    void SetUp() override;
    void TearDown() override;

    static void WriteCurrent(const QString& name, const QByteArray& bytes);
    static void WriteProgram(const QString& name, const QByteArray& bytes);

private:
    static void RemoveProgramFolderFiles();
};
