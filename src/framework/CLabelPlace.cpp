/*
 * Builds a label from a stored placement, in the order flags, creation, alignment.
 */
#include "framework/CLabelPlace.h"

#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"

std::unique_ptr<CLinkLabel> CLabelPlace::Create(CScreenHelper& helper) const {
    auto label = std::make_unique<CLinkLabel>();
    label->m_bAutoEllipsis = bEllipsis;
    label->SetShowsValue(bValue);
    // A null text makes CreateLabel load string nId; a value label passes a non-null one.
    helper.CreateLabel(nId, label.get(), rect, crText, nHeight, bValue ? QStringLiteral("") : QString());
    if (bRightAlign) label->SetRightAlign();
    if (bMiddle) label->SetMiddleAligned(true);
    return label;
}
