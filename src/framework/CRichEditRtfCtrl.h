#pragma once
#include <QString>

#include "platform/RichTextView.h"

// The help window's read-only text box, which takes a whole RTF document.
class CRichEditRtfCtrl : public platform::RichTextView {
    Q_OBJECT

public:
    explicit CRichEditRtfCtrl(QWidget* pParent = nullptr);
    ~CRichEditRtfCtrl() override;

    // Replaces the content by the RTF document in the file; false, the content untouched,
    // when the file cannot be read.
    bool StreamInRtf(const QString& path);
};
