/*
 * Binds the shared vehicle search dialog to one vehicle category through a template id and a
 * static profile function.
 */
#pragma once
#include "framework/CScreenIds.h"
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of tractors.
class CRicercaTrattoriDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = CScreenIds::kTractors;

    explicit CRicercaTrattoriDlg(QWidget* pParent = nullptr);
    ~CRicercaTrattoriDlg() override;

    static const CVehicleScreenProfile& Profile();
};
