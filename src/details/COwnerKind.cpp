/*
 * Turns an owner-kind code into the matching ClosePopup call. Cross-reference and drawing codes
 * must not be mixed: 8 is the kit screen for the former but the kits with pump for the latter, and
 * 5 is belts by code or kits.
 */
#include "details/COwnerKind.h"

#include "details/CPopupOwner.h"

bool COwnerKind::IsKnown(int nKind) { return nKind >= 0 && nKind <= 9; }

bool COwnerKind::IsKitPictureOwner(int nDrawingKind) {
    return nDrawingKind == kDrawingKits || nDrawingKind == kDrawingKitsWithPump || nDrawingKind == kDrawingMiniKits;
}

bool COwnerKind::ReportCrossReferenceClosed(CPopupOwner& owner, int nKind) {
    if (!IsKnown(nKind)) return false;
    if (nKind == kCrossKits)
        owner.ClosePopup(true, -1);
    else
        owner.ClosePopup(true);
    return true;
}

bool COwnerKind::ReportDrawingClosed(CPopupOwner& owner, int nKind, int nZoomIndex) {
    if (!IsKnown(nKind)) return false;
    if (IsKitPictureOwner(nKind))
        owner.ClosePopup(false, nZoomIndex);
    else
        owner.ClosePopup(false);
    return true;
}
