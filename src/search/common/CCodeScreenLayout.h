#pragma once
#include <QRect>
#include <vector>

#include "framework/CLabelPlace.h"
#include "framework/CScrollDialog.h"
#include "platform/ColorRef.h"
#include "platform/DialogTemplate.h"
#include "search/common/CCodeScreenProfile.h"

// Where everything of a code screen goes in a search mode: the template controls, the labels
// and which template controls move at another resolution.
class CCodeScreenLayout {
public:
    enum Mode { kByCode = 0, kByReference = 1, kByBarcode = 2 };
    enum ControlId {
        kBackground = 1038,
        kMakerList = 1008,
        kValueStrip = 1053,
        kProfileSymbol = 1072,
        kSizeSymbol = 1046,
        kCrossReferenceButton = 212,
        kDrawingButton = 264,
    };
    enum StringId {
        kMakerCaptionString = 2004,
        kCodeString = 2017,
        kOeString = 2037,
        kOpenCartString = 2067,
        kAddToCartString = 2070,
        kDrawingString = 2038,
    };

    using Label = CLabelPlace;

    static platform::DialogTemplate Template(const CCodeScreenProfile& profile);
    static std::vector<Label> Labels(const CCodeScreenProfile& profile, int nMode);
    static std::vector<CScrollDialog::RescaleItem> RescaleItems(const CCodeScreenProfile& profile);
    // The radio buttons a mode shows: the part types in modes 0 and 2, the kinds of reference
    // in mode 1.
    static int RadioCount(const CCodeScreenProfile& profile, int nMode);
};
