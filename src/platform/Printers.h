#pragma once
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

// Where a print job goes, as a replaceable service: the real one asks the user with the print dialog.
class Printers {
public:
    virtual ~Printers() = default;

    // A printer set up for one job, or nullptr when the user cancelled.
    virtual std::unique_ptr<QPrinter> Ask(QWidget* parent) = 0;

    // The service in force: the print dialog unless a test installed its own.
    static Printers& Current();
    // Installs a replacement (nullptr restores the real one); the caller keeps ownership.
    static void Install(Printers* replacement);
};

}  // namespace platform
