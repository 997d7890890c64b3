#pragma once

class CPopupOwner;

// The owner-kind code that a cross-reference or drawing window keeps as data: which screen owns
// it, and so which of its owner's two ClosePopup forms reports the closing. The two windows
// number the screens alike up to 4 and differently from 5 on; for a drawing window the code also
// decides whether the window shows a kit picture or a component drawing.
class COwnerKind {
public:
    enum CrossReferenceOwner {
        kCrossCars = 0,
        kCrossBuses = 1,
        kCrossTrucks = 2,
        kCrossTractors = 3,
        kCrossLightCommercial = 4,
        kCrossBeltsByCode = 5,
        kCrossBeltsByDimension = 6,
        kCrossComponents = 7,
        kCrossKits = 8,
        kCrossScooters = 9,
    };
    enum DrawingOwner {
        kDrawingCars = 0,
        kDrawingBuses = 1,
        kDrawingTrucks = 2,
        kDrawingTractors = 3,
        kDrawingLightCommercial = 4,
        kDrawingKits = 5,
        kDrawingComponents = 6,
        kDrawingScooters = 7,
        kDrawingKitsWithPump = 8,
        kDrawingMiniKits = 9,
    };

    // Codes 0 to 9; any other code names no screen.
    static bool IsKnown(int nKind);
    // The three kit screens, whose drawing windows are zoom windows of kit pictures.
    static bool IsKitPictureOwner(int nDrawingKind);

    // Calls the ClosePopup form that the code names: the kit screen's takes -1 as zoom index.
    // False, and no call, for an unknown code.
    static bool ReportCrossReferenceClosed(CPopupOwner& owner, int nKind);
    // The kit screens get the zoom index, the others the plain form.
    static bool ReportDrawingClosed(CPopupOwner& owner, int nKind, int nZoomIndex);
};
