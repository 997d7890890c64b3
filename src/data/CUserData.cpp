/*
 * Checks business data for the two characters that would break the stored file and words the
 * message about them. FindRefusedField yields a Field, LabelId turns it into a string id, and
 * RefusedMessage looks that id up through the caller's function and puts the label into the text.
 */
#include "data/CUserData.h"

#include <algorithm>
#include <utility>

namespace {

bool HoldsRefused(const QString& value) { return std::ranges::any_of(value, CUserData::IsRefused); }

// "Business name:" -> "Business name"; the French labels put a blank before the colon.
QString WithoutColon(QString label) {
    // Trimming first lets a colon followed by blanks be found; the second trim drops a blank
    // before it, so "Nom : " gives "Nom".
    label = label.trimmed();
    if (label.endsWith(QLatin1Char(':'))) label.chop(1);
    return label.trimmed();
}

}  // namespace

CUserData::Field CUserData::FindRefusedField() const {
    const std::pair<Field, const QString*> fields[] = {
        {Field::Name, &m_strName},
        {Field::Address, &m_strAddress},
        {Field::Postcode, &m_strPostcode},
        {Field::VatNumber, &m_strVatNumber},
    };
    // Stops at the first match: with "#" in both address and postcode the result is Address.
    for (const auto& [field, value] : fields)
        if (HoldsRefused(*value)) return field;
    return Field::None;
}

// The ids do not follow the enum order: the postcode has 2091, the VAT number 2090.
unsigned CUserData::LabelId(Field field) {
    switch (field) {
    case Field::Name:
        return 2088;
    case Field::Address:
        return 2089;
    case Field::Postcode:
        return 2091;
    case Field::VatNumber:
        return 2090;
    case Field::None:
        break;
    }
    return 0;
}

QString CUserData::RefusedMessage(Field field, const TextLookup& lookup) {
    QString message = lookup(kRefusedCharactersId);
    // Until every language file carries the message, the user still learns what to correct.
    if (message.isEmpty()) message = QStringLiteral("The characters # and $ cannot be used in \"%1\".");
    return message.arg(WithoutColon(lookup(LabelId(field))));
}

bool CUserData::IsRefused(QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('$'); }

bool CUserData::operator==(const CUserData& other) const {
    return m_strName == other.m_strName && m_strAddress == other.m_strAddress && m_strPostcode == other.m_strPostcode &&
           m_strVatNumber == other.m_strVatNumber;
}
