/*
 * Feeds RtfReader truncated, contradictory, oversized and missing input and checks what is left in
 * the document. Small cases compare the recovered text exactly, while megabyte inputs are only
 * timed. Most tests read through RtfTestDocument; those about replacing or keeping earlier content
 * call the reader on a document that already holds text.
 */
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTextTable>

#include "RtfTestDocument.h"
#include "platform/rtf/RtfReader.h"

namespace {

struct DamagedCase {
    QByteArray rtf;
    const char16_t* text;  // what must still be read
};

QByteArray Repeat(const QByteArray& piece, int times) { return piece.repeated(times); }

TEST(RtfReaderDamagedInput, BrokenDocumentsGiveWhatCanBeRead) {
    const DamagedCase cases[] = {
        {"", u""},
        {"{", u""},
        {"}}}}a", u"a"},
        {"{\\rtf1 abc", u"abc"},  // truncated: no closing brace
        {"{\\rtf1 a\\", u"a"},    // ends on a backslash
        {"{\\rtf1 a\\'", u"a"},
        {"{\\rtf1 a\\'4", u"a4"},
        {"{\\rtf1 \\'zzq}", u"zzq"},
        {"{\\rtf1 {\\b a}}}}}b", u"ab"},           // stray closing braces
        {QByteArray("{\\rtf1 a\0b}", 11), u"ab"},  // a NUL byte is no text
        {"{\\rtf1 \\'0d\\'0a\\'00x}", u"x"},
        {"{\\rtf1 \\u8233?x\\u-560?}", u"x\uFFFD"},  // no paragraph or frame marks from \u
        {"{\\rtf1 \\u99999999999?x\\u-99999999?}", u"\uFFFDx\uFFFD"},
        {"{\\rtf1 " + Repeat("{", 300) + "deep" + Repeat("}", 300) + "after}", u"after"},
        {"{\\rtf1 " + Repeat("{", 200) + "shallow" + Repeat("}", 200) + "}", u"shallow"},
        {"{\\rtf1 \\" + Repeat("a", 10000) + " x}", u"x"},
        {"{\\rtf1 \\fs" + Repeat("9", 100000) + " x}", u"x"},
        {"{\\rtf1 a\\bin999999999 {}}}}}", u"a"},  // a length beyond the end
        {"{\\rtf1 a\\bin-5 b}", u"ab"},
        {"{\\rtf1{\\fonttbl{\\f0\\fcharset238 A", u""},  // ends inside the font table
        {"{\\rtf1{\\colortbl\\red999\\green-4;}\\cf1 a\\cf-1 b\\cf99999999999 c}", u"abc"},
        {"{\\rtf1\\f99999\\'e9\\f-3\\'e9}", u"éé"},
        {"{\\rtf1\\uc99999999 \\u1046 abc}x", u"Жx"},
        {"{\\rtf1 \\cell\\row\\cell x\\row}", u"x"},
        {"{\\rtf1\\trowd\\cellx-5\\cellx99999999999\\cellx3\\intbl a\\cell b\\row c}", u"abc"},
        {"{\\rtf1\\intbl a\\par\\pard\\intbl b\\cell\\intbl\\row\\intbl}", u"ab"},
        {"{\\rtf1\\li99999999999\\fi-99999999999\\tx-5\\tx99999999 a}", u"a"},
    };
    for (const DamagedCase& c : cases) {
        // Shortened because some cases run to 100000 characters.
        SCOPED_TRACE(c.rtf.left(80).toStdString());
        RtfTestDocument document(c.rtf);
        QString text = document.Document().toPlainText();
        // toPlainText puts line feeds between blocks and table cells; removing them lets the table
        // cases compare letters alone.
        text.remove(QLatin1Char('\n'));
        EXPECT_EQ(text, QString::fromUtf16(c.text));
    }
}

// \fs counts half points. A number too large for 32 bits is held at 1638 points, while zero and
// negative sizes fall back to 12 points, the size of RTF's default \fs24.
TEST(RtfReaderDamagedInput, FontSizeIsHeldWithinBounds) {
    EXPECT_DOUBLE_EQ(RtfTestDocument("{\\rtf1\\fs99999999999 x}").CharFormatAt("x").fontPointSize(), 1638);
    EXPECT_DOUBLE_EQ(RtfTestDocument("{\\rtf1\\fs-8 x}").CharFormatAt("x").fontPointSize(), 12);
    EXPECT_DOUBLE_EQ(RtfTestDocument("{\\rtf1\\fs0 x}").CharFormatAt("x").fontPointSize(), 12);
}

TEST(RtfReaderDamagedInput, ReadingReplacesWhatTheDocumentHeld) {
    RtfTestDocument document("{\\rtf1 first}");
    platform::RtfReader::Read("{\\rtf1 second}", document.Document());
    EXPECT_EQ(document.Document().toPlainText(), "second");
    // Replacing the content must not leave an undo step that could bring "first" back.
    EXPECT_FALSE(document.Document().isUndoAvailable());
}

// Megabytes of the worst shapes must still be read in a few seconds, which rules out any
// cost that grows faster than the input: each would take hours at this size.
TEST(RtfReaderDamagedInput, HugeInputsAreReadInLinearTime) {
    // About a million bytes per shape: each repeat count is this size divided by roughly the
    // length of the piece, so "{\b " with 4 characters is repeated 262144 times.
    const int size = 1 << 20;
    const QByteArray shapes[] = {
        Repeat("{", size),
        Repeat("}", size),
        Repeat("{\\b ", size / 4) + "x",
        Repeat("\\b x\\b0 y", size / 9),
        Repeat("\\u1046?", size / 7),
        Repeat("\\'e9", size / 4),
        Repeat("a\\par ", size / 6),
        Repeat("\\trowd\\cellx100\\intbl x\\cell\\row ", size / 32),
        Repeat("\\intbl x\\cell ", size / 13),
        Repeat("{\\*\\unknown ", size / 12),
        Repeat("{\\fonttbl{\\f1 A;}}\\f1 x", size / 20),
        Repeat("{\\colortbl;\\red1;}\\cf1 x", size / 22),
        "{\\rtf1 " + Repeat("word ", size / 5) + "}",
    };
    for (const QByteArray& rtf : shapes) {
        SCOPED_TRACE(rtf.left(40).toStdString());
        QElapsedTimer timer;
        timer.start();
        // The document is built inside the timed span, since constructing it is what reads the
        // input.
        RtfTestDocument document(rtf);
        // Thirty seconds leaves room for slow machines, while quadratic work would need around
        // 10^12 steps.
        EXPECT_LT(timer.elapsed(), 30000);
    }
}

// A failed open must be noticed before the document is cleared, otherwise the text already shown
// would be lost.
TEST(RtfReaderDamagedInput, MissingFileLeavesTheDocumentAlone) {
    QTextDocument document;
    document.setPlainText("kept");
    EXPECT_FALSE(platform::RtfReader::ReadFile("/nonexistent/Guida.rtf", document));
    EXPECT_EQ(document.toPlainText(), "kept");
}

}  // namespace
