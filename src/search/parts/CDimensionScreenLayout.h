#pragma once
#include <vector>

#include "framework/CLabelPlace.h"
#include "framework/CScrollDialog.h"
#include "platform/DialogTemplate.h"

// Where everything of the belts-by-dimension screen goes: its template controls, its labels,
// the captions of the two dimension lists for each belt type, and which template controls move
// at another resolution.
class CDimensionScreenLayout {
public:
    enum ControlId {
        kTemplateId = 165,
        kListPanel = 1039,
        kFirstList = 1028,
        kSecondList = 1026,
        kCodeList = 1042,
        kProfileList = 1043,
        kValueStrip = 1053,
        kProfileSymbol = 1072,
        kSizeSymbol = 1046,
        kGridPanel = 1052,
        kCodeValue = 116,
        kBarcodeValue = 117,
        kSizeValue = 120,
        kCrossReferenceButton = 212,
    };
    enum StringId {
        kTitleString = 2040,
        kFirstCaption = 2041,  // of the timing belts; the other types change its text
        kSecondCaption = 2042,
        kProfileString = 2093,  // the profile list's caption, and the profile value until a belt is shown
        kCodeString = 2017,
        kOeString = 2037,
        kSizeString = 2051,
        kBarcodeString = 2025,
    };
    static constexpr int kBeltTypes = 3;
    // The radio buttons of the timing, poly-V and raw-edge belts.
    static const int kRadioIds[kBeltTypes];

    struct Captions {
        int nFirst;
        int nSecond;
    };
    static Captions CaptionsOf(int nBeltType);

    using Label = CLabelPlace;

    static platform::DialogTemplate Template();
    static std::vector<Label> Labels();
    static std::vector<CScrollDialog::RescaleItem> RescaleItems();
};
