#pragma once
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

// What a press on a cell of the parts grid does, decided from the texts of its row and the
// row's three flags; the screen then carries it out.
class CPartsGridAction {
public:
    enum Column {
        kGoToPartColumn = 0,
        kFunctionColumn = 1,
        kNoteColumn = 2,
        kCodeColumn = 3,
        kPartOeColumn = 4,
        kSizeColumn = 5,
        kProfileColumn = 6,
        kBarcodeColumn = 7,
        kKitColumn = 8,
        kMiniKitColumn = 9,
        kKitWithPumpColumn = 10,
        kKitOeColumn = 11,
        kDrawingColumn = 12,
        kColumnCount = 13
    };

    enum Kind {
        kNothing,
        kOpenPartScreen,       // the belt or component screen, by the part's type
        kPartCrossReferences,  // the part's OE references on the vehicle
        kKitCrossReferences,
        kOpenDrawing,
        kOpenKitScreen,
        kOpenMiniKitScreen,
        kOpenKitWithPumpScreen
    };

    // The flags the grid filler keeps for a row: byte 3r, 3r + 1 and 3r + 2.
    static constexpr std::size_t kFlagsPerRow = 3;
    struct RowFlags {
        bool bPartOe = false;
        bool bKitOe = false;
        bool bDrawingOrKit = false;
    };

    static CPartsGridAction ForCell(int column, const QStringList& rowTexts, const RowFlags& flags);
    // Row r's flags in the filler's array. An array that does not hold exactly three bytes for
    // each of the grid's rows belongs to an earlier filling: it gives every flag off.
    static RowFlags FlagsOfRow(const std::vector<unsigned char>* pFlags, int row, int gridRows);
    // A function naming a kit in capitals makes the row a kit; "Kit" does not.
    static bool IsKitRow(const QString& function);

    Kind kind = kNothing;
    QString strCode;  // the part or kit code the action is for
};
