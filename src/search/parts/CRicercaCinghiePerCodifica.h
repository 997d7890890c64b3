#pragma once
#include "search/common/CCodeSearchDlg.h"

// Belts by code, cross reference or EAN: timing, poly-V and raw-edge belts, with their profile
// and size; the poly-V codes listed in belt-size order.
class CRicercaCinghiePerCodifica : public CCodeSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 164;

    explicit CRicercaCinghiePerCodifica(QWidget* pParent = nullptr);
    ~CRicercaCinghiePerCodifica() override;

    static const CCodeScreenProfile& Profile();
};
