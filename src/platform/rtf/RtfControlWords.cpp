/*
 * Translates the spelling of an RTF control word, without its backslash and number, into the
 * meaning the reader acts on. One hash table holds both the words with an effect and the names of
 * destinations to be left out, the latter all mapped to Skipped. Lookup builds that table on its
 * first call and only reads it afterwards; a word that is not in it yields Unknown.
 */
#include "platform/rtf/RtfControlWords.h"

#include <unordered_map>

namespace platform {

namespace {

using Word = RtfControlWord;

// Metadata, pictures, headers and footers, styles, list definitions, the codes of fields.
constexpr const char* kSkippedDestinations[] = {
    "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atnid", "author", "background",
    "bkmkend", "bkmkstart", "buptim", "colorschememapping", "comment", "creatim", "datastore",
    "doccomm", "docvar", "falt", "fchars", "filetbl", "fldinst", "fontemb", "fontfile", "footer",
    "footerf", "footerl", "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "generator",
    "header", "headerf", "headerl", "headerr", "info", "keywords", "latentstyles", "lchars",
    "listoverridetable", "listtable", "mmathPr", "nonshppict", "objdata", "object", "operator",
    "panose", "pgdsctbl", "pict", "pn", "pnseclvl", "pntxta", "pntxtb", "printim", "private",
    "revtbl", "revtim", "rsidtbl", "shp", "shpinst", "stylesheet", "subject", "tc", "template",
    "themedata", "title", "txe", "userprops", "wgrffmtfilter", "xe", "xmlnstbl",
};

// The keys are views of string literals, which live as long as the program, so the map can keep
// them without copying.
std::unordered_map<std::string_view, Word> MakeWords()
{
    // Spellings that the document model does not tell apart share a meaning: every underline
    // variant listed becomes a plain underline, and a section or page break merely ends the
    // paragraph.
    std::unordered_map<std::string_view, Word> words = {
        {"b", Word::Bold}, {"i", Word::Italic}, {"ul", Word::Underline},
        {"uld", Word::Underline}, {"uldb", Word::Underline}, {"uldash", Word::Underline},
        {"ulth", Word::Underline}, {"ulw", Word::Underline}, {"ulwave", Word::Underline},
        {"ulnone", Word::UnderlineNone}, {"strike", Word::Strike}, {"plain", Word::Plain},
        {"fs", Word::FontSize}, {"f", Word::Font}, {"cf", Word::Colour},
        {"cb", Word::Highlight}, {"highlight", Word::Highlight},
        {"uc", Word::UnicodeFallback}, {"u", Word::Unicode},
        {"pard", Word::ParagraphDefault}, {"par", Word::Paragraph}, {"sect", Word::Paragraph},
        {"page", Word::Paragraph}, {"line", Word::Line}, {"tab", Word::Tab},
        {"ql", Word::AlignLeft}, {"qc", Word::AlignCentre}, {"qr", Word::AlignRight},
        {"qj", Word::AlignJustify}, {"li", Word::LeftIndent}, {"ri", Word::RightIndent},
        {"fi", Word::FirstIndent}, {"sb", Word::SpaceBefore}, {"sa", Word::SpaceAfter},
        {"tx", Word::TabStop}, {"intbl", Word::InTable}, {"trowd", Word::RowDefaults},
        {"cellx", Word::CellBoundary}, {"cell", Word::Cell}, {"row", Word::Row},
        {"bullet", Word::Bullet}, {"emdash", Word::EmDash}, {"endash", Word::EnDash},
        {"lquote", Word::LeftQuote}, {"rquote", Word::RightQuote},
        {"ldblquote", Word::LeftDoubleQuote}, {"rdblquote", Word::RightDoubleQuote},
        {"emspace", Word::EmSpace}, {"enspace", Word::EnSpace},
        {"fonttbl", Word::FontTable}, {"colortbl", Word::ColourTable},
        {"fcharset", Word::Charset}, {"red", Word::Red}, {"green", Word::Green},
        {"blue", Word::Blue}, {"deff", Word::DefaultFont}, {"ansicpg", Word::AnsiCodePage},
        {"deftab", Word::DefaultTab},
    };
    // emplace leaves an existing entry alone, so a name that also stands in the list above would
    // keep its meaning there and not be skipped.
    for (const char* name : kSkippedDestinations)
        words.emplace(name, Word::Skipped);
    return words;
}

}  // namespace

// The match is exact and case-sensitive, as RTF control words are: "b" is Bold, while "B" is
// Unknown. The view is read only during the call, so it may point into the caller's input.
RtfControlWord RtfControlWords::Lookup(std::string_view word)
{
    // Initialization of a local static is thread-safe, and the map is const from then on, so
    // parsers on several threads can share it.
    static const std::unordered_map<std::string_view, Word> words = MakeWords();
    const auto found = words.find(word);
    return found == words.end() ? Word::Unknown : found->second;
}

}  // namespace platform
