#pragma once
#include <QString>
#include <QStringList>

#include "search/common/CCodeScreenProfile.h"
#include "search/kits/CKitScreenProfile.h"

// The code-screen profile shared by the three kit screens: their template over the frame's, the
// labels of code and barcode, the kit-sized applications grid and the kit core as extras. Each
// screen names only what is its own.
class CKitScreenLayout {
public:
    struct Screen {
        int nTemplateId;
        QStringList partTypes;
        // Modes 0 and 2 choose between the kit types only on the plain kit screen.
        bool bTypeChoices;
        int nReferenceCaptionRight;  // the right edge of the two reference captions
        CCodeScreenProfile::CodeTable codeTable;
        QString strReferenceType;
        QString strApplicationColumn;
        QString strOeColumn;  // empty: the screen has no OE references
        int nCrossReferenceOwnerKind;
        const CKitScreenProfile* pKit;
    };
    enum ControlId { kCodeValue = 112, kBarcodeValue = 113 };
    enum StringId { kTitleString = 2055, kReferenceTitleString = 2027, kBarcodeString = 2025 };

    static CCodeScreenProfile Profile(const Screen& screen);

    // The plain kit's four pictures in zoom order, with their [Componente Kit] columns; without
    // them (bNamed false) they are zoom buttons that never show a picture.
    static std::vector<CKitScreenProfile::Picture> BaseKitPictures(bool bNamed);
    // The water pump's picture, named by WPPMP of the code on show.
    static CKitScreenProfile::Picture WaterPumpPicture();
    // The table of the kits with water pump and the mini kits.
    static CCodeScreenProfile::CodeTable WaterPumpTable();
};
