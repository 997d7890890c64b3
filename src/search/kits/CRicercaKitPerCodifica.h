#pragma once
#include "search/common/CCodeSearchDlg.h"

struct CKitScreenProfile;

// Kits by code, cross reference or EAN: timing-belt (KZT) and poly-V (KZP) kits with their
// composition, belts and up to four pictures.
class CRicercaKitPerCodifica : public CCodeSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 217;

    explicit CRicercaKitPerCodifica(QWidget* pParent = nullptr);
    ~CRicercaKitPerCodifica() override;

    static const CCodeScreenProfile& Profile();
    static const CKitScreenProfile& KitProfile();
};
