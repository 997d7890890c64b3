#include "search/kits/CRicercaMiniKitPerCodifica.h"

#include "details/COwnerKind.h"
#include "search/kits/CKitScreenLayout.h"

namespace {

using K = CKitScreenProfile;

}  // namespace

CRicercaMiniKitPerCodifica::CRicercaMiniKitPerCodifica(QWidget* pParent) : CCodeSearchDlg(Profile(), pParent) {}

CRicercaMiniKitPerCodifica::~CRicercaMiniKitPerCodifica() = default;

const CKitScreenProfile& CRicercaMiniKitPerCodifica::KitProfile() {
    static const CKitScreenProfile profile = {
        .baseKit = K::BaseKit::None,
        .pictures = {{1050, 319, "IDB_ZOOM_POMPA", K::NameSource::WaterPump, QStringLiteral("WPPMP")}},
        .idleZoomButtons = {{1041, 225, "IDB_ZOOM_PULEGGIA1", K::NameSource::BaseKit, QString()},
                            {1043, 226, "IDB_ZOOM_PULEGGIA2", K::NameSource::BaseKit, QString()},
                            {1046, 227, "IDB_ZOOM_PULEGGIA3", K::NameSource::BaseKit, QString()},
                            {1047, 301, "IDB_ZOOM_PULEGGIA4", K::NameSource::BaseKit, QString()}},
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
        .codeTable = {.strTable = QStringLiteral("WaterPmp"),
                      .strCode = QStringLiteral("WPCOD"),
                      .strType = QStringLiteral("WPTYP"),
                      .strBarcode = QStringLiteral("WPBAR"),
                      .bBarcodeSuffix = false},
        .strReferenceType = QStringLiteral("MINIKIT"),
        .strApplicationColumn = QStringLiteral("TZWP"),
        // No OE check for these kits: the O.E. button stays off.
        .strOeColumn = QString(),
        .nCrossReferenceOwnerKind = COwnerKind::kCrossKits,
        .pKit = &KitProfile(),
    });
    return profile;
}
