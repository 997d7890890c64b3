/*
 * Hands out printers through a replaceable service; a replacement is held as a bare pointer, so it
 * must stay alive until another one or nullptr is installed.
 */
#include "platform/Printers.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

class DialogPrinters : public Printers {
public:
    std::unique_ptr<QPrinter> Ask(QWidget* parent) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The dialog writes the user's choices into this printer.
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        return printer;
    }
};

Printers* g_replacement = nullptr;

}  // namespace

Printers& Printers::Current() {
    static DialogPrinters real;
    return g_replacement ? *g_replacement : real;
}

void Printers::Install(Printers* replacement) { g_replacement = replacement; }

}  // namespace platform
