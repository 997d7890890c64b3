#pragma once
#include <string_view>

namespace platform {

// The control words the reader acts on; several spellings may share one meaning.
enum class RtfControlWord {
    Unknown,
    // character properties
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Plain,
    FontSize,
    Font,
    Colour,
    Highlight,
    UnicodeFallback,
    Unicode,
    // paragraph properties and breaks
    ParagraphDefault,
    Paragraph,
    Line,
    Tab,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    TabStop,
    // tables
    InTable,
    RowDefaults,
    CellBoundary,
    Cell,
    Row,
    // characters named by a word
    Bullet,
    EmDash,
    EnDash,
    LeftQuote,
    RightQuote,
    LeftDoubleQuote,
    RightDoubleQuote,
    EmSpace,
    EnSpace,
    // the document's header
    FontTable,
    ColourTable,
    Charset,
    Red,
    Green,
    Blue,
    DefaultFont,
    AnsiCodePage,
    DefaultTab,
    // destinations whose content is never shown
    Skipped,
};

class RtfControlWords {
public:
    static RtfControlWord Lookup(std::string_view word);
};

}  // namespace platform
