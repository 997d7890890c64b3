#pragma once
#include "search/common/CCodeSearchDlg.h"

struct CKitScreenProfile;

// Mini kits by code, cross reference or EAN: the code each stands on, in the belts grid, and the
// picture of its water pump; no composition.
class CRicercaMiniKitPerCodifica : public CCodeSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 303;

    explicit CRicercaMiniKitPerCodifica(QWidget* pParent = nullptr);
    ~CRicercaMiniKitPerCodifica() override;

    static const CCodeScreenProfile& Profile();
    static const CKitScreenProfile& KitProfile();
};
