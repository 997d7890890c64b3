#include "platform/ListEntryDelegate.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

#include "platform/FontFit.h"

namespace platform {

namespace {

// The space a line edit keeps between its edge and its text, on either side.
constexpr int kEditTextMargin = 2;

}  // namespace

ListEntryDelegate::ListEntryDelegate(QComboBox* list) : QItemDelegate(list), m_list(list) {
    list->setItemDelegate(this);
    list->installEventFilter(this);
    if (QLineEdit* edit = list->lineEdit()) edit->installEventFilter(this);
}

ListEntryDelegate::~ListEntryDelegate() = default;

QFont ListEntryDelegate::EntryFont(const QString& text, const QFont& font, int width) {
    return FontFit::SingleLine(font, text, width).value_or(font);
}

int ListEntryDelegate::EditTextRoom() const {
    const QLineEdit* edit = m_list->lineEdit();
    if (!edit) return 0;
    const QMargins margins = edit->textMargins();
    return edit->width() - 2 * kEditTextMargin - margins.left() - margins.right();
}

void ListEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem fitted = option;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The item delegate keeps a focus-frame margin and one pixel on either side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    fitted.font = EntryFont(index.data(Qt::DisplayRole).toString(), option.font, option.rect.width() - 2 * margin);
    QItemDelegate::paint(painter, fitted, index);
}

bool ListEntryDelegate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Paint && type != QEvent::ChildPolished) return false;
    QLineEdit* edit = m_list->lineEdit();
    if (!edit) return false;
    // A list made editable later gets its field then; the field is polished before it is drawn.
    if (watched == m_list && type == QEvent::ChildPolished && static_cast<QChildEvent*>(event)->child() == edit)
        edit->installEventFilter(this);
    if (watched == edit && type == QEvent::Paint) FitEditFont();
    // Not the item delegate's own filter: that one is for in-place editors and would take the
    // list's Enter, Escape and Tab.
    return false;
}

void ListEntryDelegate::FitEditFont() {
    QLineEdit* edit = m_list->lineEdit();
    const QFont font = EntryFont(edit->text(), m_list->font(), EditTextRoom());
    if (edit->font() != font) edit->setFont(font);
}

}  // namespace platform
