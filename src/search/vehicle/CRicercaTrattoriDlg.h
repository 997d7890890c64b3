#pragma once
#include "search/vehicle/CVehicleSearchDlg.h"

// The vehicle search screen of tractors.
class CRicercaTrattoriDlg : public CVehicleSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 162;

    explicit CRicercaTrattoriDlg(QWidget* pParent = nullptr);
    ~CRicercaTrattoriDlg() override;

    static const CVehicleScreenProfile& Profile();
};
