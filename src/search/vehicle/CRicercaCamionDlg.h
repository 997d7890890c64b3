/*
 * Declares the truck version of CVehicleSearchDlg, described by its profile.
 */
#pragma once
#include "framework/CScreenIds.h"
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of trucks.
class CRicercaCamionDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = CScreenIds::kTrucks;

    explicit CRicercaCamionDlg(QWidget* pParent = nullptr);
    ~CRicercaCamionDlg() override;

    // Static, so it can be read without opening the dialog.
    static const CVehicleScreenProfile& Profile();
};
