/*
 * Supplies the fixed layout of the belts-by-dimension screen as tables of ids, positions and
 * colours. Template rectangles are in dialog units and label rectangles in client pixels, so
 * numbers cannot be carried from one to the other. Each function builds a fresh value and keeps no
 * state. The belt type, 0 to 2, is the index shared by the radio buttons' ids, their rectangles
 * and the caption pairs.
 */
#include "search/parts/CDimensionScreenLayout.h"

#include "framework/CScreenHelper.h"
#include "search/common/CApplicationsGrid.h"

namespace {

using platform::ControlKind;
using Control = platform::ControlTemplate;
using Grid = CApplicationsGrid;
using Layout = CDimensionScreenLayout;

const platform::ColorRef kCaptionColour = 0x663300;
const platform::ColorRef kRadioCaptionColour = 0x6B3300;
const platform::ColorRef kOnDarkColour = 0xFFFFFF;
const platform::ColorRef kValueColour = 0x00FFFF;
const int kCaptionHeight = 14;
const int kValueHeight = 16;
const int kTitleHeight = 20;
const QSize kDesignSize(566, 372);
const QRect kRadioRects[Layout::kBeltTypes] = {QRect(225, 12, 11, 8), QRect(225, 22, 11, 10), QRect(225, 33, 11, 10)};
// Runs parallel to kArrowIds: position 0 places the model arrow at 258, position 1 the year arrow
// at 354. A change of order in one table needs the same change in the other.
const int kArrowLeft[Grid::kSortColumns] = {258, 354, 430, 502};
const int kArrowIds[Grid::kSortColumns] = {Grid::kModelArrow, Grid::kYearArrow, Grid::kFunctionArrow,
                                           Grid::kDimensionNoteArrow};
const int kArrowTop = 87;
const QSize kArrowSize(15, 13);
// Indexed by belt type. The pair of type 0 equals kFirstCaption and kSecondCaption, the ids under
// which the two labels are made, so the captions are right for type 0 before anything rewrites
// them.
const Layout::Captions kCaptions[Layout::kBeltTypes] = {{2041, 2042}, {2048, 2047}, {2046, 2047}};

}  // namespace

// The position is the belt type, and the screen stores its radio buttons by it. The ids follow no
// regular step, so a type cannot be computed from an id.
const int CDimensionScreenLayout::kRadioIds[kBeltTypes] = {1040, 1035, 1031};

CDimensionScreenLayout::Captions CDimensionScreenLayout::CaptionsOf(int nBeltType) {
    // A type outside 0 to 2 falls back to type 0: both -1 and 3 give {2041, 2042}.
    return kCaptions[nBeltType >= 0 && nBeltType < kBeltTypes ? nBeltType : 0];
}

// In the order the controls are stacked: the background at the bottom.
platform::DialogTemplate CDimensionScreenLayout::Template() {
    platform::DialogTemplate design;
    design.id = kTemplateId;
    design.size = kDesignSize;
    design.controls = {
        Control::Picture(0, QRect(QPoint(0, 0), kDesignSize), 130),
        Control::Picture(kListPanel, QRect(213, 6, 351, 41), 145),
    };
    for (int i = 0; i < kBeltTypes; ++i)
        design.controls.push_back(Control::Make(kRadioIds[i], ControlKind::RadioButton, kRadioRects[i]));
    design.controls.push_back(Control::List(kFirstList, QRect(404, 11, 35, 80), true));
    design.controls.push_back(Control::List(kSecondList, QRect(404, 28, 35, 80), true));
    design.controls.push_back(Control::List(kCodeList, QRect(442, 28, 53, 80), true));
    design.controls.push_back(Control::List(kProfileList, QRect(498, 28, 57, 80), true));
    // The strip goes in before its two symbols because they lie within it: it covers 53 to 78
    // vertically and they start at 58 and 57. Added later, it would be stacked over them.
    design.controls.push_back(Control::Picture(kValueStrip, QRect(106, 53, 458, 25), 274));
    design.controls.push_back(Control::Picture(kProfileSymbol, QRect(201, 58, 26, 15), 275));
    design.controls.push_back(Control::Picture(kSizeSymbol, QRect(281, 57, 26, 15), 273));
    design.controls.push_back(Control::Picture(kGridPanel, QRect(106, 83, 458, 257), 211));
    // The arrows lie inside the grid panel, which spans 83 to 340 while they start at 87, so they
    // have to follow it.
    for (int i = 0; i < Grid::kSortColumns; ++i)
        design.controls.push_back(Control::Picture(kArrowIds[i], QRect(QPoint(kArrowLeft[i], kArrowTop), kArrowSize)));
    design.controls.push_back(Control::Picture(1006, QRect(71, 343, 21, 25), 140));
    design.controls.push_back(Control::Picture(1005, QRect(6, 347, 61, 17), 139));
    return design;
}

std::vector<CDimensionScreenLayout::Label> CDimensionScreenLayout::Labels() {
    using R = CScreenHelper;
    // The order matters for kProfileString, which appears twice: the screen keeps the later label
    // as the profile value, so the entry in the dark strip must stay after the list's caption. The
    // title must stay first, because the screen compares positions with the front entry.
    return {
        {kTitleString, R::Rect(455, 20, 542, 85), kCaptionColour, kTitleHeight, false, false, false},
        {kFirstCaption, R::Rect(545, 21, 600, 70), kCaptionColour, kCaptionHeight, true, true, false},
        {kSecondCaption, R::Rect(520, 50, 600, 90), kCaptionColour, kCaptionHeight, false, true, false},
        {2043, R::Rect(360, 17, 455, 40), kCaptionColour, kCaptionHeight, true, false, false},
        {2044, R::Rect(360, 35, 448, 52), kRadioCaptionColour, kCaptionHeight, true, false, false},
        {2045, R::Rect(360, 54, 550, 69), kRadioCaptionColour, kCaptionHeight, true, false, false},
        {kProfileString, R::Rect(749, 21, 850, 45), kCaptionColour, kCaptionHeight, false, false, false},
        {kCodeString, R::Rect(165, 98, 218, 115), kOnDarkColour, kCaptionHeight, true, true, false},
        {kCodeValue, R::Rect(220, 96, 360, 115), kValueColour, kValueHeight, false, false, true},
        {kBarcodeValue, R::Rect(620, 96, 790, 115), kValueColour, kValueHeight, false, false, true},
        {kProfileString, R::Rect(348, 96, 450, 115), kValueColour, kValueHeight, false, false, false},
        {kSizeValue, R::Rect(470, 96, 582, 115), kValueColour, kValueHeight, true, false, true},
        {kCodeString, R::Rect(666, 21, 740, 45), kCaptionColour, kCaptionHeight, true, false, false},
        {kOeString, R::Rect(760, 96, 790, 116), kOnDarkColour, kCaptionHeight, false, false, false},
        {2067, R::Rect(240, 541, 345, 560), kCaptionColour, kCaptionHeight, false, true, false},
        {2070, R::Rect(390, 541, 530, 560), kCaptionColour, kCaptionHeight, true, true, false},
    };
}

// The lists and radio buttons are moved and sized, the pictures only moved.
std::vector<CScrollDialog::RescaleItem> CDimensionScreenLayout::RescaleItems() {
    std::vector<CScrollDialog::RescaleItem> items;
    // The casts give every element the type int. A braced list in a range-based for needs a single
    // element type, and enumerators mixed with ints would not compile.
    for (const int id : {int(kCodeList), int(kProfileList), int(kFirstList), int(kSecondList), kRadioIds[1],
                         kRadioIds[2], kRadioIds[0]})
        items.push_back({id, true, QPoint()});
    // The background picture, whose id is 0, is not in either list, so a new template picture
    // moves only if its id is added here.
    for (const int id : {1006, 1005, int(kSizeSymbol), int(kProfileSymbol), int(Grid::kYearArrow),
                         int(Grid::kModelArrow), int(Grid::kFunctionArrow), int(Grid::kDimensionNoteArrow),
                         int(kGridPanel), int(kListPanel), int(kValueStrip)})
        items.push_back({id, false, QPoint()});
    return items;
}
