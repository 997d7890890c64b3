/*
 * Declares the bus version of CVehicleSearchDlg, which differs through its profile.
 */
#pragma once
#include "framework/CScreenIds.h"
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of buses.
class CRicercaAutobusDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = CScreenIds::kBuses;

    explicit CRicercaAutobusDlg(QWidget* pParent = nullptr);
    ~CRicercaAutobusDlg() override;

    // Static, because the constructor needs it before the object exists.
    static const CVehicleScreenProfile& Profile();
};
