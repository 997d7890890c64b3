#pragma once
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of trucks.
class CRicercaCamionDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 158;

    explicit CRicercaCamionDlg(QWidget* pParent = nullptr);
    ~CRicercaCamionDlg() override;

    static const CVehicleScreenProfile& Profile();
};
