#pragma once
#include <QString>
#include <QTextEdit>

class QTextDocument;

namespace platform {

// A read-only rich text box with a border and a vertical scroll bar. Its text can be selected and
// copied, and the selection stays shown while another control has the focus.
class RichTextView : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextView(QWidget* parent = nullptr);
    ~RichTextView() override;

    // The document shown, for a reader that fills it.
    QTextDocument& Document();
    QString PlainText() const;
    bool IsEmpty() const;
};

}  // namespace platform
