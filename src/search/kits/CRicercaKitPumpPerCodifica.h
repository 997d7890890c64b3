#pragma once
#include "search/common/CCodeSearchDlg.h"

struct CKitScreenProfile;

// Kits with water pump by code, cross reference or EAN: the composition, belts and pictures of
// the plain kit each is built on, and the picture of its water pump.
class CRicercaKitPumpPerCodifica : public CCodeSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 304;

    explicit CRicercaKitPumpPerCodifica(QWidget* pParent = nullptr);
    ~CRicercaKitPumpPerCodifica() override;

    static const CCodeScreenProfile& Profile();
    static const CKitScreenProfile& KitProfile();
};
