#pragma once
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of scooters.
class CRicercaScooterDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 305;

    explicit CRicercaScooterDlg(QWidget* pParent = nullptr);
    ~CRicercaScooterDlg() override;

    static const CVehicleScreenProfile& Profile();
};
