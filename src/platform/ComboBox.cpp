#include "platform/ComboBox.h"

#include "platform/ListEntryDelegate.h"
#include "platform/ListOrder.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScreen>
#include <QtMath>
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

namespace {

// Enough to hold the widest entry whatever kerning does to the estimates.
constexpr size_t kWidestKept = 16;
// Latin, Greek and Cyrillic: the characters of the catalogue's languages, whose advances are kept.
constexpr char16_t kKeptAdvances = 0x500;

}  // namespace

int ComboBox::AddString(const QString& text) {
    const int index = m_sorted ? SortedPosition(text) : count();
    const QSignalBlocker quiet(this);
    insertItem(index, text);
    NoteWidest(text);
    return index;
}

void ComboBox::AddStrings(const QStringList& texts) {
    if (texts.isEmpty()) return;
    // Entries already there keep their place before equal new ones: only an empty list is
    // sorted in one go.
    if (m_sorted && count() > 0) {
        for (const QString& text : texts) AddString(text);
        return;
    }
    const QSignalBlocker quiet(this);
    if (!m_sorted) {
        insertItems(count(), texts);
    } else {
        const QStringList sorted = ListOrder::Sorted(texts);
        insertItems(0, sorted);
        // The first entry added became the current one and stays it, wherever it sorts.
        setCurrentIndex(static_cast<int>(
            std::lower_bound(sorted.begin(), sorted.end(), texts.front(), ListOrder::SortsBefore) - sorted.begin()));
    }
    for (const QString& text : texts) NoteWidest(text);
}

void ComboBox::ResetContent() {
    const QSignalBlocker quiet(this);
    clear();
    m_widest.clear();
    m_widestEstimates.clear();
}

QString ComboBox::GetText(int index) const { return index >= 0 && index < count() ? itemText(index) : QString(); }

void ComboBox::SetCurSel(int index) {
    const QSignalBlocker quiet(this);
    // An index out of range clears the selection instead of being ignored.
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
    // When nothing matches, the present selection stays.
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
    // The limit is the last pixel the list may cover. At x 200 with a limit of 339 there is room
    // for 140, so a list 100 wide that wants 180 becomes 140; it never gets narrower than it was.
    resize(std::max(placed.width(), std::min(wanted, rightLimit - x() + 1)), placed.height());
    if (QLineEdit* edit = lineEdit()) edit->setCursorPosition(0);
}

void ComboBox::showPopup() {
    // Runs before the popup opens, so entries the handler adds are counted when the popup is laid
    // out.
    if (m_onDropDown) m_onDropDown();
    QComboBox::showPopup();
    WidenPopup();
}

void ComboBox::WidenPopup() {
    QAbstractItemView* list = view();
    QWidget* popup = list->window();
    if (popup == window() || count() == 0) return;
    const int wanted = WidestEntryWidth() + popup->width() - list->viewport()->width();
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

void ComboBox::NoteWidest(const QString& text) {
    const int estimate = EstimatedWidth(text);
    if (m_widest.size() < static_cast<qsizetype>(kWidestKept)) {
        m_widest.append(text);
        m_widestEstimates.push_back(estimate);
        return;
    }
    const auto narrowest = std::min_element(m_widestEstimates.begin(), m_widestEstimates.end());
    if (estimate <= *narrowest) return;
    *narrowest = estimate;
    m_widest[narrowest - m_widestEstimates.begin()] = text;
}

int ComboBox::EstimatedWidth(const QString& text) {
    if (m_charAdvances.empty()) m_charAdvances.assign(kKeptAdvances, -1);
    int width = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        int advance = unit < kKeptAdvances ? m_charAdvances[unit] : -1;
        if (advance < 0) {
            // Measured once per character met; the font metrics are made only then.
            advance = fontMetrics().horizontalAdvance(c);
            if (unit < kKeptAdvances) m_charAdvances[unit] = advance;
        }
        width += advance;
    }
    return width;
}

// What the view's delegate needs for the widest of them: its margins measured on the first
// entry, the text on each kept one, rounded up as the delegate lays text out.
int ComboBox::WidestEntryWidth() const {
    const QAbstractItemView* list = view();
    const QFontMetricsF metrics(list->font());
    const auto textWidth = [&metrics](const QString& text) { return qCeil(metrics.horizontalAdvance(text)); };
    const QModelIndex first = model()->index(0, modelColumn(), rootModelIndex());
    const int margins = list->sizeHintForIndex(first).width() - textWidth(itemText(0));
    int widest = 0;
    for (const QString& text : m_widest) widest = std::max(widest, textWidth(text));
    return widest + margins;
}

int ComboBox::Find(int startAfter, const std::function<bool(const QString&)>& matches) const {
    const int entries = count();
    if (entries == 0) return -1;
    // The search wraps and tests the starting entry last: with 5 entries and a start after 3 the
    // order is 4, 0, 1, 2, 3. A start outside the list begins at 0.
    const int first = startAfter >= 0 && startAfter < entries ? startAfter + 1 : 0;
    for (int step = 0; step < entries; ++step) {
        const int index = (first + step) % entries;
        if (matches(itemText(index))) return index;
    }
    return -1;
}

}  // namespace platform
