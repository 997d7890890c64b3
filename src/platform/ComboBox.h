#pragma once
#include <QComboBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {

// The drop-down list of the screens with the classic behaviour: entries kept in case-insensitive
// order when the list is sorted, searches by case-insensitive prefix or whole text that start
// after a given entry and wrap round, and a change notification only when the user picks an
// entry (a mouse choice, an arrow key, the wheel), never for filling or selecting in code.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    using ChangeHandler = std::function<void()>;

    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

    // Sorted lists insert each new entry after the entries that do not sort after it.
    void SetSorted(bool sorted) { m_sorted = sorted; }
    bool IsSorted() const { return m_sorted; }

    // Adds an entry (in its sorted place when the list is sorted); returns its index.
    int AddString(const QString& text);
    // Adds the entries as AddString one by one would, in one insertion: a sorted list sorts them
    // once instead of searching for every entry's place.
    void AddStrings(const QStringList& texts);
    // Removes every entry; nothing is selected afterwards.
    void ResetContent();
    int GetCount() const { return count(); }
    // The entry's text; empty for an index outside the list.
    QString GetText(int index) const;
    // The selected entry, or -1.
    int GetCurSel() const { return currentIndex(); }
    // Selects an entry (-1 or an index outside the list: none) without notifying.
    void SetCurSel(int index);

    // The first entry after `startAfter` (-1: from the top), wrapping round, whose text begins
    // with `prefix` (case ignored), or -1. An empty prefix matches every entry.
    int FindString(int startAfter, const QString& prefix) const;
    // The same for an entry whose whole text equals `text` (case ignored).
    int FindStringExact(int startAfter, const QString& text) const;
    // Selects what FindString finds, without notifying; returns the index or -1 (then the
    // selection stays as it was).
    int SelectString(int startAfter, const QString& prefix);

    // Switches painting off while a list is refilled; switching it on repaints.
    void SetRedraw(bool on);

    // Called after the user changed the selection.
    void SetSelectionChangeHandler(ChangeHandler handler) { m_onChange = std::move(handler); }
    // Called when the list is about to drop down, before it shows its entries, so it may refill
    // itself first.
    void SetDropDownHandler(ChangeHandler handler) { m_onDropDown = std::move(handler); }

    // Widens the closed list so that its longest entry shows whole, its right edge at most at
    // `rightLimit` (a parent x, included); it never becomes narrower.
    void GrowToEntries(int rightLimit);

    void showPopup() override;

private:
    // The open list is as wide as its longest entry, kept on the screen.
    void WidenPopup();
    int SortedPosition(const QString& text) const;
    // Keeps the entries that look widest by the sum of their characters' advances, the ones the
    // popup's width is measured on.
    void NoteWidest(const QString& text);
    int EstimatedWidth(const QString& text);
    int WidestEntryWidth() const;
    int Find(int startAfter, const std::function<bool(const QString&)>& matches) const;

    ChangeHandler m_onChange;
    ChangeHandler m_onDropDown;
    bool m_sorted = false;
    // The widest entries by estimate, a handful, with their estimates: measuring every entry of a
    // list of thousands each time it drops down would keep the user waiting.
    QStringList m_widest;
    std::vector<int> m_widestEstimates;
    // The advances of the characters met so far, in the list's font.
    std::vector<int> m_charAdvances;
};

}  // namespace platform
