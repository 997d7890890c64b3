#pragma once
#include <QString>

// One line of the cart: the maker's code, the barcode and the quantity, each kept as the text the
// user sees in the cart grid. An empty text is an empty cell.
class CCartItem {
public:
    CCartItem() = default;
    CCartItem(QString code, QString barcode, QString quantity);

    bool operator==(const CCartItem& other) const;
    bool operator!=(const CCartItem& other) const { return !(*this == other); }

    QString m_strCode;
    QString m_strBarcode;
    QString m_strQuantity;
};
