#include <gtest/gtest.h>

#include "RtfTestDocument.h"

namespace {

struct TextCase {
    const char* rtf;
    const char16_t* text;
};

void ExpectTexts(const TextCase* begin, const TextCase* end) {
    for (const TextCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->rtf);
        EXPECT_EQ(RtfTestDocument(c->rtf).Text(), QString::fromUtf16(c->text));
    }
}

TEST(RtfReaderText, ParagraphsBreaksAndEscapedSymbols) {
    const TextCase cases[] = {
        {R"({\rtf1\ansi Hello})", u"Hello"},
        {R"({\rtf1 one\par two})", u"one\ntwo"},
        {R"({\rtf1 one\par two\par})", u"one\ntwo"},  // a final \par adds no empty paragraph
        {R"({\rtf1 one\par\par two})", u"one\n\ntwo"},
        {"{\\rtf1 one\\\ntwo}", u"one\ntwo"},  // backslash before a line end
        {"{\\rtf1 spl\r\nit}", u"split"},      // line ends in the file are no text
        {R"({\rtf1 a\tab b\line c})", u"a\tb\u2028c"},
        {R"({\rtf1 \{ \} \\})", u"{ } \\"},
        {R"({\rtf1 a\~b\-c\_d})", u"a\u00A0b\u00ADc\u2011d"},
        {R"({\rtf1 \bullet\emdash\endash\lquote\rquote\ldblquote\rdblquote})",
         u"\u2022\u2014\u2013\u2018\u2019\u201C\u201D"},
        {R"({\rtf1\pard\plain\f0\fs24 x\sect y\page z})", u"x\ny\nz"},
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(RtfReaderText, HexEscapesFollowTheCodePageOfTheCurrentFont) {
    const TextCase cases[] = {
        {R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80})", u"café €"},
        {R"({\rtf1\ansi{\fonttbl{\f0\fcharset238 Arial;}}\f0 \'b3\'f3d\'9f \'a5\'ea})", u"łódź Ąę"},
        {R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'cf\'f0\'e8\'e2\'e5\'f2 \'a8\'b8})", u"Привет Ёё"},
        {R"({\rtf1\ansi\ansicpg1251 \'e4\'e0})", u"да"},
        {R"({\rtf1\ansi\ansicpg1250 \'9c\'e6})", u"ść"},
        // One byte, three fonts, three letters.
        {R"({\rtf1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset238 B;}{\f2\fcharset204 C;}}\f0\'e6\f1\'e6\f2\'e6})", u"æćж"},
        // A font without a charset of ours falls back to \ansicpg.
        {R"({\rtf1\ansicpg1251{\fonttbl{\f0\fcharset1 A;}}\f0\'e6})", u"ж"},
        // The code page returns with the group that changed the font.
        {R"({\rtf1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}}\f0\'e6{\f1\'e6}\'e6})", u"æжæ"},
        // Undefined bytes of a code page read as the replacement character.
        {R"({\rtf1\ansicpg1252 \'81})", u"\uFFFD"},
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(RtfReaderText, UnicodeSkipsItsFallbackCharacters) {
    const TextCase cases[] = {
        {R"({\rtf1 \u322?\u243?d\u378?})", u"łódź"},
        {R"({\rtf1 \u1046\'3fx})", u"Жx"},  // an escape counts as one character
        {R"({\rtf1\uc2 \u1046??x})", u"Жx"},
        {R"({\rtf1\uc0 \u1046 x})", u"Жx"},
        {R"({\rtf1\uc2 \u1046\'3f\'3fx})", u"Жx"},
        {R"({\rtf1 {\uc3 \u1046???}\u1047?x})", u"ЖЗx"},  // \uc ends with its group
        {R"({\rtf1 {\u1046}x})", u"Жx"},                  // fallback never crosses a brace
        {R"({\rtf1 \u-255?})", u"\uFF01"},                // values above 32767 come negative
        {R"({\rtf1 \u-10179?\u-8704?})", u"\U0001F600"},  // a surrogate pair
        {R"({\rtf1 \u-10240? x})", u"\uFFFD x"},          // a lone surrogate
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(RtfReaderText, UnknownWordsAndDestinationsAreLeftOut) {
    const TextCase cases[] = {
        {R"({\rtf1 a\foo123 b\bar c})", u"abc"},
        {R"({\rtf1 a{\*\foo hidden{\b deeper}}b})", u"ab"},
        {R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}a})", u"a"},
        {R"({\rtf1 a{\pict\pngblip 89504e47}b})", u"ab"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}})", u"shown"},
        {R"({\rtf1 a{\*\generator Writer;}{\header top}b})", u"ab"},
        {R"({\rtf1 a\bin4 {}\bc})", u"ac"},  // raw bytes may hold braces
        {R"({\rtf1 {\pntext\'b7\tab}item})", u"·\titem"},
        {R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}{\pntext\f1\'b7\tab}item})", u"•\titem"},
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

}  // namespace
