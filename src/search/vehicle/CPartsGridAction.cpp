/*
 * Turns a pressed column, the texts of its row and three flags into the kind of action and the
 * code it is for. FlagsOfRow reads the flags first, ForCell then decides; a cell with nothing to
 * do gives a default action of kind kNothing.
 */
#include "search/vehicle/CPartsGridAction.h"

namespace {

CPartsGridAction Action(CPartsGridAction::Kind kind, const QString& code) {
    CPartsGridAction action;
    action.kind = kind;
    action.strCode = code;
    return action;
}

// A kit-code cell acts only when it holds a code.
CPartsGridAction KitCodeAction(CPartsGridAction::Kind kind, const QString& code) {
    return code.isEmpty() ? CPartsGridAction() : Action(kind, code);
}

}  // namespace

bool CPartsGridAction::IsKitRow(const QString& function) {
    return function.contains(QLatin1String("KIT"), Qt::CaseSensitive);
}

CPartsGridAction CPartsGridAction::ForCell(int column, const QStringList& rowTexts, const RowFlags& flags) {
    // value() gives an empty text when the row is shorter than expected, where an index would be
    // out of range.
    const QString code = rowTexts.value(kCodeColumn);
    switch (column) {
    case kGoToPartColumn:
        return Action(kOpenPartScreen, code);
    case kPartOeColumn:
        return flags.bPartOe ? Action(kPartCrossReferences, code) : CPartsGridAction();
    case kKitColumn:
        return KitCodeAction(kOpenKitScreen, rowTexts.value(kKitColumn));
    case kMiniKitColumn:
        return KitCodeAction(kOpenMiniKitScreen, rowTexts.value(kMiniKitColumn));
    case kKitWithPumpColumn:
        return KitCodeAction(kOpenKitWithPumpScreen, rowTexts.value(kKitWithPumpColumn));
    case kKitOeColumn:
        return flags.bKitOe ? Action(kKitCrossReferences, rowTexts.value(kKitColumn)) : CPartsGridAction();
    case kDrawingColumn:
        // One flag serves both cases and the function text tells them apart: a kit row opens the
        // kit screen with the part code, another row its drawing.
        if (!flags.bDrawingOrKit) return CPartsGridAction();
        return Action(IsKitRow(rowTexts.value(kFunctionColumn)) ? kOpenKitScreen : kOpenDrawing, code);
    default:
        return CPartsGridAction();
    }
}

CPartsGridAction::RowFlags CPartsGridAction::FlagsOfRow(const std::vector<unsigned char>* pFlags, int row,
                                                        int gridRows) {
    RowFlags flags;
    const std::size_t count = gridRows > 0 ? static_cast<std::size_t>(gridRows) * kFlagsPerRow : 0;
    // The size test comes before any byte is read. With 4 grid rows the array must hold 12 bytes,
    // and row 2 then reads bytes 6, 7 and 8.
    if (!pFlags || row < 0 || row >= gridRows || pFlags->size() != count) return flags;
    const std::size_t first = static_cast<std::size_t>(row) * kFlagsPerRow;
    flags.bPartOe = (*pFlags)[first] != 0;
    flags.bKitOe = (*pFlags)[first + 1] != 0;
    flags.bDrawingOrKit = (*pFlags)[first + 2] != 0;
    return flags;
}
