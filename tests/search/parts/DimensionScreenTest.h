#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "framework/CScreenHelper.h"
#include "search/parts/CRicercaCinghiePerDimensione.h"
#include "search/queries/CBeltDimensionCascade.h"
#include "vehicle/VehicleScreenTest.h"

// The search by dimensions on the sample catalogue: the cascade alone over a connection of the
// program's own, or the screen driven as a user drives it; and what the catalogue holds, read
// straight through SQLite past the program's ODBC layer.
class DimensionScreenTest : public VehicleScreenTest {
protected:
    ~DimensionScreenTest() override;

    // A cascade over a fresh connection, in a language's column suffix; counts its queries.
    CBeltDimensionCascade& MakeCascade(const QString& suffix = QStringLiteral("ZE"));
    int QueriesRun() const { return m_nQueries; }

    // The screen as the screen loop makes it, but modeless so that the test can drive it; shown.
    CRicercaCinghiePerDimensione* OpenDimensionScreen();
    void CloseDimensionScreen();

    // The first column of a query on the working copy.
    QStringList Catalogue(const QString& sql) const;
    QString CatalogueValue(const QString& sql) const;
    // Empties the working copy's tables, leaving the tables themselves.
    void EmptyCatalogue() const;

    std::unique_ptr<CScreenHelper> m_pHelper;
    std::unique_ptr<CBeltDimensionCascade> m_pCascade;
    std::unique_ptr<CRicercaCinghiePerDimensione> m_pDimensions;

private:
    int m_nQueries = 0;
};
