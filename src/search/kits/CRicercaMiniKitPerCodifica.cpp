/*
 * Supplies the two constant descriptions that turn the shared code-search dialog into the mini kit
 * screen. The constructor hands Profile() to the base class, and Profile() in turn carries the
 * address of KitProfile().
 */
#include "search/kits/CRicercaMiniKitPerCodifica.h"

#include "details/COwnerKind.h"
#include "search/kits/CKitScreenLayout.h"

namespace {

using K = CKitScreenProfile;

}  // namespace

CRicercaMiniKitPerCodifica::CRicercaMiniKitPerCodifica(QWidget* pParent) : CCodeSearchDlg(Profile(), pParent) {}

CRicercaMiniKitPerCodifica::~CRicercaMiniKitPerCodifica() = default;

const CKitScreenProfile& CRicercaMiniKitPerCodifica::KitProfile() {
    // A function-local static, because Profile() keeps only its address. It is first built while
    // the static in Profile() is still being made, so it is complete before that one and destroyed
    // after it.
    static const CKitScreenProfile profile = {
        .baseKit = K::BaseKit::None,
        .pictures = {CKitScreenLayout::WaterPumpPicture()},
        .idleZoomButtons = CKitScreenLayout::BaseKitPictures(false),
        .bBeltsOfBaseKit = false,
        .nZoomOwnerKind = COwnerKind::kDrawingMiniKits,
    };
    return profile;
}

const CCodeScreenProfile& CRicercaMiniKitPerCodifica::Profile() {
    static const CCodeScreenProfile profile = CKitScreenLayout::Profile({
        .nTemplateId = kTemplateId,
        .partTypes = {QStringLiteral("TZWP")},
        .bTypeChoices = false,
        .nReferenceCaptionRight = 560,
        .codeTable = CKitScreenLayout::WaterPumpTable(),
        .strReferenceType = QStringLiteral("MINIKIT"),
        .strApplicationColumn = QStringLiteral("TZWP"),
        // No OE check for these kits: the O.E. button stays off.
        .strOeColumn = QString(),
        .nCrossReferenceOwnerKind = COwnerKind::kCrossKits,
        .pKit = &KitProfile(),
    });
    return profile;
}
