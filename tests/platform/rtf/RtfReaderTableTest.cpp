/*
 * Checks how RTF table rows become QTextTable objects and how the text around them stays outside.
 * Most sources are put together from Row(), read by RtfTestDocument, and then examined through its
 * table list and cell texts. Consecutive rows form one table, while a paragraph between them
 * starts another. Table counts are asserted before a table is fetched, since taking the first
 * entry of an empty list is not allowed.
 */
#include <gtest/gtest.h>
#include <QTextBlock>
#include <QTextTable>

#include "RtfTestDocument.h"

namespace {

// Builds one row of RTF. The cell contents go in unescaped, so a cell may hold groups or \par. The
// two \cellx edges stay the same however many cells are passed, which lets tests write rows that
// are shorter or longer than their definition.
QByteArray Row(const QList<QByteArray>& cells) {
    QByteArray row = R"(\trowd\cellx1440\cellx4320\pard\intbl )";
    for (const QByteArray& cell : cells) row += cell + R"(\cell )";
    return row + R"(\row )";
}

TEST(RtfReaderTable, RowsAndCellsBecomeATableBetweenParagraphs) {
    RtfTestDocument document("{\\rtf1 before\\par " + Row({"A1", "A2"}) + Row({"B1", "{\\b B2}"}) +
                             "\\pard\\sb240 after\\par}");
    const QList<QTextTable*> tables = document.Tables();
    ASSERT_EQ(tables.size(), 1);
    QTextTable* table = tables.first();
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 2);
    EXPECT_EQ(RtfTestDocument::CellText(table, 0, 0), "A1");
    EXPECT_EQ(RtfTestDocument::CellText(table, 0, 1), "A2");
    EXPECT_EQ(RtfTestDocument::CellText(table, 1, 0), "B1");
    EXPECT_EQ(RtfTestDocument::CellText(table, 1, 1), "B2");
    EXPECT_EQ(document.CharFormatAt("B2").fontWeight(), QFont::Bold);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 96);   // 1440 twips
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 192);  // 4320 - 1440 twips
    EXPECT_LT(document.Text().indexOf("before"), document.Text().indexOf("A1"));
    EXPECT_GT(document.Text().indexOf("after"), document.Text().indexOf("B2"));
    // No blank line above the table, and the space the next paragraph asks for below it.
    EXPECT_EQ(document.Document().findBlock(table->firstPosition()).previous().text(), "before");
    // The paragraph after the table asks for \sb240, and 240 / 15 = 16 pixels.
    EXPECT_DOUBLE_EQ(table->format().bottomMargin(), 16);
}

TEST(RtfReaderTable, CellHoldsSeveralParagraphs) {
    RtfTestDocument document("{\\rtf1 " + Row({"one\\par two", "x"}) + "}");
    ASSERT_EQ(document.Tables().size(), 1);
    EXPECT_EQ(RtfTestDocument::CellText(document.Tables().first(), 0, 0), "one\ntwo");
}

TEST(RtfReaderTable, ManyRowsKeepExactlyTheRowsWritten) {
    QByteArray rtf = "{\\rtf1 ";
    // Each row holds its own index, so finding "776" in the last row shows that none was lost or
    // shifted, and the exact row count rules out spare rows at the end.
    for (int row = 0; row < 777; ++row) rtf += Row({QByteArray::number(row), "x"});
    RtfTestDocument document(rtf + "\\pard end}");
    ASSERT_EQ(document.Tables().size(), 1);
    QTextTable* table = document.Tables().first();
    EXPECT_EQ(table->rows(), 777);
    EXPECT_EQ(RtfTestDocument::CellText(table, 776, 0), "776");
}

TEST(RtfReaderTable, WideRowsGrowColumnsUpToTheLimit) {
    // Row() defines two cell edges, yet four cells must give four columns.
    RtfTestDocument narrow("{\\rtf1 " + Row({"a", "b", "c", "d"}) + "}");
    ASSERT_EQ(narrow.Tables().size(), 1);
    EXPECT_EQ(narrow.Tables().first()->columns(), 4);
    EXPECT_EQ(RtfTestDocument::CellText(narrow.Tables().first(), 0, 3), "d");

    // This row has no \cellx at all, so its columns come from the \cell marks alone. Of the 100
    // cells, c0 to c99, the table takes 32 columns, and the last one has index 31.
    QByteArray wide = "{\\rtf1\\trowd\\pard\\intbl ";
    for (int cell = 0; cell < 100; ++cell) wide += "c" + QByteArray::number(cell) + "\\cell ";
    RtfTestDocument capped(wide + "\\row}");
    ASSERT_EQ(capped.Tables().size(), 1);
    EXPECT_EQ(capped.Tables().first()->columns(), 32);
    // What does not fit stays readable in the last cell.
    EXPECT_TRUE(RtfTestDocument::CellText(capped.Tables().first(), 0, 31).endsWith("c99"));
}

TEST(RtfReaderTable, ShortRowLeavesItsOtherCellsEmpty) {
    // The second row ends after one cell; the table keeps two columns and the missing cell reads
    // as empty text.
    RtfTestDocument document("{\\rtf1 " + Row({"a", "b"}) + Row({"c"}) + "\\pard z}");
    ASSERT_EQ(document.Tables().size(), 1);
    QTextTable* table = document.Tables().first();
    ASSERT_EQ(table->rows(), 2);
    EXPECT_EQ(RtfTestDocument::CellText(table, 1, 0), "c");
    EXPECT_EQ(RtfTestDocument::CellText(table, 1, 1), "");
}

TEST(RtfReaderTable, CellMarksMakeOneRowEvenWithoutIntbl) {
    RtfTestDocument document("{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row}");
    ASSERT_EQ(document.Tables().size(), 1);
    QTextTable* table = document.Tables().first();
    ASSERT_EQ(table->columns(), 2);
    EXPECT_EQ(RtfTestDocument::CellText(table, 0, 0), "a");
    EXPECT_EQ(RtfTestDocument::CellText(table, 0, 1), "b");
}

TEST(RtfReaderTable, TextOfAGroupStaysWhereItWasWritten) {
    // \intbl is set inside the group and ends with it, before \cell arrives. The text must still
    // land in the cell, and "out" must follow the table.
    RtfTestDocument document("{\\rtf1\\trowd\\cellx1000 {\\intbl in}\\cell\\row\\pard out}");
    ASSERT_EQ(document.Tables().size(), 1);
    EXPECT_EQ(RtfTestDocument::CellText(document.Tables().first(), 0, 0), "in");
    EXPECT_TRUE(document.Text().endsWith("out"));
}

TEST(RtfReaderTable, TwoTablesSeparatedByAParagraph) {
    RtfTestDocument document("{\\rtf1 " + Row({"a", "b"}) + "\\pard mid\\par " + Row({"c", "d"}) + "}");
    ASSERT_EQ(document.Tables().size(), 2);
    EXPECT_EQ(RtfTestDocument::CellText(document.Tables()[1], 0, 1), "d");
}

}  // namespace
