#pragma once
#include <QRect>
#include <memory>

#include "platform/ColorRef.h"

class CLinkLabel;
class CScreenHelper;

// Where a screen puts one of its labels and how the label looks.
struct CLabelPlace {
    int nId;  // the string id, or the control id of a value label
    QRect rect;
    platform::ColorRef crText;
    int nHeight;
    bool bEllipsis;
    bool bRightAlign;
    bool bValue;           // starts empty and shows a value: its font never steps down
    bool bMiddle = false;  // the text sits in the middle of the rectangle's height, not at its top

    // The label in the helper's window: the text of string nId, or nothing for a value label.
    std::unique_ptr<CLinkLabel> Create(CScreenHelper& helper) const;
};
