#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "cart/CCartItem.h"
#include "data/CUserData.h"

// The cart export "carrello.txt", a fixed-width text table for a text editor: when there are user
// data, four lines of label, blank and value, and an empty line; then the heading, a dashed line,
// one line per cart line, a dashed line and the total. Code and barcode columns are 25 characters
// wide; a longer text is written whole and followed by one blank. Widths count characters as the
// reader sees them, not bytes. CR LF line ends, none after the total; written as UTF-8.
class CCartExport {
public:
    using TextLookup = std::function<QString(unsigned)>;

    static const char kFileName[];  // "carrello.txt"

    // Labels and headings come from the string table through `lookup` (App().LoadString).
    explicit CCartExport(TextLookup lookup);

    // The text of the export; without user data the user block is left out.
    QString BuildText(const std::vector<CCartItem>& items, const std::optional<CUserData>& userData) const;
    // Replaces the file with the export; the error text, empty on success (the old file stays).
    QString Write(const QString& path, const std::vector<CCartItem>& items,
                  const std::optional<CUserData>& userData) const;

    // A text padded with blanks to the column width, or followed by one blank when it fills it.
    static QString Column(const QString& text);
    // The number of characters a reader sees: a letter with combining marks counts once.
    static qsizetype CharacterCount(const QString& text);

private:
    QString UserBlock(const CUserData& userData) const;
    QString Heading() const;

    TextLookup m_lookup;
};
