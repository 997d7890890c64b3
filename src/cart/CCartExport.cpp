/*
 * Lays the cart out as a fixed-width text table and saves it as UTF-8. BuildText joins the parts
 * in file order and Write passes the encoded text to the file system, handing back its error text.
 * Labels come through m_lookup, which is called unchecked and so must hold a callable.
 */
#include "cart/CCartExport.h"

#include <QTextBoundaryFinder>
#include <utility>

#include "cart/CCartTotal.h"
#include "platform/FileSystem.h"

namespace {

constexpr qsizetype kColumnWidth = 25;
// Two columns of 25 and 15 more for the quantities.
constexpr qsizetype kRuleWidth = 65;
// "TOT: " takes 5 characters, so 5 + 45 = 50 puts the total under the quantities, which start
// after two columns of 25.
constexpr qsizetype kTotalIndent = 45;
const QString kLineEnd = QStringLiteral("\r\n");

// The headings of the cart window's columns; this codec builds without the screens' string ids.
enum StringId : unsigned {
    kCode = 2017,
    kBarcode = 2025,
    kQuantity = 2071,
};

QString Rule() { return QString(kRuleWidth, QLatin1Char('-')) + kLineEnd; }

}  // namespace

const char CCartExport::kFileName[] = "carrello.txt";

CCartExport::CCartExport(TextLookup lookup) : m_lookup(std::move(lookup)) {}

QString CCartExport::BuildText(const std::vector<CCartItem>& items, const std::optional<CUserData>& userData) const {
    QString text;
    if (userData) text += UserBlock(*userData);
    text += Heading();
    text += Rule();
    for (const CCartItem& item : items)
        text += Column(item.m_strCode) + Column(item.m_strBarcode) + item.m_strQuantity + kLineEnd;
    text += Rule();
    text += QStringLiteral("TOT: ") + QString(kTotalIndent, QLatin1Char(' ')) + CCartTotal::Of(items).ToString();
    return text;
}

QString CCartExport::Write(const QString& path, const std::vector<CCartItem>& items,
                           const std::optional<CUserData>& userData) const {
    return platform::FileSystem::SaveFile(path, BuildText(items, userData).toUtf8());
}

QString CCartExport::Column(const QString& text) {
    const qsizetype characters = CharacterCount(text);
    // Ten characters get 15 blanks. A text of 30 gets one, which keeps the cells apart but shifts
    // the rest of its line by 6.
    return text + QString(characters < kColumnWidth ? kColumnWidth - characters : 1, QLatin1Char(' '));
}

qsizetype CCartExport::CharacterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder starts at 0 and returns -1 once past the end, so empty text counts 0, and "e"
    // with a combining accent counts 1 although its size is 2.
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

// Each value is followed by one blank, as it stands in the user-data file.
QString CCartExport::UserBlock(const CUserData& userData) const {
    using Field = CUserData::Field;
    // The order of this array is the order of the lines in the export.
    const std::pair<Field, const QString*> lines[] = {
        {Field::Name, &userData.m_strName},
        {Field::Address, &userData.m_strAddress},
        {Field::Postcode, &userData.m_strPostcode},
        {Field::VatNumber, &userData.m_strVatNumber},
    };
    QString block;
    for (const auto& [field, value] : lines)
        block += m_lookup(CUserData::LabelId(field)) + QLatin1Char(' ') + *value + QLatin1Char(' ') + kLineEnd;
    return block + kLineEnd;
}

QString CCartExport::Heading() const {
    return Column(m_lookup(kCode)) + Column(m_lookup(kBarcode)) + m_lookup(kQuantity) + kLineEnd;
}
