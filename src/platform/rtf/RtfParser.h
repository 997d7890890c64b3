#pragma once
#include <QColor>
#include <QHash>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QVector>
#include <string_view>
#include <vector>

#include "platform/rtf/RtfControlWords.h"
#include "platform/rtf/RtfGroupState.h"
#include "platform/rtf/RtfLexer.h"

namespace platform {

class RtfDocumentBuilder;

// Interprets the token stream of one RTF document and hands text, paragraphs and table
// cells to a builder. Groups are kept on an explicit, bounded stack: nesting of any depth
// costs neither native stack nor more than the bounded memory.
class RtfParser {
public:
    RtfParser(std::string_view input, RtfDocumentBuilder& builder);

    void Run();
    // Tab stop distance the document asked for with \deftab, in pixels.
    double DefaultTabStop() const { return m_defaultTab / kTwipsPerPixel; }

    static constexpr int kMaxGroupDepth = 256;
    static constexpr double kTwipsPerPixel = 15.0;  // 1440 twips per inch at 96 pixels per inch

private:
    struct FontEntry {
        QString family;
        int charset = -1;
    };

    void Dispatch(const RtfToken& token);
    void OpenGroup();
    void CloseGroup();
    bool SkipFallback();

    void HandleWord(std::string_view word, bool hasParameter, int parameter);
    bool HandleDestinationWord(RtfControlWord id, int parameter);
    void HandleFontTableWord(RtfControlWord id, int parameter);
    void HandleColourTableWord(RtfControlWord id, int parameter);
    bool HandleCharacterWord(RtfControlWord id, bool hasParameter, int parameter);
    bool HandleParagraphWord(RtfControlWord id, bool hasParameter, int parameter);
    bool HandleTableWord(RtfControlWord id, int parameter);
    void HandleSpecialCharacter(RtfControlWord id);
    void HandleSymbol(char symbol);
    void HandleText(std::string_view bytes);
    void HandleUnicode(int value);
    void PutByte(unsigned char byte, bool literal);
    void PutChar(QChar c);

    void AppendToDocument(QChar c);
    void FlushText();
    void FlushText(bool inTable);
    void EndParagraph();
    void EndCell();
    void EndRow();
    void MatchTableContext(bool inTable);

    void StartFont(int index);
    void CommitFont();
    void CommitColour();

    int CodePage() const;
    int FontCodePage(int font) const;
    const QTextCharFormat& CharFormat(const RtfCharStyle& style);
    QTextBlockFormat BlockFormat(const RtfParagraphStyle& style) const;
    QVector<double> ColumnWidths() const;
    RtfGroupState& State() { return m_stack.back(); }
    const RtfGroupState& State() const { return m_stack.back(); }

    RtfLexer m_lexer;
    RtfDocumentBuilder& m_builder;
    std::vector<RtfGroupState> m_stack;
    RtfGroupState m_documentEnd;  // the state in which the outermost group closed
    bool m_documentClosed = false;
    int m_overflowDepth = 0;    // groups opened beyond kMaxGroupDepth, read past unseen
    int m_pendingFallback = 0;  // characters after \uN still to skip

    int m_ansiCodePage;
    int m_defaultFont = -1;
    int m_defaultTab = 720;

    QString m_text;  // characters waiting to be written in m_textStyle
    RtfCharStyle m_textStyle;
    RtfCharStyle m_cachedStyle;
    QTextCharFormat m_cachedFormat;
    bool m_cacheValid = false;

    QHash<int, FontEntry> m_fonts;
    int m_fontIndex = -1;  // the font-table entry being read
    FontEntry m_font;

    QVector<QColor> m_colours;  // an invalid colour is the automatic one
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;

    QVector<int> m_cellBoundaries;  // \cellx of the current row definition, in twips
};

}  // namespace platform
