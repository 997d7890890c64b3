/*
 * Lets the RTF reader fill the view's own document, then shows its start; a failed read leaves the
 * view position alone.
 */
#include "framework/CRichEditRtfCtrl.h"

#include "platform/rtf/RtfReader.h"

CRichEditRtfCtrl::CRichEditRtfCtrl(QWidget* pParent) : platform::RichTextView(pParent) {}

CRichEditRtfCtrl::~CRichEditRtfCtrl() = default;

bool CRichEditRtfCtrl::StreamInRtf(const QString& path) {
    if (!platform::RtfReader::ReadFile(path, Document())) return false;
    ShowStart();
    return true;
}
