#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "search/parts/CRicercaCinghiePerDimensione.h"
#include "search/queries/CBeltDimensionCascade.h"
#include "vehicle/VehicleScreenTest.h"

// The search by dimensions on the sample catalogue: the screen driven as a user drives it; and
// what the catalogue holds, read straight through SQLite past the program's ODBC layer.
class DimensionScreenTest : public VehicleScreenTest {
protected:
    ~DimensionScreenTest() override;

    // The screen as the screen loop makes it, but modeless so that the test can drive it; shown.
    CRicercaCinghiePerDimensione* OpenDimensionScreen();
    void CloseDimensionScreen();

    // The first column of a query on the working copy.
    QStringList Catalogue(const QString& sql) const;
    QString CatalogueValue(const QString& sql) const;
    // Empties the working copy's tables, leaving the tables themselves.
    void EmptyCatalogue() const;

    std::unique_ptr<CRicercaCinghiePerDimensione> m_pDimensions;
};
