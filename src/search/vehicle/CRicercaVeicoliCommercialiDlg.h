/*
 * Declares a thin subclass of the shared vehicle search dialog: it contributes a template id and a
 * profile, and the base class does the searching.
 */
#pragma once
#include "framework/CScreenIds.h"
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of light commercial vehicles.
class CRicercaVeicoliCommercialiDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = CScreenIds::kLightCommercial;

    explicit CRicercaVeicoliCommercialiDlg(QWidget* pParent = nullptr);
    ~CRicercaVeicoliCommercialiDlg() override;

    static const CVehicleScreenProfile& Profile();
};
