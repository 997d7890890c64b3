#pragma once
#include <QString>
#include <functional>

// The user's business data, printed in the header of cart printouts and at the top of the cart
// export. The values are kept as the user typed them.
class CUserData {
public:
    enum class Field { None, Name, Address, Postcode, VatNumber };
    using TextLookup = std::function<QString(unsigned)>;

    // The message naming a field that holds a refused character: "%1" is the field's label.
    static constexpr unsigned kRefusedCharactersId = 2100;

    // The first field, in the order of the dialog, that holds "#" or "$": the user-data file uses
    // them as separators, so such a value would shift every value after it. None when all fit.
    Field FindRefusedField() const;
    // The string id of a field's label: 2088 "Business name:", 2089 "Address:", 2091 "Postcode:",
    // 2090 "VAT Registration Number:"; 0 for None.
    static unsigned LabelId(Field field);
    // The text that tells the user which field to correct, from the string table.
    static QString RefusedMessage(Field field, const TextLookup& lookup);
    static bool IsRefused(QChar c);

    bool operator==(const CUserData& other) const;
    bool operator!=(const CUserData& other) const { return !(*this == other); }

    QString m_strName;
    QString m_strAddress;
    QString m_strPostcode;
    QString m_strVatNumber;
};
