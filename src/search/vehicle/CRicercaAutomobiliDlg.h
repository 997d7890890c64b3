/*
 * Declares the car version of CVehicleSearchDlg, set apart by its profile.
 */
#pragma once
#include "framework/CScreenIds.h"
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of cars.
class CRicercaAutomobiliDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = CScreenIds::kCars;

    explicit CRicercaAutomobiliDlg(QWidget* pParent = nullptr);
    ~CRicercaAutomobiliDlg() override;

    // Returns the same object on each call.
    static const CVehicleScreenProfile& Profile();
};
