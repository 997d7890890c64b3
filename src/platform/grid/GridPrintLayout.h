#pragma once
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/grid/GridPrintBlock.h"

namespace platform {

// A picture in the page header; an empty size prints it at its own size.
struct GridPrintLogo {
    QString path;
    QSize size;
};

// Everything a printout adds to the grid's own cells, given as data by the grid's owner.
struct GridPrintLayout {
    QStringList headerLines;     // bold, under the logos of every page (search values, user data)
    QStringList columnCaptions;  // caption i above column i; surplus captions are not printed
    GridPrintLogo leftLogo;
    GridPrintLogo rightLogo;
    std::vector<GridPrintBlock> blocks;  // after the rows
    QString footerFormat = QStringLiteral("Page %d of %d");
    QString footerRightText;  // empty: the date and time of printing
};

// A text as a page prints it: in that font, wrapped within `room` grid pixels.
struct GridPrintedText {
    QString text;
    QFont font;
    int room = 0;
};

}  // namespace platform
