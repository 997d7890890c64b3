/*
 * Turns a screen's profile into lists of places: template controls in dialog units, and labels,
 * buttons and grids in pixels. The functions hold no state, and each reads the optional parts
 * (country list, vehicle picture) from the same profile, so that they agree on which controls
 * exist. The dialog creates the template first, then labels, buttons and grids, and uses the
 * rescale list only away from the design resolution.
 */
#include "search/vehicle/CVehicleScreenLayout.h"

#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"

namespace {

using Control = platform::ControlTemplate;

const platform::ColorRef kCaptionColour = 0x663300;
const platform::ColorRef kValueColour = 0xFFFFFF;
const int kLabelHeight = 14;
const int kTitleHeight = 20;
const QSize kDesignSize(566, 372);

}  // namespace

// In the order the controls are stacked: the background at the bottom, the vehicle picture over
// the corner of the parts panel.
platform::DialogTemplate CVehicleScreenLayout::Template(const CVehicleScreenProfile& profile) {
    platform::DialogTemplate design;
    design.id = profile.nTemplateId;
    design.size = kDesignSize;
    // The three sort pictures and the profile symbol have fixed top left corners here, while their
    // sizes come from the profile.
    design.controls = {
        Control::Picture(1038, QRect(0, 0, 567, 372), 130),
        Control::Picture(1039, QRect(213, 6, 351, 41), 145),
        Control::Picture(1040, QRect(107, 48, 457, 132), 146),
        Control::Picture(kSortModelPicture, QRect(QPoint(176, 53), profile.szSortPictures[0])),
        Control::Picture(kSortEnginePicture, QRect(QPoint(317, 53), profile.szSortPictures[1])),
        Control::Picture(kSortYearPicture, QRect(QPoint(460, 53), profile.szSortPictures[2])),
        Control::Picture(1041, QRect(5, 178, 560, 153), 153),
        Control::Picture(1042, QRect(39, 205, 16, 15), 204),
        Control::Picture(1043, QRect(103, 204, 15, 13), 205),
        Control::Picture(1046, QRect(226, 207, 25, 11), 239),
        Control::Picture(1072, QRect(QPoint(280, 208), profile.szProfilePicture), 276),
        Control::Picture(1045, QRect(330, 206, 25, 15), 207),
        Control::Picture(1047, QRect(525, 206, 19, 15), 240),
        Control::List(kMakerList, profile.rcMakerList, true),
    };
    // This list, the country caption and its rescale item depend on the same test; changing one
    // alone would leave a caption without a list or a rescale item without a control.
    if (profile.HasCountryList()) design.controls.push_back(Control::List(kCountryList, QRect(463, 24, 56, 65), true));
    design.controls.push_back(Control::Picture(1005, QRect(6, 347, 61, 17), 139));
    design.controls.push_back(Control::Picture(1006, QRect(71, 343, 21, 25), 140));
    // Added last so that it lies over the parts panel 1041, which starts at the same corner (5,
    // 178). An id of 0 adds no control.
    if (profile.nVehiclePictureId != 0)
        design.controls.push_back(
            Control::Picture(profile.nVehiclePictureId, QRect(5, 178, 69, 29), profile.nVehicleBitmap));
    return design;
}

std::vector<CVehicleScreenLayout::Label> CVehicleScreenLayout::Labels(const CVehicleScreenProfile& profile) {
    using R = CScreenHelper;
    // A label's first field is more than a text id: the dialog's CreateLabels uses it to find the
    // labels whose text changes later, so these ids must stay distinct.
    std::vector<Label> labels = {
        {kMakerCaptionString, profile.rcMakerCaption, kCaptionColour, kLabelHeight, false, false, false},
    };
    if (profile.HasCountryList())
        labels.push_back(
            {kCountryCaptionString, R::Rect(696, 22, 800, 45), kCaptionColour, kLabelHeight, false, false, false});
    // A long model or engine is shortened with "..." and shown whole as the tooltip; the year
    // label is two lines high and wraps instead.
    const std::vector<Label> rest = {
        {kModelValue, profile.rcModelValue, kValueColour, kLabelHeight, true, false, true},
        {kEngineValue, R::Rect(380, 295, 650, 322), kValueColour, kLabelHeight, true, false, true},
        {kYearValue, R::Rect(730, 302, 830, 340), kValueColour, kLabelHeight, false, false, true},
        {CStringIds::kCodeCaption, R::Rect(240, 340, 310, 360), kCaptionColour, kLabelHeight, true, false, false},
        {2094, R::Rect(722, 330, 786, 362), kCaptionColour, kLabelHeight, false, true, false, true},
        {2037, R::Rect(307, 340, 368, 360), kCaptionColour, kLabelHeight, false, false, false},
        {profile.nTitleString, profile.rcTitle, kCaptionColour, kTitleHeight, false, false, false},
        {kOpenCartString, R::Rect(240, 541, 345, 560), kCaptionColour, kLabelHeight, false, true, false},
        {CStringIds::kKits, R::Rect(642, 340, 714, 360), kCaptionColour, kLabelHeight, false, false, false},
        {kAddToCartString, R::Rect(390, 541, 530, 560), kCaptionColour, kLabelHeight, true, true, false},
    };
    // The fixed labels are appended in a second step because the country caption, which not every
    // screen has, stands before them.
    labels.insert(labels.end(), rest.begin(), rest.end());
    return labels;
}

std::vector<CVehicleScreenLayout::Button> CVehicleScreenLayout::SortButtons(const CVehicleScreenProfile& profile) {
    // The order is model, engine, year, the column order of the vehicle grid. The dialog pairs the
    // entries with its button members by position, so a new order here would put a button's click
    // on the wrong column.
    return {
        {"IDB_ICONA_MODELLO", profile.nModelSortButton, kSortTooltipString},
        {"IDB_ICONA_MOTORE", kSortEngineButton, kSortTooltipString},
        {"IDB_ICONA_ANNO", kSortYearButton, kSortTooltipString},
    };
}

std::vector<CScrollDialog::RescaleItem> CVehicleScreenLayout::RescaleItems(const CVehicleScreenProfile& profile) {
    // Only controls that Template makes for this profile may be named here, so the country list
    // and the vehicle picture are added under the same conditions as there.
    std::vector<CScrollDialog::RescaleItem> items = {{kMakerList, true, QPoint()}};
    if (profile.HasCountryList()) items.push_back({kCountryList, true, QPoint()});
    // These pictures carry no offset of their own; the three panels and the vehicle picture below
    // each add a small shift.
    for (const int id : {1006, 1005, 1018, 1016, 1017, 1045, 1047, 1042, 1043, 1046, 1072})
        items.push_back({id, false, QPoint()});
    items.push_back({1041, false, QPoint(-2, 0)});
    items.push_back({1040, false, QPoint(-1, 4)});
    items.push_back({1039, false, QPoint(0, 2)});
    // The vehicle picture has the same offset as panel 1041, so the two keep their common left
    // edge.
    if (profile.nVehiclePictureId != 0) items.push_back({profile.nVehiclePictureId, false, QPoint(-2, 0)});
    return items;
}

// The right edge also limits how wide FillCountries lets the country list grow, so moving it
// changes both.
QRect CVehicleScreenLayout::VehicleGridRect() { return CScreenHelper::Rect(164, 107, 839, 278); }

QRect CVehicleScreenLayout::PartsGridRect() { return CScreenHelper::Rect(10, 362, 840, 515); }
