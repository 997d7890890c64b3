#include "search/kits/CKitScreenLayout.h"

#include "framework/CScreenHelper.h"
#include "search/kits/CKitScreenCore.h"

namespace {

using R = CScreenHelper;
using P = CCodeScreenProfile;

const int kThumbnailTop = 251;
const QSize kThumbnailSize(15, 13);

platform::ControlTemplate Picture(int id, const QRect& rect, int bitmap = 0) {
    platform::ControlTemplate control;
    control.id = id;
    control.kind = platform::ControlKind::Picture;
    control.rect = rect;
    control.bitmap = bitmap;
    return control;
}

// The lower panel and one thumbnail place per picture, stacked in the panel.
std::vector<platform::ControlTemplate> LowerControls(const CKitScreenProfile& kit) {
    std::vector<platform::ControlTemplate> controls = {Picture(CKitScreenCore::kLowerPanel, QRect(4, 215, 561, 123), 237)};
    static const struct {
        int id;
        QPoint place;
    } thumbnails[] = {{1041, {7, kThumbnailTop}},
                      {1043, {127, kThumbnailTop}},
                      {1046, {248, kThumbnailTop}},
                      {1047, {370, kThumbnailTop}},
                      {CKitScreenCore::kWaterPumpThumbnail, {471, 263}}};
    for (const auto& thumbnail : thumbnails) {
        bool used = false;
        for (const CKitScreenProfile::Picture& picture : kit.pictures) used = used || picture.nThumbnailId == thumbnail.id;
        if (used) controls.push_back(Picture(thumbnail.id, QRect(thumbnail.place, kThumbnailSize)));
    }
    return controls;
}

std::vector<CScrollDialog::RescaleItem> LowerRescaleItems(const std::vector<platform::ControlTemplate>& controls) {
    std::vector<CScrollDialog::RescaleItem> items;
    for (const platform::ControlTemplate& control : controls)
        items.push_back({control.id, false, control.id == CKitScreenCore::kLowerPanel ? QPoint(-2, 3) : QPoint(0, 2)});
    return items;
}

}  // namespace

CCodeScreenProfile CKitScreenLayout::Profile(const Screen& screen) {
    const CKitScreenProfile* kit = screen.pKit;
    const std::vector<platform::ControlTemplate> lower = LowerControls(*kit);
    const int right = screen.nReferenceCaptionRight;
    std::vector<P::TypeChoice> types;
    if (screen.bTypeChoices)
        types = {{screen.partTypes.value(0), 2065, R::Rect(360, 24, 500, 45)},
                 {screen.partTypes.value(1), 2066, R::Rect(360, 44, 500, 70)}};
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
        .strApplicationColumn = screen.strApplicationColumn,
        .nReferenceTitleString = kReferenceTitleString,
        .rcReferenceTitle = R::Rect(490, 35, 660, 85),
        .nListPanel = 1054,
        .radioIds = {1048, 1049, 0},
        .radioRects = {QRect(224, 16, 11, 8), QRect(224, 27, 11, 10), QRect()},
        .nGridPanel = 1040,
        .nGridPanelBitmap = 146,
        .rcGridPanel = QRect(106, 83, 457, 132),
        .extraControls = lower,
        .extraRescaleItems = LowerRescaleItems(lower),
        .makeExtras = [kit](CCodeSearchDlg& dlg) -> std::unique_ptr<CCodeScreenExtras> {
            return std::make_unique<CKitScreenCore>(dlg, *kit);
        },
    };
}
