#pragma once
#include "search/common/CCodeSearchDlg.h"

// Components by code, cross reference or EAN: the maker's tensioners and other non-belt parts,
// one list of every kind of reference, and the drawing of the component on show.
class CRicercaComponentiPerCodifica : public CCodeSearchDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 167;

    explicit CRicercaComponentiPerCodifica(QWidget* pParent = nullptr);
    ~CRicercaComponentiPerCodifica() override;

    static const CCodeScreenProfile& Profile();
};
