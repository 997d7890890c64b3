#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// The database of the generated sample catalogue, copied for each test into a folder of its own
// and read straight through SQLite: the query texts run there as the program's SQLite driver
// runs them, without a window or a data source.
class CatalogueQueriesTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Every row of a query; a statement that SQLite refuses fails the test.
    std::vector<QStringList> Rows(const QString& sql) const;
    // The first value of the first row; empty when there is none.
    QString Value(const QString& sql) const;
    QStringList Column(const QString& sql) const;
    // Changes this test's copy of the catalogue, for rows the sample lacks.
    void ChangeCatalogue(const char* sql) const;
    // Empties every table, leaving the tables themselves.
    void EmptyCatalogue() const;

private:
    QString DatabasePath() const;

    QTemporaryDir m_folder;
};
