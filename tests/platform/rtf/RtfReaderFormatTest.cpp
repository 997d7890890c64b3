/*
 * Checks how RTF formatting words turn into Qt character and block formats. Each test hands RTF
 * source to RtfTestDocument, which reads it on construction, then looks up a short marker such as
 * "aa" and compares the format found there with the expected one. The look-up takes the first
 * occurrence, so a marker must not appear earlier in the same document's text. Sources give sizes
 * in half points and twips, while expectations are in points and in pixels of 15 twips.
 */
#include <gtest/gtest.h>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextOption>

#include "RtfTestDocument.h"

namespace {

// The format expected at one marker. Where the source sets no size the text is 12 points; \fs
// counts half points, so \fs21 gives 10.5.
struct Look {
    const char* text;
    bool bold;
    bool italic;
    bool underline;
    double points;
    const char* colour;  // "" for the automatic colour
};

struct FormatCase {
    const char* rtf;
    std::vector<Look> looks;
};

// The checks are non-fatal, so one wrong property does not hide the others.
void ExpectLook(const RtfTestDocument& document, const Look& look) {
    SCOPED_TRACE(look.text);
    const QTextCharFormat format = document.CharFormatAt(QString::fromUtf8(look.text));
    EXPECT_EQ(format.fontWeight() == QFont::Bold, look.bold);
    EXPECT_EQ(format.fontItalic(), look.italic);
    EXPECT_EQ(format.fontUnderline(), look.underline);
    EXPECT_DOUBLE_EQ(format.fontPointSize(), look.points);
    const QString colour = QString::fromUtf8(look.colour);
    // Automatic colour means that no foreground brush is set at all; an explicit black would fail.
    // \cf0 and \cf9, an index past the end of the table, both end up here.
    if (colour.isEmpty())
        EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
    else
        EXPECT_EQ(format.foreground().color(), QColor(colour));
}

TEST(RtfReaderFormat, CharacterPropertiesFollowGroupsAndSwitches) {
    // A closing brace restores the format from before its group: in the first case dd is still
    // bold but no longer italic. \plain clears the switches and the size together, taking bb from
    // 20 points back to 12.
    const FormatCase cases[] = {
        {R"({\rtf1 aa{\b bb{\i cc}dd}ee})",
         {{"aa", false, false, false, 12, ""},
          {"bb", true, false, false, 12, ""},
          {"cc", true, true, false, 12, ""},
          {"dd", true, false, false, 12, ""},
          {"ee", false, false, false, 12, ""}}},
        {R"({\rtf1\b aa\b0 bb\ul cc\ulnone dd\i ee\i0 ff\ul1 gg\ul0 hh})",
         {{"aa", true, false, false, 12, ""},
          {"bb", false, false, false, 12, ""},
          {"cc", false, false, true, 12, ""},
          {"dd", false, false, false, 12, ""},
          {"ee", false, true, false, 12, ""},
          {"ff", false, false, false, 12, ""},
          {"gg", false, false, true, 12, ""},
          {"hh", false, false, false, 12, ""}}},
        {R"({\rtf1\fs20 aa{\fs48 bb}cc\fs21 dd})",
         {{"aa", false, false, false, 10, ""},
          {"bb", false, false, false, 24, ""},
          {"cc", false, false, false, 10, ""},
          {"dd", false, false, false, 10.5, ""}}},
        {R"({\rtf1\b\i\ul\fs40 aa\plain bb})", {{"aa", true, true, true, 20, ""}, {"bb", false, false, false, 12, ""}}},
        {R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green51\blue102;}aa\cf1 bb\cf2 cc{\cf1 dd}ee\cf0 ff\cf9 gg})",
         {{"aa", false, false, false, 12, ""},
          {"bb", false, false, false, 12, "#ff0000"},
          {"cc", false, false, false, 12, "#003366"},
          {"dd", false, false, false, 12, "#ff0000"},
          {"ee", false, false, false, 12, "#003366"},
          {"ff", false, false, false, 12, ""},
          {"gg", false, false, false, 12, ""}}},
        // A first entry with components is a real colour, not the automatic one.
        {R"({\rtf1{\colortbl\red0\green128\blue0;}aa})", {{"aa", false, false, false, 12, "#008000"}}},
        // Unknown words and skipped groups leave the formatting as it was.
        {R"({\rtf1\b aa\zzz{\*\foo\b0\i}bb})",
         {{"aa", true, false, false, 12, ""}, {"bb", true, false, false, 12, ""}}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.rtf);
        RtfTestDocument document(c.rtf);
        for (const Look& look : c.looks) ExpectLook(document, look);
    }
}

TEST(RtfReaderFormat, FontTableGivesFamilies) {
    // \deff0 selects font 0 before any \f word, and \plain returns to it. The nested \panose group
    // must not leak into the family name.
    RtfTestDocument document(
        R"({\rtf1\deff0{\fonttbl{\f0\fswiss\fcharset0 Liberation Sans;}{\f1\froman{\*\panose 02020603}Liberation Serif;}}aa\f1 bb\plain cc})");
    EXPECT_EQ(document.CharFormatAt("aa").fontFamilies().toStringList(), QStringList{"Liberation Sans"});
    EXPECT_EQ(document.CharFormatAt("bb").fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(document.CharFormatAt("cc").fontFamilies().toStringList(), QStringList{"Liberation Sans"});
}

// Distances are in pixels: \li720 gives 48, \sb120 gives 8 and \fi-360 gives -24.
struct ParagraphCase {
    const char* text;
    Qt::Alignment alignment;
    double left;
    double indent;
    double before;
    double after;
};

TEST(RtfReaderFormat, ParagraphPropertiesHoldUntilReset) {
    // Negative margins read as 0. A negative indent is kept while the left margin can hold it, as
    // 96 - 24 does for p5, but p6 has no margin to take its 48 pixels from.
    RtfTestDocument document(
        R"({\rtf1\pard\qc p1\par\pard\qr\li720\sb120\sa240 p2\par p3\par\pard p4\par\pard\qj\li1440\fi-360 p5\par\pard\fi-720 p6\par\pard\li-500\ri-9\ql p7})");
    const ParagraphCase cases[] = {
        {"p1", Qt::AlignHCenter, 0, 0, 0, 0}, {"p2", Qt::AlignRight, 48, 0, 8, 16},
        {"p3", Qt::AlignRight, 48, 0, 8, 16},  // properties carry to the next paragraph
        {"p4", Qt::AlignLeft, 0, 0, 0, 0},    {"p5", Qt::AlignJustify, 96, -24, 0, 0},
        {"p6", Qt::AlignLeft, 0, 0, 0, 0},  // a first line cannot start left of the page
        {"p7", Qt::AlignLeft, 0, 0, 0, 0},
    };
    for (const ParagraphCase& c : cases) {
        SCOPED_TRACE(c.text);
        const QTextBlockFormat format = document.BlockFormatAt(c.text);
        EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_DOUBLE_EQ(format.leftMargin(), c.left);
        EXPECT_DOUBLE_EQ(format.textIndent(), c.indent);
        EXPECT_DOUBLE_EQ(format.topMargin(), c.before);
        EXPECT_DOUBLE_EQ(format.bottomMargin(), c.after);
        EXPECT_DOUBLE_EQ(format.rightMargin(), 0);
    }
}

TEST(RtfReaderFormat, HangingBulletLineTabsToItsIndent) {
    // The first line starts at 720 - 360 = 360 twips. The stops at 720, 1440 and 2160 twips are
    // therefore expected at 360, 1080 and 1800 twips from there, which are 24, 72 and 120 pixels.
    RtfTestDocument document(R"({\rtf1\pard\li720\fi-360\tx1440\tx2160 \bullet\tab item})");
    const QList<QTextOption::Tab> tabs = document.BlockFormatAt("item").tabPositions();
    // Qt counts from where the first line starts, 360 twips (24 px) in from the margin.
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_DOUBLE_EQ(tabs[0].position, 24);  // the implicit stop at the indent
    EXPECT_DOUBLE_EQ(tabs[1].position, 72);
    EXPECT_DOUBLE_EQ(tabs[2].position, 120);
}

TEST(RtfReaderFormat, DefaultTabStopFollowsDeftab) {
    EXPECT_DOUBLE_EQ(RtfTestDocument(R"({\rtf1 a})").Document().defaultTextOption().tabStopDistance(), 48);
    EXPECT_DOUBLE_EQ(RtfTestDocument(R"({\rtf1\deftab1440 a})").Document().defaultTextOption().tabStopDistance(), 96);
}

TEST(RtfReaderFormat, EmptyParagraphKeepsTheHeightOfItsMark) {
    // Blocks count from 0, so block 1 is the empty one between the two \par words. \fs48 stands
    // before the second \par, so that paragraph's mark has 24 points though the block holds no
    // characters.
    RtfTestDocument document(R"({\rtf1 a\par\fs48\par b})");
    const QTextBlock empty = document.Document().findBlockByNumber(1);
    ASSERT_TRUE(empty.isValid());
    EXPECT_TRUE(empty.text().isEmpty());
    EXPECT_DOUBLE_EQ(empty.charFormat().fontPointSize(), 24);
}

}  // namespace
