#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "framework/CScrollDialog.h"
#include "platform/DialogTemplate.h"
#include "search/common/CApplicationsGrid.h"
#include "search/queries/CCodeQueries.h"

class CCodeScreenExtras;
class CCodeSearchDlg;

// What sets one screen searching by code, cross reference or EAN apart from the others; the
// frame (CCodeSearchDlg) does everything else. Label rectangles are client pixels (QRect corners
// from CScreenHelper::Rect), template rectangles dialog units.
struct CCodeScreenProfile {
    // Which references of [Corrispondenza Tutta] a maker list offers.
    using References = CCodeQueries::References;
    // A value of the shown part beside its code.
    using Value = CCodeQueries::Value;

    // One radio button of modes 0 and 2: a part type with its caption.
    struct TypeChoice {
        QString strType;
        int nCaption;
        QRect rcCaption;
    };
    // One radio button of mode 1: a kind of reference with its caption.
    struct ReferenceChoice {
        References references;
        int nCaption;
        QRect rcCaption;
    };
    struct ValueLabel {
        Value value;
        int nId;  // control id of the label
        QRect rect;
        bool bEllipsis;
        int nHeaderString;  // the caption of its printed header line
    };

    int nTemplateId;  // the dialog id, also the next-screen value that opens the screen
    int nTitleString;
    QRect rcTitle;
    // Every part type of the screen; a code of another type is never shown here.
    QStringList partTypes;
    // Modes 0 and 2: one radio button per type, the first checked at the start; none when the
    // screen has one type.
    std::vector<TypeChoice> typeChoices;
    // Mode 1: one radio button per kind of reference; none when one maker list offers all.
    std::vector<ReferenceChoice> referenceChoices;
    int nCodeList;      // the list of codes, barcodes or references
    int nBeltSizeList;  // mode 0: the list of one type kept in belt-size order over nCodeList; 0 none
    QString strBeltSizeType;
    QRect rcCodeList;   // dialog units, also of the belt-size list and, higher up, the maker list
    int nValueStrip;    // bitmap of the dark strip behind the values
    bool bSizeSymbols;  // the profile and size symbols on the strip
    QRect rcCodeCaption;
    bool bCodeCaptionEllipsis;
    int nCodeValueId;
    QRect rcCodeValue;
    std::vector<ValueLabel> values;  // in the order of the printed header lines
    // Mode 2: the applications of every row carrying the chosen barcode rather than of the code.
    bool bEanApplicationsByBarcode;
    QString strOeColumn;  // the column of Componente saying whether OE references exist
    int nCrossReferenceOwnerKind;
    // The drawing button with its caption, the drawing window's owner kind.
    bool bDrawing;
    int nDrawingOwnerKind;
    QRect rcDrawingCaption;
    int nSortArrowTop;  // dialog units: the row of the four sort arrows
    QSize szSortArrow;
    CApplicationsGrid::Profile applications;

    // --- Where the kit screens differ; the defaults are the part screens'.
    // The table that lists the screen's codes: the columns of the code, of its kind (the type
    // choices and part types) and of its barcode.
    using CodeTable = CCodeQueries::CodeTable;
    CodeTable codeTable;
    // The [Tipo Componente] of the screen's cross references; empty: the part types.
    QStringList referenceTypes;
    // A reference stands for a code only when the code table lists it (its own kinds).
    bool bReferenceInCodeTable = false;
    // The column of Componente that names the code in an application and in the OE flag's rows;
    // without an OE column the screen never has OE references to show.
    QString strApplicationColumn = QStringLiteral("[Codice Zelvo]");
    // Mode 1's own title; 0 keeps the title of the other modes.
    int nReferenceTitleString = 0;
    QRect rcReferenceTitle;
    // Template controls of the frame whose ids or places differ (dialog units).
    int nListPanel = 1039;
    std::array<int, 3> radioIds = {1040, 1035, 1031};
    std::array<QRect, 3> radioRects = {QRect(224, 11, 11, 8), QRect(224, 22, 11, 10), QRect(224, 33, 11, 9)};
    int nGridPanel = 1052;
    int nGridPanelBitmap = 211;
    QRect rcGridPanel = QRect(106, 83, 458, 257);
    // The screen's own template controls, stacked over the frame's panels, and how they move at
    // another resolution.
    std::vector<platform::ControlTemplate> extraControls;
    std::vector<CScrollDialog::RescaleItem> extraRescaleItems;
    // What the screen shows beside the frame's controls; none when empty.
    std::function<std::unique_ptr<CCodeScreenExtras>(CCodeSearchDlg&)> makeExtras;

    bool HasTypeChoices() const { return !typeChoices.empty(); }
    bool HasReferenceChoices() const { return !referenceChoices.empty(); }
    bool HasOe() const { return !strOeColumn.isEmpty(); }
};
