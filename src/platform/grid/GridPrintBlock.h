#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// One piece printed after the rows of a grid: a line of text, or a strip of pictures of which
// picture i stands under column i. Blocks follow the rows in order and move to the next page
// when they do not fit; a block marked for every page is printed under the rows of each page
// instead, in space kept free for it.
struct GridPrintBlock {
    enum class Kind { Text, Pictures };

    Kind kind = Kind::Text;
    QString text;
    int indent = 0;  // from the left edge of the rows, in grid pixels
    bool bold = false;
    int fontPixelSize = 0;     // 0: the printer font
    int height = 0;            // 0: one line of the block's font; pictures: the tallest + 10
    int spaceBefore = 0;       // in grid pixels
    QStringList picturePaths;  // files that do not load are left out
    bool onEveryPage = false;

    static GridPrintBlock Line(const QString& text, int indent = 0) {
        GridPrintBlock block;
        block.text = text;
        block.indent = indent;
        return block;
    }
    static GridPrintBlock Heading(const QString& text) {
        GridPrintBlock block = Line(text);
        block.bold = true;
        return block;
    }
    static GridPrintBlock Pictures(const QStringList& paths) {
        GridPrintBlock block;
        block.kind = Kind::Pictures;
        block.picturePaths = paths;
        return block;
    }
};

}  // namespace platform
