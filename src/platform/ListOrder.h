#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The order of a sorted list control: case ignored, entries that compare equal in the order they
// were added. Window-free, so a class that predicts what a list will show can use it too.
class ListOrder {
public:
    // Where a new entry goes among `count` sorted entries (the text of entry i from `textAt`):
    // after every entry that does not sort after it.
    static int InsertPosition(int count, const std::function<QString(int)>& textAt, const QString& text);
    // The entries as a sorted list holds them after adding them one by one.
    static QStringList Sorted(QStringList entries);
    // Whether `a` goes before `b` in a sorted list.
    static bool SortsBefore(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }
    // Whether two entries are the same text for the list's exact search (case ignored).
    static bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
    // The first entry whose whole text equals `text`, case ignored, or -1.
    static int FindExact(const QStringList& entries, const QString& text);
};

}  // namespace platform
