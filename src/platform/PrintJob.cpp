#include "platform/PrintJob.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include "platform/Printers.h"

namespace platform {

bool PrintJob::Run(QWidget* parent, const QString& title, const Paint& paint) {
    // The print dialog runs its own event loop, in which the window asking may be deleted.
    const QPointer<QWidget> alive(parent);
    const std::unique_ptr<QPrinter> printer = Printers::Current().Ask(parent);
    if (!printer || (parent && !alive) || !paint) return false;
    printer->setDocName(title);
    return paint(*printer);
}

}  // namespace platform
