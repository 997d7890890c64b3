#pragma once
#include <QRect>
#include <QSize>
#include <QString>

// What sets one vehicle screen apart from the other five; everything else they share.
// Rectangles of labels are client pixels (left, top, right, bottom as QRect corners),
// rectangles of template controls are dialog units. The profiles name each field
// (designated initializers), so the fields keep this order.
struct CVehicleScreenProfile {
    // Which rows of table Nazione the country list shows, if the screen has one.
    enum class Countries { None, All, AllButSweden };

    int nTemplateId;         // the dialog id, also the next-screen value that opens the screen
    QString strVehicleType;  // [Tipo Veicolo] of the screen's vehicles
    int nTitleString;        // string id of the screen's title
    QRect rcTitle;
    int nModelSortButton;  // control id and bitmap of the model-sort button
    Countries countries;
    QRect rcMakerCaption;
    QRect rcModelValue;
    int nVehiclePictureId;  // template picture over the parts panel; 0 for none
    int nVehicleBitmap;
    int nCrossReferenceOwnerKind;  // COwnerKind of the screen's detail windows
    int nDrawingOwnerKind;
    QRect rcMakerList;        // dialog units
    QSize szSortPictures[3];  // dialog units: model, engine and year arrows
    QSize szProfilePicture;   // dialog units: the profile symbol over the parts grid
    // Backspace in the maker list deletes from the caret to the end of the text.
    bool bBackspaceClearsToEnd;

    bool HasCountryList() const { return countries != Countries::None; }
};
