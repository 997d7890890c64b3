/*
 * Stores the three texts of a cart line and compares lines by exact text, so "1" and "01" differ.
 */
#include "cart/CCartItem.h"

#include <utility>

CCartItem::CCartItem(QString code, QString barcode, QString quantity)
    : m_strCode(std::move(code)), m_strBarcode(std::move(barcode)), m_strQuantity(std::move(quantity)) {}

bool CCartItem::operator==(const CCartItem& other) const {
    return m_strCode == other.m_strCode && m_strBarcode == other.m_strBarcode && m_strQuantity == other.m_strQuantity;
}
