/*
 * Checks, without a screen or a catalogue, which action a click in the parts grid leads to.
 * FlagsOfRow cuts the flags of one row out of a flat byte array, and ForCell combines such flags
 * with the clicked column and the texts of the row into a kind of action and the code it works on.
 * Both are plain calls whose results depend on their arguments alone, so tables of cases cover
 * them.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "search/vehicle/CPartsGridAction.h"

namespace {

using Action = CPartsGridAction;

// A part row as the grid shows it: function, note, code, kit, mini kit and kit with pump.
QStringList Row(const char* function, const char* kit = "", const char* miniKit = "", const char* kitWithPump = "") {
    // The list holds thirteen texts, for columns 0 to 12. The part code in column 3 is the same
    // for every row, and the kit codes go to columns 8, 9 and 10.
    return {"", function, "With A/C", "ZT10100", "", "70 x 20", "", "2900000000971", kit, miniKit, kitWithPump, "", ""};
}

TEST(PartsGridAction, EachColumnActsOnlyWhenItsFlagOrCodeSaysSo) {
    const Action::RowFlags all{true, true, true};
    const Action::RowFlags none{false, false, false};
    struct Case {
        const char* name;
        int column;
        QStringList row;
        Action::RowFlags flags;
        Action::Kind kind;
        const char* code;
    };
    // Cells with a kit code are tried with all flags off and empty ones with all flags on, which
    // shows that the text alone decides there. Columns 4, 11 and 12 depend on flags instead.
    // Column 11 hands over the kit code from column 8, but a kit row clicked in column 12 hands
    // over its own code from column 3.
    const Case cases[] = {
        {"arrow", 0, Row("TENSIONER PULLEY"), none, Action::kOpenPartScreen, "ZT10100"},
        {"part OE on", 4, Row("TENSIONER PULLEY"), all, Action::kPartCrossReferences, "ZT10100"},
        {"part OE off", 4, Row("TENSIONER PULLEY"), none, Action::kNothing, ""},
        {"kit code", 8, Row("TIMING BELT", "KZT01183"), none, Action::kOpenKitScreen, "KZT01183"},
        {"empty kit code", 8, Row("TIMING BELT"), all, Action::kNothing, ""},
        {"mini kit code", 9, Row("TIMING BELT", "", "TZWP00116"), none, Action::kOpenMiniKitScreen, "TZWP00116"},
        {"kit with pump code", 10, Row("TIMING BELT", "", "", "KZTWP01183"), none, Action::kOpenKitWithPumpScreen,
         "KZTWP01183"},
        {"kit OE on", 11, Row("TIMING BELT", "KZT01183"), all, Action::kKitCrossReferences, "KZT01183"},
        {"kit OE off", 11, Row("TIMING BELT", "KZT01183"), none, Action::kNothing, ""},
        {"drawing", 12, Row("TENSIONER PULLEY"), all, Action::kOpenDrawing, "ZT10100"},
        {"kit row", 12, Row("TIMING BELT KIT"), all, Action::kOpenKitScreen, "ZT10100"},
        {"no drawing", 12, Row("TENSIONER PULLEY"), none, Action::kNothing, ""},
        {"kit in small letters is no kit", 12, Row("Tensioner Kit"), all, Action::kOpenDrawing, "ZT10100"},
        {"function", 1, Row("TIMING BELT KIT"), all, Action::kNothing, ""},
        {"code", 3, Row("TIMING BELT"), all, Action::kNothing, ""},
        {"barcode", 7, Row("TIMING BELT"), all, Action::kNothing, ""},
        {"outside the grid", 13, Row("TIMING BELT"), all, Action::kNothing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Action action = Action::ForCell(c.column, c.row, c.flags);
        EXPECT_EQ(action.kind, c.kind);
        EXPECT_EQ(action.strCode.toStdString(), c.code);
    }
}

TEST(PartsGridAction, FlagsOfARowComeFromItsThreeBytesOfTheCurrentFilling) {
    // Row r starts at byte 3 * r, in the order part references, kit references, drawing or kit.
    // Row 0 reads 1, 0, 0 and row 1 reads bytes 3 to 5, which are 0, 1, 1.
    const std::vector<unsigned char> flags = {1, 0, 0, 0, 1, 1};
    const Action::RowFlags first = Action::FlagsOfRow(&flags, 0, 2);
    EXPECT_TRUE(first.bPartOe);
    EXPECT_FALSE(first.bKitOe);
    EXPECT_FALSE(first.bDrawingOrKit);
    const Action::RowFlags second = Action::FlagsOfRow(&flags, 1, 2);
    EXPECT_FALSE(second.bPartOe);
    EXPECT_TRUE(second.bKitOe);
    EXPECT_TRUE(second.bDrawingOrKit);

    // Rows outside the grid, no array, and an array of another filling give nothing.
    for (const auto& [pFlags, row, rows] : {std::make_tuple(&flags, 2, 2), std::make_tuple(&flags, -1, 2),
                                            std::make_tuple(&flags, 0, 3), std::make_tuple(&flags, 0, 1)}) {
        // Six bytes fit exactly two rows. With three rows stated, nine would be needed, and with
        // one row three, so even row 0, whose first byte is 1, must give nothing.
        const Action::RowFlags off = Action::FlagsOfRow(pFlags, row, rows);
        EXPECT_FALSE(off.bPartOe || off.bKitOe || off.bDrawingOrKit) << row << " of " << rows;
    }
    const Action::RowFlags absent = Action::FlagsOfRow(nullptr, 0, 2);
    EXPECT_FALSE(absent.bPartOe || absent.bKitOe || absent.bDrawingOrKit);
}

}  // namespace
