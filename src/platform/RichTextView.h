#pragma once
#include <QString>
#include <QTextEdit>

class QTextDocument;

namespace platform {

// A read-only rich text box with a border and a vertical scroll bar. Its text can be selected and
// copied, and the selection stays shown while another control has the focus; no caret blinks in it.
class RichTextView : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextView(QWidget* parent = nullptr);
    ~RichTextView() override;

    // The document shown, for a reader that fills it.
    QTextDocument& Document();
    // Scrolls back to the beginning, where a newly read document is to be read from.
    void ShowStart();
    QString PlainText() const;
    bool IsEmpty() const;
};

}  // namespace platform
