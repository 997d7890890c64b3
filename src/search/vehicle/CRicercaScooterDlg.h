/*
 * Declares the scooter version of CVehicleSearchDlg, defined by its profile.
 */
#pragma once
#include "framework/CScreenIds.h"
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of scooters.
class CRicercaScooterDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = CScreenIds::kScooters;

    explicit CRicercaScooterDlg(QWidget* pParent = nullptr);
    ~CRicercaScooterDlg() override;

    // Gives one shared, read-only object.
    static const CVehicleScreenProfile& Profile();
};
