#pragma once
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace platform {

// One print job through the printer service in force (the print dialog, or a test's PDF
// printer): the program's code paints on the device it is given and never handles the printer.
class PrintJob {
public:
    // Paints on the device; true when pages were printed.
    using Paint = std::function<bool(QPagedPaintDevice& device)>;

    // Asks for a printer with `parent` as the dialog's parent, then paints a document of that
    // title (the print queue's job name, the title of a PDF file). False when the user cancelled,
    // when `parent` was destroyed while the dialog was open, or when `paint` says so.
    static bool Run(QWidget* parent, const QString& title, const Paint& paint);
};

}  // namespace platform
