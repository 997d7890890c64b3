/*
 * Turns the tokens of an RTF document into calls on a document builder. Run pulls tokens from the
 * lexer and Dispatch hands each to a handler, which changes the state on top of the group stack,
 * fills the font or colour table, or appends characters to m_text. That buffer holds one run in a
 * single character style; it must be flushed before anything that changes where its text belongs,
 * such as a paragraph end, a cell mark or a switch into or out of a table. Paragraph properties
 * are read only when the paragraph or cell ends. Limits on depth, table sizes and lengths bound
 * what any input can make it store.
 */
#include "platform/rtf/RtfParser.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

#include "platform/rtf/RtfCodePage.h"
#include "platform/rtf/RtfControlWords.h"
#include "platform/rtf/RtfDocumentBuilder.h"

namespace platform {

namespace {

using Word = RtfControlWord;

// A bare \b and \b1 switch the property on, \b0 switches it off.
bool Toggle(bool hasParameter, int parameter) { return !hasParameter || parameter != 0; }

// Lengths beyond a page's width mean nothing; holding them keeps all arithmetic small.
constexpr int kMaxTwips = 31680;  // 22 inches
// Negative lengths are kept, because a hanging first line needs them.
int Twips(int parameter) { return std::clamp(parameter, -kMaxTwips, kMaxTwips); }

// Further entries are dropped, and the ones already stored keep their indices.
constexpr int kMaxTableEntries = 4096;  // fonts or colours a document may define
constexpr int kMaxFontName = 128;
constexpr int kMaxFallback = 64;
// A run of unchanged style is handed to the builder in pieces of about this many characters, which
// bounds the buffer.
constexpr int kFlushLength = 1 << 16;

// Characters that would change the document's structure or are no text at all.
QChar Printable(QChar c) {
    const char16_t u = c.unicode();
    if (u == '\t') return c;
    // The null QChar tells AppendToDocument to drop the character. A paragraph separator would
    // make Qt start a new block behind the builder's back; a line separator passes, since \line
    // relies on it.
    if (u < 0x20 || u == 0x7F || u == QChar::ParagraphSeparator) return QChar();
    // Qt uses U+FFFC and some of these noncharacters as its own marks for embedded objects and
    // frames, so as text they would be mistaken for structure.
    if ((u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFE || u == 0xFFFF || u == QChar::ObjectReplacementCharacter)
        return QChar(QChar::ReplacementCharacter);
    return c;
}

// A surrogate without its partner cannot be shown; it reads as the replacement character.
void RepairSurrogates(QString& text) {
    // For D83D D83D DE00 the first unit is replaced, and the pair after it is kept because the
    // loop steps over both halves.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar(QChar::ReplacementCharacter);
    }
}

Qt::Alignment QtAlignment(RtfParagraphStyle::Alignment alignment) {
    switch (alignment) {
    case RtfParagraphStyle::Alignment::Centre:
        return Qt::AlignHCenter;
    case RtfParagraphStyle::Alignment::Right:
        return Qt::AlignRight;
    case RtfParagraphStyle::Alignment::Justify:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

}  // namespace

RtfParser::RtfParser(std::string_view input, RtfDocumentBuilder& builder)
    : m_lexer(input), m_builder(builder), m_ansiCodePage(RtfCodePage::kWestern) {
    // OpenGroup stops pushing at this size, so the stack is allocated once.
    m_stack.reserve(kMaxGroupDepth + 1);
    // The bottom state belongs to no group and is never popped, so State() has something to return
    // even for input with stray braces.
    m_stack.emplace_back();
}

void RtfParser::Run() {
    for (RtfToken token = m_lexer.Next(); token.kind != RtfToken::Kind::End; token = m_lexer.Next()) Dispatch(token);
    // Text still buffered has to reach the builder before Finish formats the last paragraph.
    FlushText();
    // The last paragraph often ends with the document's group rather than with \par.
    const RtfGroupState& last = m_stack.size() == 1 && m_documentClosed ? m_documentEnd : State();
    m_builder.Finish(BlockFormat(last.paragraph), CharFormat(last.chars));
}

void RtfParser::Dispatch(const RtfToken& token) {
    switch (token.kind) {
    case RtfToken::Kind::GroupOpen:
        OpenGroup();
        return;
    case RtfToken::Kind::GroupClose:
        CloseGroup();
        return;
    default:
        break;
    }
    // Inside groups beyond the depth limit only braces matter; they are counted to find the way
    // back out.
    if (m_overflowDepth > 0) return;
    switch (token.kind) {
    case RtfToken::Kind::ControlWord:
        if (!SkipFallback()) HandleWord(token.text, token.hasParameter, token.parameter);
        return;
    case RtfToken::Kind::ControlSymbol:
        if (!SkipFallback()) HandleSymbol(token.symbol);
        return;
    case RtfToken::Kind::HexByte:
        if (!SkipFallback()) PutByte(token.byte, true);
        return;
    case RtfToken::Kind::Binary:
        SkipFallback();
        return;
    case RtfToken::Kind::Text:
        HandleText(token.text);
        return;
    default:
        return;
    }
}

void RtfParser::OpenGroup() {
    m_pendingFallback = 0;
    // Too deep a group is only counted, which keeps its closing brace from popping a state that
    // belongs to an outer group.
    if (m_overflowDepth > 0 || static_cast<int>(m_stack.size()) > kMaxGroupDepth) {
        ++m_overflowDepth;
        return;
    }
    // The copy carries the destination along, so a group nested in a skipped one is skipped as
    // well.
    m_stack.push_back(m_stack.back());
}

void RtfParser::CloseGroup() {
    m_pendingFallback = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_stack.size() == 1) return;  // a stray closing brace
    // A copy is needed, since pop_back destroys the state and the checks below compare it with the
    // one now on top.
    const RtfGroupState closing = m_stack.back();
    m_stack.pop_back();
    // The outermost group has just ended and its state would be lost. Run needs it to format a
    // last paragraph that had no \par.
    if (m_stack.size() == 1) {
        m_documentEnd = closing;
        m_documentClosed = true;
    }
    // In {\fonttbl{\f0 Arial;}} the inner brace returns to a state that is still in the font
    // table, so nothing happens. Only the end of the whole table commits, which saves a last font
    // without its ';'.
    if (closing.destination == RtfGroupState::Destination::FontTable &&
        State().destination != RtfGroupState::Destination::FontTable)
        CommitFont();
    // State() is already the outer group here, so the flag is passed by hand. If it did not
    // change, the text may stay buffered across the brace, as m_textStyle remembers its look.
    if (closing.paragraph.inTable != State().paragraph.inTable)
        FlushText(closing.paragraph.inTable);  // the text was written inside or outside the table
}

// The characters after \uN that stand in for it are read past, each token counting as one.
bool RtfParser::SkipFallback() {
    if (m_pendingFallback == 0) return false;
    --m_pendingFallback;
    return true;
}

void RtfParser::HandleWord(std::string_view word, bool hasParameter, int parameter) {
    const RtfGroupState::Destination destination = State().destination;
    // Nothing in a skipped group has an effect, so only its closing brace leads back out.
    if (destination == RtfGroupState::Destination::Skip) return;
    const Word id = RtfControlWords::Lookup(word);
    if (HandleDestinationWord(id, parameter)) return;
    switch (destination) {
    case RtfGroupState::Destination::FontTable:
        HandleFontTableWord(id, parameter);
        return;
    case RtfGroupState::Destination::ColourTable:
        HandleColourTableWord(id, parameter);
        return;
    default:
        break;
    }
    // Each handler returns true when the word was its own, and the first one to do so ends the
    // search.
    if (HandleCharacterWord(id, hasParameter, parameter) || HandleParagraphWord(id, hasParameter, parameter) ||
        HandleTableWord(id, parameter))
        return;
    HandleSpecialCharacter(id);  // any other word changes nothing
}

// Words that open a destination or set the document's defaults, wherever they appear.
bool RtfParser::HandleDestinationWord(Word id, int parameter) {
    RtfGroupState& state = State();
    switch (id) {
    case Word::Skipped:
        // Only the current state changes, so the end of the group brings the old destination back.
        state.destination = RtfGroupState::Destination::Skip;
        return true;
    case Word::FontTable:
        state.destination = RtfGroupState::Destination::FontTable;
        // Text before the first \fN belongs to no font; with index -1 CommitFont discards it.
        m_fontIndex = -1;
        return true;
    case Word::ColourTable:
        state.destination = RtfGroupState::Destination::ColourTable;
        return true;
    case Word::AnsiCodePage:
        m_ansiCodePage = RtfCodePage::Supported(parameter);
        return true;
    case Word::DefaultFont:
        m_defaultFont = parameter;
        // Takes effect at once, so text that names no font uses the default, and groups opened
        // later inherit it.
        state.chars.font = parameter;
        return true;
    case Word::DefaultTab:
        // Zero or less is no usable distance; the earlier value stays.
        if (parameter > 0) m_defaultTab = Twips(parameter);
        return true;
    case Word::UnicodeFallback:
        state.unicodeFallback = std::clamp(parameter, 0, kMaxFallback);
        return true;
    case Word::Unicode:
        HandleUnicode(parameter);
        return true;
    default:
        return false;
    }
}

// The charset counts from here on: PutByte decodes the bytes of the name with it, so \fcharset has
// to stand before the name.
void RtfParser::HandleFontTableWord(Word id, int parameter) {
    if (id == Word::Font)
        StartFont(parameter);
    else if (id == Word::Charset)
        m_font.charset = parameter;
}

void RtfParser::HandleColourTableWord(Word id, int parameter) {
    // Out-of-range components are held at the nearest valid one: \red300 counts as 255.
    const int value = std::clamp(parameter, 0, 255);
    switch (id) {
    case Word::Red:
        m_red = value;
        break;
    case Word::Green:
        m_green = value;
        break;
    case Word::Blue:
        m_blue = value;
        break;
    default:
        return;
    }
    // Tells black, \red0\green0\blue0;, from an empty entry, which stands for the automatic
    // colour.
    m_colourGiven = true;
}

bool RtfParser::HandleCharacterWord(Word id, bool hasParameter, int parameter) {
    RtfCharStyle& chars = State().chars;
    switch (id) {
    case Word::Bold:
        chars.bold = Toggle(hasParameter, parameter);
        return true;
    case Word::Italic:
        chars.italic = Toggle(hasParameter, parameter);
        return true;
    case Word::Underline:
        chars.underline = Toggle(hasParameter, parameter);
        return true;
    case Word::UnderlineNone:
        chars.underline = false;
        return true;
    case Word::Strike:
        chars.strike = Toggle(hasParameter, parameter);
        return true;
    case Word::Plain:
        // Everything returns to the defaults of RtfCharStyle except the font, which becomes the
        // one \deff named.
        chars = RtfCharStyle();
        chars.font = m_defaultFont;
        return true;
    case Word::FontSize:
        // The unit is half points: \fs28 is 14 pt, and a missing, zero or negative size gives 24,
        // which is 12 pt.
        chars.halfPoints = (hasParameter && parameter > 0) ? std::min(parameter, 3276) : 24;
        return true;
    case Word::Font:
        chars.font = parameter;
        return true;
    case Word::Colour:
        // Only the lower bound is held here; CharFormat checks the index against the colour table
        // when the format is built.
        chars.colour = std::max(parameter, 0);
        return true;
    case Word::Highlight:
        chars.highlight = std::max(parameter, 0);
        return true;
    default:
        return false;
    }
}

// Alignment, indents, spacing and tab stops need no flush, because BlockFormat reads them when the
// paragraph or cell ends. A change in the middle of a paragraph therefore applies to all of it.
bool RtfParser::HandleParagraphWord(Word id, bool hasParameter, int parameter) {
    RtfParagraphStyle& paragraph = State().paragraph;
    switch (id) {
    case Word::ParagraphDefault:
        // \pard also clears inTable. Text written before it must go out first, or it would end up
        // on the wrong side of the table's edge.
        FlushText();
        paragraph = RtfParagraphStyle();
        return true;
    case Word::Paragraph:
        EndParagraph();
        return true;
    case Word::Line:
        // Breaks the line within the same block, so the paragraph goes on with its format.
        AppendToDocument(QChar(QChar::LineSeparator));
        return true;
    case Word::Tab:
        AppendToDocument(QChar('\t'));
        return true;
    case Word::AlignLeft:
        paragraph.alignment = RtfParagraphStyle::Alignment::Left;
        return true;
    case Word::AlignCentre:
        paragraph.alignment = RtfParagraphStyle::Alignment::Centre;
        return true;
    case Word::AlignRight:
        paragraph.alignment = RtfParagraphStyle::Alignment::Right;
        return true;
    case Word::AlignJustify:
        paragraph.alignment = RtfParagraphStyle::Alignment::Justify;
        return true;
    case Word::LeftIndent:
        paragraph.leftIndent = Twips(parameter);
        return true;
    case Word::RightIndent:
        paragraph.rightIndent = Twips(parameter);
        return true;
    case Word::FirstIndent:
        paragraph.firstIndent = Twips(parameter);
        return true;
    case Word::SpaceBefore:
        paragraph.spaceBefore = std::clamp(parameter, 0, kMaxTwips);
        return true;
    case Word::SpaceAfter:
        paragraph.spaceAfter = std::clamp(parameter, 0, kMaxTwips);
        return true;
    case Word::TabStop:
        // Stops after the sixteenth are ignored, as the array is full.
        if (hasParameter && paragraph.tabCount < RtfParagraphStyle::kMaxTabStops)
            paragraph.tabs[paragraph.tabCount++] = std::clamp(parameter, 0, kMaxTwips);
        return true;
    default:
        return false;
    }
}

bool RtfParser::HandleTableWord(Word id, int parameter) {
    switch (id) {
    case Word::InTable:
        // Text buffered so far was written under the old flag and has to be placed by it.
        FlushText();
        State().paragraph.inTable = true;
        return true;
    case Word::RowDefaults:
        // The boundaries that follow describe the next row. They matter only when a table is
        // started, so later rows do not change the column widths of a table that is already open.
        m_cellBoundaries.clear();
        return true;
    case Word::CellBoundary:
        if (m_cellBoundaries.size() < RtfDocumentBuilder::kMaxColumns)
            m_cellBoundaries.append(std::clamp(parameter, 0, kMaxTwips));
        return true;
    case Word::Cell:
        EndCell();
        return true;
    case Word::Row:
        EndRow();
        return true;
    default:
        return false;
    }
}

// HandleWord gets here only when the destination is the document, so the character can be appended
// directly.
void RtfParser::HandleSpecialCharacter(Word id) {
    char16_t c = 0;
    switch (id) {
    case Word::Bullet:
        c = 0x2022;
        break;
    case Word::EmDash:
        c = 0x2014;
        break;
    case Word::EnDash:
        c = 0x2013;
        break;
    case Word::LeftQuote:
        c = 0x2018;
        break;
    case Word::RightQuote:
        c = 0x2019;
        break;
    case Word::LeftDoubleQuote:
        c = 0x201C;
        break;
    case Word::RightDoubleQuote:
        c = 0x201D;
        break;
    case Word::EmSpace:
        c = 0x2003;
        break;
    case Word::EnSpace:
        c = 0x2002;
        break;
    default:
        return;
    }
    AppendToDocument(QChar(c));
}

void RtfParser::HandleSymbol(char symbol) {
    switch (symbol) {
    case '*':
        // An ignorable destination: readers that do not know it leave it out, as we do.
        State().destination = RtfGroupState::Destination::Skip;
        return;
    case '\\':
    case '{':
    case '}':
        // Passed as escaped, and through the code page like any other byte of the text.
        PutByte(static_cast<unsigned char>(symbol), true);
        return;
    case '~':
        // These symbols name Unicode characters, so they go through PutChar, which does no code
        // page decoding: a no-break space here, a soft and a non-breaking hyphen below.
        PutChar(QChar(0x00A0));
        return;
    case '-':
        PutChar(QChar(0x00AD));
        return;
    case '_':
        PutChar(QChar(0x2011));
        return;
    // Other symbols are dropped, among them the quote that the lexer returns for a broken \'hh
    // escape.
    default:
        return;
    }
}

void RtfParser::HandleText(std::string_view bytes) {
    const std::size_t skipped = std::min<std::size_t>(m_pendingFallback, bytes.size());
    m_pendingFallback -= static_cast<int>(skipped);
    for (std::size_t i = skipped; i < bytes.size(); ++i) PutByte(static_cast<unsigned char>(bytes[i]), false);
}

void RtfParser::HandleUnicode(int value) {
    // RTF writes the number as a signed 16-bit value: -10179 becomes 55357, which is 0xD83D, the
    // first half of a surrogate pair.
    const int unit = value < 0 ? value + 0x10000 : value;
    PutChar(unit >= 0 && unit <= 0xFFFF ? QChar(static_cast<char16_t>(unit)) : QChar(QChar::ReplacementCharacter));
    m_pendingFallback = State().unicodeFallback;
}

// literal: the byte came escaped, so a ';' in a table is a character and no separator.
void RtfParser::PutByte(unsigned char byte, bool literal) {
    switch (State().destination) {
    case RtfGroupState::Destination::Document:
        // The same byte can mean different letters in different fonts, so the current font's
        // charset decides.
        AppendToDocument(RtfCodePage::Decode(CodePage(), byte));
        return;
    case RtfGroupState::Destination::FontTable:
        // An unescaped ';' ends the font's name. Its bytes are decoded with the charset in m_font,
        // because the font is not in m_fonts before it is committed.
        if (byte == ';' && !literal)
            CommitFont();
        else if (m_font.family.size() < kMaxFontName)
            m_font.family.append(RtfCodePage::Decode(RtfCodePage::FromCharset(m_font.charset, m_ansiCodePage), byte));
        return;
    case RtfGroupState::Destination::ColourTable:
        // Colours come from control words, so any other byte in the table carries nothing.
        if (byte == ';' && !literal) CommitColour();
        return;
    default:
        return;
    }
}

void RtfParser::PutChar(QChar c) {
    switch (State().destination) {
    case RtfGroupState::Destination::Document:
        AppendToDocument(c);
        return;
    case RtfGroupState::Destination::FontTable:
        if (m_font.family.size() < kMaxFontName) m_font.family.append(c);
        return;
    default:
        return;
    }
}

void RtfParser::AppendToDocument(QChar c) {
    const QChar printable = Printable(c);
    if (printable.isNull()) return;
    // The flush has to come before m_textStyle is overwritten, because the buffered text is still
    // formatted with the old style.
    if (State().chars != m_textStyle || m_text.size() >= kFlushLength) FlushText();
    m_textStyle = State().chars;
    m_text.append(printable);
}

void RtfParser::FlushText() { FlushText(State().paragraph.inTable); }

void RtfParser::FlushText(bool inTable) {
    // Without text the table context is left alone, so a \pard between two rows does not end the
    // table.
    if (m_text.isEmpty()) return;
    RepairSurrogates(m_text);
    // Opens or ends the table first, since the builder writes wherever its cursor stands.
    MatchTableContext(inTable);
    m_builder.InsertText(m_text, CharFormat(m_textStyle));
    m_text.clear();
}

void RtfParser::EndParagraph() {
    FlushText();
    // An empty paragraph flushes nothing, so the table context has to be matched here as well.
    MatchTableContext(State().paragraph.inTable);
    m_builder.EndParagraph(BlockFormat(State().paragraph), CharFormat(State().chars));
}

void RtfParser::EndCell() {
    // A cell mark puts its text into the table even where the file forgot \intbl.
    FlushText(true);
    // An empty first cell flushes no text, so the table may not have been started yet.
    if (!m_builder.InTable()) m_builder.StartTable(ColumnWidths());
    m_builder.EndCell(BlockFormat(State().paragraph), CharFormat(State().chars));
}

void RtfParser::EndRow() {
    FlushText();
    // A \row outside a table has nothing to end and is ignored.
    if (m_builder.InTable()) m_builder.EndRow();
}

// Text goes into a table while its paragraph says \intbl; the first other paragraph ends it.
void RtfParser::MatchTableContext(bool inTable) {
    if (inTable && !m_builder.InTable())
        m_builder.StartTable(ColumnWidths());
    else if (!inTable && m_builder.InTable())
        m_builder.EndTable();
}

void RtfParser::StartFont(int index) {
    // Saves the font before this one if its ';' was missing; after a ';' there is nothing left to
    // save.
    CommitFont();
    m_fontIndex = index;
}

void RtfParser::CommitFont() {
    // A font defined again replaces the earlier entry even when the table is full. Negative
    // indices are refused, so -1 keeps meaning no font.
    if (m_fontIndex >= 0 && (m_fonts.contains(m_fontIndex) || m_fonts.size() < kMaxTableEntries)) {
        m_font.family = m_font.family.trimmed();
        m_fonts.insert(m_fontIndex, m_font);
        // The cached format may have been built with the old entry of this font.
        m_cacheValid = false;
    }
    // Clearing the index makes a second commit in a row harmless, as happens when the table ends
    // right after a ';'.
    m_fontIndex = -1;
    m_font = FontEntry();
}

void RtfParser::CommitColour() {
    // For \colortbl;\red255\green0\blue0; the entry at index 0 is an invalid QColor and index 1 is
    // red. The empty entry must be stored too, or all later indices would shift.
    if (m_colours.size() < kMaxTableEntries)
        m_colours.append(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
    m_cacheValid = false;
}

int RtfParser::CodePage() const { return FontCodePage(State().chars.font); }

int RtfParser::FontCodePage(int font) const {
    const auto entry = m_fonts.constFind(font);
    // A font missing from the table, such as -1, falls back to the document's own code page.
    return entry == m_fonts.constEnd() ? m_ansiCodePage : RtfCodePage::FromCharset(entry->charset, m_ansiCodePage);
}

// The reference points to the single cached format, so it holds only until the next call with
// another style or after a table change; use it at once.
const QTextCharFormat& RtfParser::CharFormat(const RtfCharStyle& style) {
    if (m_cacheValid && style == m_cachedStyle) return m_cachedFormat;
    QTextCharFormat format;
    if (style.bold) format.setFontWeight(QFont::Bold);
    if (style.italic) format.setFontItalic(true);
    if (style.underline) format.setFontUnderline(true);
    if (style.strike) format.setFontStrikeOut(true);
    format.setFontPointSize(style.halfPoints / 2.0);
    const auto font = m_fonts.constFind(style.font);
    // Without a known family the property stays unset and the document's default font applies.
    if (font != m_fonts.constEnd() && !font->family.isEmpty()) format.setFontFamilies({font->family});
    if (style.colour < m_colours.size() && m_colours[style.colour].isValid())
        format.setForeground(m_colours[style.colour]);
    // Highlight 0 means none, whereas the text colour above does use entry 0 if the table gives it
    // a value.
    if (style.highlight > 0 && style.highlight < m_colours.size() && m_colours[style.highlight].isValid())
        format.setBackground(m_colours[style.highlight]);
    m_cachedStyle = style;
    m_cachedFormat = format;
    m_cacheValid = true;
    return m_cachedFormat;
}

QTextBlockFormat RtfParser::BlockFormat(const RtfParagraphStyle& style) const {
    QTextBlockFormat format;
    format.setAlignment(QtAlignment(style.alignment));
    const int left = std::max(style.leftIndent, 0);
    // With a left indent of 360 and a first indent of -720, the first line is held at -360, the
    // page's edge.
    const int first = std::max(style.firstIndent, -left);  // a first line cannot start left of the page
    format.setLeftMargin(left / kTwipsPerPixel);
    format.setRightMargin(std::max(style.rightIndent, 0) / kTwipsPerPixel);
    format.setTextIndent(first / kTwipsPerPixel);
    format.setTopMargin(style.spaceBefore / kTwipsPerPixel);
    format.setBottomMargin(style.spaceAfter / kTwipsPerPixel);
    // Qt measures tab stops from where the first line starts; RTF from the margin. A hanging
    // first line has its implicit stop at the paragraph's indent, as word processors do.
    QList<QTextOption::Tab> tabs;
    // With \li720\fi-360 the stop lies 360 twips from the start of the first line, exactly where
    // the other lines begin.
    if (first < 0) tabs.append(QTextOption::Tab(-first / kTwipsPerPixel, QTextOption::LeftTab));
    for (int i = 0; i < style.tabCount; ++i) {
        // Continuing that example, \tx1440 becomes 1440 - 720 + 360 = 1080, while \tx720 becomes
        // 360 and is dropped below as a repeat of the implicit stop.
        const int position = style.tabs[i] - left - first;
        // Keeps the list strictly ascending: stops at or before the line's start, or not beyond
        // the last one kept, are left out.
        if (position > 0 && (tabs.isEmpty() || position / kTwipsPerPixel > tabs.last().position))
            tabs.append(QTextOption::Tab(position / kTwipsPerPixel, QTextOption::LeftTab));
    }
    // An unset property leaves the default tab distance in force.
    if (!tabs.isEmpty()) format.setTabPositions(tabs);
    return format;
}

QVector<double> RtfParser::ColumnWidths() const {
    QVector<double> widths;
    int left = 0;
    for (int boundary : m_cellBoundaries) {
        // Boundaries are right edges, so a width is the distance to the furthest edge before it.
        // Edges 1000, 3000, 2000, 3500 give 1000, 2000, 0 and 500 twips; the builder lets a column
        // of width 0 size itself.
        widths.append(boundary > left ? (boundary - left) / kTwipsPerPixel : 0);
        left = std::max(left, boundary);
    }
    return widths;
}

}  // namespace platform
