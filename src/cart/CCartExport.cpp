#include "cart/CCartExport.h"

#include <QTextBoundaryFinder>
#include <utility>

#include "cart/CCartTotal.h"
#include "platform/FileSystem.h"

namespace {

constexpr qsizetype kColumnWidth = 25;
constexpr qsizetype kRuleWidth = 65;
constexpr qsizetype kTotalIndent = 45;
const QString kLineEnd = QStringLiteral("\r\n");

enum StringId : unsigned {
    kCode = 2017,
    kBarcode = 2025,
    kQuantity = 2071,
    kBusinessName = 2088,
    kAddress = 2089,
    kVatNumber = 2090,
    kPostcode = 2091,
};

QString Rule() { return QString(kRuleWidth, QLatin1Char('-')) + kLineEnd; }

}  // namespace

const char CCartExport::kFileName[] = "carrello.txt";

CCartExport::CCartExport(TextLookup lookup) : m_lookup(std::move(lookup)) {}

QString CCartExport::BuildText(const std::vector<CCartItem>& items,
                               const std::optional<CUserData>& userData) const {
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
    return text + QString(characters < kColumnWidth ? kColumnWidth - characters : 1, QLatin1Char(' '));
}

qsizetype CCartExport::CharacterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

// Each value is followed by one blank, as it stands in the user-data file.
QString CCartExport::UserBlock(const CUserData& userData) const {
    const std::pair<unsigned, const QString*> lines[] = {
        {kBusinessName, &userData.m_strName},
        {kAddress, &userData.m_strAddress},
        {kPostcode, &userData.m_strPostcode},
        {kVatNumber, &userData.m_strVatNumber},
    };
    QString block;
    for (const auto& [label, value] : lines)
        block += m_lookup(label) + QLatin1Char(' ') + *value + QLatin1Char(' ') + kLineEnd;
    return block + kLineEnd;
}

QString CCartExport::Heading() const {
    return Column(m_lookup(kCode)) + Column(m_lookup(kBarcode)) + m_lookup(kQuantity) + kLineEnd;
}
