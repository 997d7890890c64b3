#pragma once
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of cars.
class CRicercaAutomobiliDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 144;

    explicit CRicercaAutomobiliDlg(QWidget* pParent = nullptr);
    ~CRicercaAutomobiliDlg() override;

    static const CVehicleScreenProfile& Profile();
};
