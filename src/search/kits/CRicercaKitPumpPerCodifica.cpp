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
        .pictures = {{1041, 225, "IDB_ZOOM_PULEGGIA1", K::NameSource::BaseKit, QStringLiteral("Image")},
                     {1043, 226, "IDB_ZOOM_PULEGGIA2", K::NameSource::BaseKit, QStringLiteral("[Image a]")},
                     {1046, 227, "IDB_ZOOM_PULEGGIA3", K::NameSource::BaseKit, QStringLiteral("[Image b]")},
                     {1047, 301, "IDB_ZOOM_PULEGGIA4", K::NameSource::BaseKit, QStringLiteral("[Image c]")},
                     {1050, 319, "IDB_ZOOM_POMPA", K::NameSource::WaterPump, QStringLiteral("WPPMP")}},
        .idleZoomButtons = {},
        .bBeltsOfBaseKit = true,
        .nZoomOwnerKind = COwnerKind::kDrawingKitsWithPump,
    };
    return profile;
}

const CCodeScreenProfile& CRicercaKitPumpPerCodifica::Profile() {
    static const CCodeScreenProfile profile = CKitScreenLayout::Profile({
        .nTemplateId = kTemplateId,
        .partTypes = {QStringLiteral("KZTWP")},
        .bTypeChoices = false,
        .nReferenceCaptionRight = 560,
        .codeTable = {.strTable = QStringLiteral("WaterPmp"),
                      .strCode = QStringLiteral("WPCOD"),
                      .strType = QStringLiteral("WPTYP"),
                      .strBarcode = QStringLiteral("WPBAR"),
                      .bBarcodeSuffix = false},
        .strReferenceType = QStringLiteral("KITPUMP"),
        .strApplicationColumn = QStringLiteral("KZTWP"),
        // No OE check for these kits: the O.E. button stays off.
        .strOeColumn = QString(),
        .nCrossReferenceOwnerKind = COwnerKind::kCrossKits,
        .pKit = &KitProfile(),
    });
    return profile;
}
