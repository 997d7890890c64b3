/*
 * Prints a cart line as a braced triple of code, barcode and quantity.
 */
#include "CartFilesTestSupport.h"

void PrintTo(const CCartItem& item, std::ostream* out) {
    *out << "{\"" << item.m_strCode.toStdString() << "\", \"" << item.m_strBarcode.toStdString() << "\", \""
         << item.m_strQuantity.toStdString() << "\"}";
}
