#include "platform/ComboBox.h"

#include "platform/ListEntryDelegate.h"
#include "platform/ListOrder.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setMaxVisibleItems(15);
    new ListEntryDelegate(this);
    // activated() comes only from the user's own choice; currentIndexChanged() would also come
    // from every fill and every selection made in code.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (m_onChange) m_onChange();
    });
}

ComboBox::~ComboBox() = default;

int ComboBox::AddString(const QString& text) {
    const int index = m_sorted ? SortedPosition(text) : count();
    const QSignalBlocker quiet(this);
    insertItem(index, text);
    return index;
}

void ComboBox::ResetContent() {
    const QSignalBlocker quiet(this);
    clear();
}

QString ComboBox::GetText(int index) const { return index >= 0 && index < count() ? itemText(index) : QString(); }

void ComboBox::SetCurSel(int index) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    // A narrow list shows the start of its entry, as the classic control does, not the end.
    if (QLineEdit* edit = lineEdit()) edit->setCursorPosition(0);
}

int ComboBox::FindString(int startAfter, const QString& prefix) const {
    return Find(startAfter, [&prefix](const QString& entry) { return entry.startsWith(prefix, Qt::CaseInsensitive); });
}

int ComboBox::FindStringExact(int startAfter, const QString& text) const {
    return Find(startAfter, [&text](const QString& entry) { return ListOrder::SameText(entry, text); });
}

int ComboBox::SelectString(int startAfter, const QString& prefix) {
    const int index = FindString(startAfter, prefix);
    if (index >= 0) SetCurSel(index);
    return index;
}

void ComboBox::GrowToEntries(int rightLimit) {
    const QSize placed = size();
    // The size hint of an adjusting list is what its longest entry needs, frame and arrow included.
    const SizeAdjustPolicy policy = sizeAdjustPolicy();
    setSizeAdjustPolicy(AdjustToContents);
    const int wanted = sizeHint().width();
    setSizeAdjustPolicy(policy);
    resize(std::max(placed.width(), std::min(wanted, rightLimit - x() + 1)), placed.height());
    if (QLineEdit* edit = lineEdit()) edit->setCursorPosition(0);
}

void ComboBox::showPopup() {
    if (m_onDropDown) m_onDropDown();
    QComboBox::showPopup();
    WidenPopup();
}

void ComboBox::WidenPopup() {
    QAbstractItemView* list = view();
    QWidget* popup = list->window();
    if (popup == window() || count() == 0) return;
    const int wanted = list->sizeHintForColumn(0) + popup->width() - list->viewport()->width();
    if (wanted <= popup->width()) return;
    QRect placed = popup->geometry();
    placed.setWidth(wanted);
    if (const QScreen* shown = popup->screen()) {
        const QRect room = shown->availableGeometry();
        if (placed.right() > room.right()) placed.moveRight(room.right());
        if (placed.left() < room.left()) placed.moveLeft(room.left());
    }
    popup->setGeometry(placed);
}

void ComboBox::SetRedraw(bool on) {
    setUpdatesEnabled(on);
    if (on) update();
}

int ComboBox::SortedPosition(const QString& text) const {
    return ListOrder::InsertPosition(
        count(), [this](int index) { return itemText(index); }, text);
}

int ComboBox::Find(int startAfter, const std::function<bool(const QString&)>& matches) const {
    const int entries = count();
    if (entries == 0) return -1;
    const int first = startAfter >= 0 && startAfter < entries ? startAfter + 1 : 0;
    for (int step = 0; step < entries; ++step) {
        const int index = (first + step) % entries;
        if (matches(itemText(index))) return index;
    }
    return -1;
}

}  // namespace platform
