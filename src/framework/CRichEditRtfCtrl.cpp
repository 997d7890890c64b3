#include "framework/CRichEditRtfCtrl.h"

#include "platform/rtf/RtfReader.h"

CRichEditRtfCtrl::CRichEditRtfCtrl(QWidget* pParent) : platform::RichTextView(pParent) {}

CRichEditRtfCtrl::~CRichEditRtfCtrl() = default;

bool CRichEditRtfCtrl::StreamInRtf(const QString& path) { return platform::RtfReader::ReadFile(path, Document()); }
