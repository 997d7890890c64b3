#pragma once
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of light commercial vehicles.
class CRicercaVeicoliCommercialiDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 156;

    explicit CRicercaVeicoliCommercialiDlg(QWidget* pParent = nullptr);
    ~CRicercaVeicoliCommercialiDlg() override;

    static const CVehicleScreenProfile& Profile();
};
