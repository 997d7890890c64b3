#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "cartwindow/CartRun.h"
#include "search/parts/CBeltDimensionCascade.h"

class CScreenHelper;

// A run inside a copy of the sample catalogue for the search by dimensions: the cascade over a
// connection of the program's own, and what the catalogue holds read straight through SQLite.
class DimensionRun : public CartRun {
protected:
    DimensionRun();
    ~DimensionRun() override;

    // A cascade over a fresh connection, in the language's column suffix; counts its queries.
    CBeltDimensionCascade& MakeCascade(const QString& suffix = QStringLiteral("ZE"));
    int QueriesRun() const { return m_nQueries; }

    // The first column of a query on the working copy, read past the program's ODBC layer.
    QStringList Column(const QString& sql) const;
    QString Value(const QString& sql) const;
    // Changes this test's working copy, for rows the sample lacks.
    void ChangeCatalogue(const QString& sql) const;
    // Empties the working copy's tables, leaving the tables themselves.
    void EmptyCatalogue() const;

    std::unique_ptr<CScreenHelper> m_pHelper;
    std::unique_ptr<CBeltDimensionCascade> m_pCascade;

private:
    int m_nQueries = 0;
};
