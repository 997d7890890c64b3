#pragma once
#include <QString>
#include <QtGlobal>

#include "platform/ColorRef.h"
#include "platform/grid/GridTypes.h"

// One cell's settings for CGridCtrl::SetItem: the mask says which of the fields apply.
struct GV_ITEM {
    enum Mask : unsigned {
        GVIF_TEXT = 0x1,
        GVIF_IMAGE = 0x2,
        GVIF_PARAM = 0x4,
        GVIF_STATE = 0x8,
        GVIF_BKCLR = 0x10,
        GVIF_FGCLR = 0x20,
        GVIF_FORMAT = 0x40,
        GVIF_FONT = 0x80,
        GVIF_MARGIN = 0x100,
    };
    // Bits of nFormat: horizontal placement in the low two bits, vertical in the next two.
    enum Format : unsigned {
        DT_LEFT = 0x0,
        DT_CENTER = 0x1,
        DT_RIGHT = 0x2,
        DT_TOP = 0x0,
        DT_VCENTER = 0x4,
        DT_BOTTOM = 0x8,
    };

    int row = 0;
    int col = 0;
    unsigned mask = 0;
    unsigned nState = 0;  // platform::GridCellState bits
    unsigned nFormat = DT_LEFT | DT_VCENTER;
    int iImage = -1;
    platform::ColorRef crBkClr = 0xFFFFFF;
    platform::ColorRef crFgClr = 0x000000;
    qint64 lParam = 0;
    platform::GridFont lfFont;
    int nMargin = 0;
    QString strText;
};
