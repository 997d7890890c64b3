#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "search/parts/CApplicationsGrid.h"

// What sets one screen searching by code, cross reference or EAN apart from the others; the
// frame (CCodeSearchDlg) does everything else. Label rectangles are client pixels (QRect corners
// from CScreenHelper::Rect), template rectangles dialog units.
struct CCodeScreenProfile {
    // Which references of [Corrispondenza Tutta] a maker list offers.
    enum class References { Competitor, OriginalEquipment, Every };
    // A value of the shown part beside its code.
    enum class Value { Barcode, Profile, Size };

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
    int nCodeList;        // the list of codes, barcodes or references
    int nBeltSizeList;    // mode 0: the list of one type kept in belt-size order over nCodeList; 0 none
    QString strBeltSizeType;
    QRect rcCodeList;     // dialog units, also of the belt-size list and, higher up, the maker list
    int nValueStrip;      // bitmap of the dark strip behind the values
    bool bSizeSymbols;    // the profile and size symbols on the strip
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

    bool HasTypeChoices() const { return !typeChoices.empty(); }
    bool HasReferenceChoices() const { return !referenceChoices.empty(); }
};
