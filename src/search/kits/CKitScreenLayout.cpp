/*
 * Builds the complete code-screen profile that the kit screens hand to their dialog base, from the
 * few values each screen supplies. The fixed positions, ids and strings live here, while Screen
 * brings the tables, columns, part types and kit profile. The kit profile is used twice: its
 * pictures yield rescale entries at once, and the makeExtras callback later passes it to a
 * CKitScreenCore. The remaining functions supply the picture lists and table description from
 * which the screens assemble those inputs.
 */
#include "search/kits/CKitScreenLayout.h"

#include "framework/CScreenHelper.h"
#include "search/kits/CKitScreenCore.h"

namespace {

using R = CScreenHelper;
using P = CCodeScreenProfile;

platform::ControlTemplate Picture(int id, const QRect& rect, int bitmap = 0) {
    platform::ControlTemplate control;
    control.id = id;
    control.kind = platform::ControlKind::Picture;
    control.rect = rect;
    control.bitmap = bitmap;
    return control;
}

// The panel behind the pictures and the lower grids; the kit core places the thumbnails on it.
std::vector<platform::ControlTemplate> LowerControls() {
    return {Picture(CKitScreenCore::kLowerPanel, QRect(4, 215, 561, 123), 237)};
}

// One entry for the panel and one for each picture of the profile, so a picture added to a kit
// profile is rescaled without a change here. Idle zoom buttons have no thumbnail and get no entry.
std::vector<CScrollDialog::RescaleItem> LowerRescaleItems(const CKitScreenProfile& kit) {
    std::vector<CScrollDialog::RescaleItem> items = {{CKitScreenCore::kLowerPanel, false, QPoint(-2, 3)}};
    for (const CKitScreenProfile::Picture& picture : kit.pictures)
        items.push_back({picture.nThumbnailId, false, QPoint(0, 2)});
    return items;
}

}  // namespace

CCodeScreenProfile CKitScreenLayout::Profile(const Screen& screen) {
    // Must not be null: it is dereferenced below for the rescale items. It must also outlive the
    // returned profile, because the callback keeps the bare pointer.
    const CKitScreenProfile* kit = screen.pKit;
    const int right = screen.nReferenceCaptionRight;
    std::vector<P::TypeChoice> types;
    // The list stays empty for screens without type choices. value() gives an empty string for a
    // missing entry, so a short partTypes list does not read out of bounds.
    if (screen.bTypeChoices)
        types = {{screen.partTypes.value(0), 2065, R::Rect(360, 24, 500, 45)},
                 {screen.partTypes.value(1), 2066, R::Rect(360, 44, 500, 70)}};
    // Designated initializers must follow the order in which CCodeScreenProfile declares its
    // members, so a new field has to be inserted at its matching place.
    return {
        .nTemplateId = screen.nTemplateId,
        .nTitleString = kTitleString,
        .rcTitle = R::Rect(480, 29, 650, 85),
        .partTypes = screen.partTypes,
        .typeChoices = types,
        .referenceChoices = {{P::References::Competitor, 2073, R::Rect(360, 24, right, 45)},
                             {P::References::OriginalEquipment, 2074, R::Rect(360, 44, right, 70)}},
        .nCodeList = 1039,
        .nBeltSizeList = 0,
        .strBeltSizeType = QString(),
        .rcCodeList = QRect(453, 29, 97, 80),
        .nValueStrip = 274,
        .bSizeSymbols = false,
        .rcCodeCaption = R::Rect(150, 98, 248, 115),
        .bCodeCaptionEllipsis = false,
        .nCodeValueId = kCodeValue,
        .rcCodeValue = R::Rect(250, 96, 360, 115),
        // Up to the OE caption, which it would otherwise run under.
        .values = {{P::Value::Barcode, kBarcodeValue, R::Rect(620, 96, 758, 115), false, kBarcodeString}},
        .bEanApplicationsByBarcode = false,
        .strOeColumn = screen.strOeColumn,
        .nCrossReferenceOwnerKind = screen.nCrossReferenceOwnerKind,
        .bDrawing = false,
        .nDrawingOwnerKind = 0,
        .rcDrawingCaption = QRect(),
        .nSortArrowTop = 88,
        .szSortArrow = QSize(15, 13),
        .applications = CApplicationsGrid::KitScreen(),
        .codeTable = screen.codeTable,
        .referenceTypes = {screen.strReferenceType},
        // A kit reference to a code that is none of the screen's kits names no kit.
        .bReferenceInCodeTable = true,
        .strApplicationColumn = screen.strApplicationColumn,
        .nReferenceTitleString = kReferenceTitleString,
        .rcReferenceTitle = R::Rect(508, 30, 610, 85),
        .nListPanel = 1054,
        .radioIds = {1048, 1049, 0},
        .radioRects = {QRect(224, 16, 11, 8), QRect(224, 27, 11, 10), QRect()},
        .nGridPanel = 1040,
        .nGridPanelBitmap = 146,
        .rcGridPanel = QRect(106, 83, 457, 132),
        .extraControls = LowerControls(),
        .extraRescaleItems = LowerRescaleItems(*kit),
        .makeExtras = [kit](CCodeSearchDlg& dlg) -> std::unique_ptr<CCodeScreenExtras> {
            // The core stores a reference to the same kit profile, not a copy, so the profile has
            // to live as long as the dialog's extras.
            return std::make_unique<CKitScreenCore>(dlg, *kit);
        },
    };
}

std::vector<CKitScreenProfile::Picture> CKitScreenLayout::BaseKitPictures(bool bNamed) {
    using K = CKitScreenProfile;
    // Without names the columns are empty and could not form a valid query, so such pictures
    // belong in idleZoomButtons, which ReadName never sees.
    const auto column = [bNamed](const char* name) { return bNamed ? QString::fromLatin1(name) : QString(); };
    // The position in this list becomes the picture index: IDB_ZOOM_PULEGGIA3 is third, so its
    // zoom window has index 2 and shows component "3". Reordering the rows would also reorder the
    // composition icons' names and the printed blocks.
    return {{1041, 225, "IDB_ZOOM_PULEGGIA1", K::NameSource::BaseKit, column("Image")},
            {1043, 226, "IDB_ZOOM_PULEGGIA2", K::NameSource::BaseKit, column("[Image a]")},
            {1046, 227, "IDB_ZOOM_PULEGGIA3", K::NameSource::BaseKit, column("[Image b]")},
            {1047, 301, "IDB_ZOOM_PULEGGIA4", K::NameSource::BaseKit, column("[Image c]")}};
}

CKitScreenProfile::Picture CKitScreenLayout::WaterPumpPicture() {
    // The source decides the lookup: ReadName takes the WaterPump branch, which queries by the
    // code on show instead of the plain kit.
    return {1050, 319, "IDB_ZOOM_POMPA", CKitScreenProfile::NameSource::WaterPump, QStringLiteral("WPPMP")};
}

CCodeScreenProfile::CodeTable CKitScreenLayout::WaterPumpTable() {
    // The code column named here is the one the kit core also uses to find WPZEL and WPPMP in this
    // table.
    return {.strTable = QStringLiteral("WaterPmp"),
            .strCode = QStringLiteral("WPCOD"),
            .strType = QStringLiteral("WPTYP"),
            .strBarcode = QStringLiteral("WPBAR"),
            .bBarcodeSuffix = false};
}
