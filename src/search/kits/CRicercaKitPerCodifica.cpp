/*
 * Sets up the plain kit screen purely through data: one profile for the kit core and one for the
 * dialog base, with no behaviour of its own.
 */
#include "search/kits/CRicercaKitPerCodifica.h"

#include "details/COwnerKind.h"
#include "search/kits/CKitScreenLayout.h"

namespace {

using K = CKitScreenProfile;

}  // namespace

// Profile() is static and so can be called before the base class exists.
CRicercaKitPerCodifica::CRicercaKitPerCodifica(QWidget* pParent) : CCodeSearchDlg(Profile(), pParent) {}

CRicercaKitPerCodifica::~CRicercaKitPerCodifica() = default;

const CKitScreenProfile& CRicercaKitPerCodifica::KitProfile() {
    // Built on the first call and kept until the program ends, which the kit core relies on
    // because it holds a reference.
    static const CKitScreenProfile profile = {
        .baseKit = K::BaseKit::Code,
        .pictures = CKitScreenLayout::BaseKitPictures(true),
        .idleZoomButtons = {},
        .bBeltsOfBaseKit = true,
        .nZoomOwnerKind = COwnerKind::kDrawingKits,
    };
    return profile;
}

const CCodeScreenProfile& CRicercaKitPerCodifica::Profile() {
    // The order of partTypes counts: KZT feeds the first type choice and KZP the second. The
    // Screen argument is temporary, but pKit points to the static profile and stays valid.
    static const CCodeScreenProfile profile = CKitScreenLayout::Profile({
        .nTemplateId = kTemplateId,
        .partTypes = {QStringLiteral("KZT"), QStringLiteral("KZP")},
        .bTypeChoices = true,
        .nReferenceCaptionRight = 500,
        .codeTable = {.strTable = QStringLiteral("[Componente Kit]"),
                      .strCode = QStringLiteral("[Codice Zelvo]"),
                      .strType = QStringLiteral("[Tipo Kit]"),
                      .strBarcode = QStringLiteral("Barcode"),
                      .bBarcodeSuffix = false},
        .strReferenceType = QStringLiteral("KIT"),
        .strApplicationColumn = QStringLiteral("[Kit]"),
        .strOeColumn = QStringLiteral("[Esiste OE Kit]"),
        .nCrossReferenceOwnerKind = COwnerKind::kCrossKits,
        .pKit = &KitProfile(),
    });
    return profile;
}
