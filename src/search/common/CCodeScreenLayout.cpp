/*
 * Turns a screen profile into the tables a dialog is built from: a template, the labels of one
 * search mode and the controls to move at another resolution. It keeps no state, so a result
 * depends on the arguments alone. The template takes no mode and holds the controls of all three,
 * which leaves the dialog to hide what its mode doesn't use; the labels are already chosen by
 * mode. The rescale list repeats the template's conditions, and the two must change together, or
 * it would name controls that were never made.
 */
#include "search/common/CCodeScreenLayout.h"

#include "framework/CScreenHelper.h"
#include "search/common/CApplicationsGrid.h"

namespace {

using platform::ControlKind;
using Control = platform::ControlTemplate;
using Grid = CApplicationsGrid;

const platform::ColorRef kCaptionColour = 0x663300;
const platform::ColorRef kOnDarkColour = 0xFFFFFF;
const platform::ColorRef kValueColour = 0x00FFFF;
const int kCaptionHeight = 14;
const int kValueHeight = 16;
const int kTitleHeight = 20;
const QSize kDesignSize(566, 372);
const int kMakerListTop = 10;
// Left edges in dialog units, read with the same index as kArrowIds: entry 1 puts the year arrow
// at 354. A column moved in one array has to move in the other.
const int kArrowLeft[Grid::kSortColumns] = {258, 354, 430, 502};
const int kArrowIds[Grid::kSortColumns] = {Grid::kModelArrow, Grid::kYearArrow, Grid::kFunctionArrow, Grid::kNoteArrow};

}  // namespace

int CCodeScreenLayout::RadioCount(const CCodeScreenProfile& profile, int nMode) {
    return static_cast<int>(nMode == kByReference ? profile.referenceChoices.size() : profile.typeChoices.size());
}

// In the order the controls are stacked: the background at the bottom.
platform::DialogTemplate CCodeScreenLayout::Template(const CCodeScreenProfile& profile) {
    platform::DialogTemplate design;
    design.id = profile.nTemplateId;
    design.size = kDesignSize;
    design.controls = {
        Control::Picture(kBackground, QRect(QPoint(0, 0), kDesignSize), 130),
        Control::Picture(profile.nListPanel, QRect(213, 6, 351, 41), 145),
    };
    // The larger count wins because one template serves all modes: with two part types and three
    // kinds of reference, three buttons are made and modes 0 and 2 hide the third. The limit of 3
    // is the size of radioIds and radioRects, which a fourth choice would overrun.
    const std::size_t radios = std::max(profile.typeChoices.size(), profile.referenceChoices.size());
    for (std::size_t i = 0; i < radios && i < 3; ++i)
        design.controls.push_back(Control::Make(profile.radioIds[i], ControlKind::RadioButton, profile.radioRects[i]));
    // moveTop shifts the copy without changing its height, so the maker list keeps the size and
    // left edge of the code list.
    QRect makerList = profile.rcCodeList;
    makerList.moveTop(kMakerListTop);
    design.controls.push_back(Control::List(kMakerList, makerList, true));
    design.controls.push_back(Control::List(profile.nCodeList, profile.rcCodeList, true));
    // Shares the code list's rectangle; the dialog's ShowCodeCombo keeps just one of the two
    // visible.
    if (profile.nBeltSizeList != 0)
        design.controls.push_back(Control::List(profile.nBeltSizeList, profile.rcCodeList, false));
    design.controls.push_back(Control::Picture(kValueStrip, QRect(106, 53, 458, 25), profile.nValueStrip));
    if (profile.bSizeSymbols) {
        design.controls.push_back(Control::Picture(kProfileSymbol, QRect(201, 58, 26, 15), 275));
        design.controls.push_back(Control::Picture(kSizeSymbol, QRect(281, 57, 26, 15), 273));
    }
    design.controls.push_back(Control::Picture(profile.nGridPanel, profile.rcGridPanel, profile.nGridPanelBitmap));
    // Added before the arrows, which therefore stay on top of the screen's own controls.
    design.controls.insert(design.controls.end(), profile.extraControls.begin(), profile.extraControls.end());
    for (int i = 0; i < Grid::kSortColumns; ++i)
        design.controls.push_back(
            Control::Picture(kArrowIds[i], QRect(QPoint(kArrowLeft[i], profile.nSortArrowTop), profile.szSortArrow)));
    design.controls.push_back(Control::Picture(1006, QRect(71, 343, 21, 25), 140));
    design.controls.push_back(Control::Picture(1005, QRect(6, 347, 61, 17), 139));
    return design;
}

std::vector<CCodeScreenLayout::Label> CCodeScreenLayout::Labels(const CCodeScreenProfile& profile, int nMode) {
    using R = CScreenHelper;
    std::vector<Label> labels = {
        {profile.nTitleString, profile.rcTitle, kCaptionColour, kTitleHeight, false, false, false},
    };
    // Overwrites the first entry, so the title has to stay at the front of the list when labels
    // are added.
    if (nMode == kByReference && profile.nReferenceTitleString != 0)
        labels.front() = {
            profile.nReferenceTitleString, profile.rcReferenceTitle, kCaptionColour, kTitleHeight, false, false, false};
    // Mode 1 shows a maker list above the code list and captions both; the other modes have one
    // list and one caption.
    if (nMode == kByReference) {
        for (const CCodeScreenProfile::ReferenceChoice& choice : profile.referenceChoices)
            labels.push_back({choice.nCaption, choice.rcCaption, kCaptionColour, kCaptionHeight, false, false, false});
        labels.push_back(
            {kMakerCaptionString, R::Rect(535, 21, 673, 43), kCaptionColour, kCaptionHeight, true, true, false});
        labels.push_back({kCodeString, R::Rect(535, 50, 673, 73), kCaptionColour, kCaptionHeight, true, true, false});
    } else {
        for (const CCodeScreenProfile::TypeChoice& choice : profile.typeChoices)
            labels.push_back({choice.nCaption, choice.rcCaption, kCaptionColour, kCaptionHeight, true, false, false});
        labels.push_back({kCodeString, R::Rect(680, 26, 770, 48), kCaptionColour, kCaptionHeight, false, false, false});
    }
    // The same string id as the caption beside the list, so an id by itself doesn't identify a
    // label.
    labels.push_back(
        {kCodeString, profile.rcCodeCaption, kOnDarkColour, kCaptionHeight, profile.bCodeCaptionEllipsis, true, false});
    // The closing true marks a value label. The dialog's CreateLabels finds this one again by that
    // mark, its id and its rectangle, so both places must use the same profile fields.
    labels.push_back({profile.nCodeValueId, profile.rcCodeValue, kValueColour, kValueHeight, false, false, true});
    for (const CCodeScreenProfile::ValueLabel& value : profile.values)
        labels.push_back({value.nId, value.rect, kValueColour, kValueHeight, value.bEllipsis, false, true});
    labels.push_back({kOeString, R::Rect(760, 96, 790, 116), kOnDarkColour, kCaptionHeight, false, false, false});
    if (profile.bDrawing)
        labels.push_back({kDrawingString, profile.rcDrawingCaption, kOnDarkColour, kCaptionHeight, true, false, false});
    labels.push_back(
        {kOpenCartString, R::Rect(240, 541, 345, 560), kCaptionColour, kCaptionHeight, false, true, false});
    labels.push_back(
        {kAddToCartString, R::Rect(390, 541, 530, 560), kCaptionColour, kCaptionHeight, true, true, false});
    return labels;
}

std::vector<CScrollDialog::RescaleItem> CCodeScreenLayout::RescaleItems(const CCodeScreenProfile& profile) {
    std::vector<CScrollDialog::RescaleItem> items = {{profile.nCodeList, true, QPoint()}};
    if (profile.nBeltSizeList != 0) items.push_back({profile.nBeltSizeList, true, QPoint()});
    items.push_back({kMakerList, true, QPoint()});
    const std::size_t radios = std::max(profile.typeChoices.size(), profile.referenceChoices.size());
    for (std::size_t i = 0; i < radios && i < 3; ++i) items.push_back({profile.radioIds[i], true, QPoint(0, 2)});
    std::vector<int> kept = {1006, 1005};
    if (profile.bSizeSymbols) kept.insert(kept.end(), {kSizeSymbol, kProfileSymbol});
    kept.insert(kept.end(), {Grid::kYearArrow, Grid::kModelArrow, Grid::kFunctionArrow, Grid::kNoteArrow});
    for (const int id : kept) items.push_back({id, false, QPoint()});
    items.push_back({profile.nGridPanel, false, QPoint(-3, 4)});
    items.push_back({profile.nListPanel, false, QPoint(0, 2)});
    items.push_back({kValueStrip, false, QPoint(0, 2)});
    items.insert(items.end(), profile.extraRescaleItems.begin(), profile.extraRescaleItems.end());
    return items;
}
