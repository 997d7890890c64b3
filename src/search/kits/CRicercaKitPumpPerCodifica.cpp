/*
 * Configures the screen for kits with a water pump through two static profiles. The code on show
 * is looked up in WaterPmp, and composition, belts and the first four pictures come from the plain
 * kit found there.
 */
#include "search/kits/CRicercaKitPumpPerCodifica.h"

#include "details/COwnerKind.h"
#include "search/kits/CKitScreenLayout.h"

namespace {

using K = CKitScreenProfile;

}  // namespace

CRicercaKitPumpPerCodifica::CRicercaKitPumpPerCodifica(QWidget* pParent) : CCodeSearchDlg(Profile(), pParent) {}

CRicercaKitPumpPerCodifica::~CRicercaKitPumpPerCodifica() = default;

const CKitScreenProfile& CRicercaKitPumpPerCodifica::KitProfile() {
    static const CKitScreenProfile profile = {
        .baseKit = K::BaseKit::WaterPump,
        .pictures =
            [] {
                // The pump picture must come last. It gets index 4, and so zoom number "5", while
                // the plain kit's pictures keep 0 to 3, the range the component windows cover.
                std::vector<K::Picture> pictures = CKitScreenLayout::BaseKitPictures(true);
                pictures.push_back(CKitScreenLayout::WaterPumpPicture());
                return pictures;
            }(),
        .idleZoomButtons = {},
        .bBeltsOfBaseKit = true,
        .nZoomOwnerKind = COwnerKind::kDrawingKitsWithPump,
    };
    return profile;
}

const CCodeScreenProfile& CRicercaKitPumpPerCodifica::Profile() {
    // With bTypeChoices false, the single part type produces no type choice on the screen.
    static const CCodeScreenProfile profile = CKitScreenLayout::Profile({
        .nTemplateId = kTemplateId,
        .partTypes = {QStringLiteral("KZTWP")},
        .bTypeChoices = false,
        .nReferenceCaptionRight = 560,
        .codeTable = CKitScreenLayout::WaterPumpTable(),
        .strReferenceType = QStringLiteral("KITPUMP"),
        .strApplicationColumn = QStringLiteral("KZTWP"),
        // No OE check for these kits: the O.E. button stays off.
        .strOeColumn = QString(),
        .nCrossReferenceOwnerKind = COwnerKind::kCrossKits,
        .pKit = &KitProfile(),
    });
    return profile;
}
