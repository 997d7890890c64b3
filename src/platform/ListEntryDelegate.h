#pragma once
#include <QItemDelegate>

class QComboBox;

namespace platform {

// Draws a drop-down list's entries, in the open list and in the closed box's edit field, each in
// the largest font up to the list's own that holds it whole (as captions step theirs down); an
// entry that no size holds is cut short at the list's size. The fit is decided when an entry is
// drawn, so filling a list measures nothing and an entry that fits costs one measure.
class ListEntryDelegate : public QItemDelegate {
    Q_OBJECT

public:
    // Becomes the list's delegate and watches its edit field, which the list may make later.
    explicit ListEntryDelegate(QComboBox* list);
    ~ListEntryDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The font an entry is drawn in within `width` pixels of text room.
    static QFont EntryFont(const QString& text, const QFont& font, int width);
    // The room for text in the closed box: its edit field less the field's inner margins.
    int EditTextRoom() const;

private:
    void FitEditFont();

    QComboBox* m_list;
};

}  // namespace platform
