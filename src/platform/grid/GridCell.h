#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace platform {

// One cell of the grid. Colours left invalid and an unset font fall back to the grid's defaults,
// so that a change of the defaults reaches every cell that never had its own.
struct GridCell {
    QString text;
    int image = -1;  // index into the grid's image list; -1 for none
    unsigned state = 0;
    bool link = false;
    QColor background;
    QColor foreground;
    std::optional<QFont> font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int margin = -1;  // -1: the grid's own margin
    qint64 data = 0;
};

}  // namespace platform
