/*
 * Answers print jobs without a dialog, handing the caller ownership of a new PDF printer or null
 * for a cancel.
 */
#include "platform/testing/PdfPrinters.h"

#include <QPrinter>

namespace platform {

PdfPrinters::PdfPrinters(const QString& pdfPath) : m_path(pdfPath) { Install(this); }

PdfPrinters::~PdfPrinters() {
    if (&Current() == this) Install(nullptr);
}

std::unique_ptr<QPrinter> PdfPrinters::Ask(QWidget* /*parent*/) {
    // Counted before the cancel check, so cancelled jobs count too.
    ++m_asked;
    if (m_cancel) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_path);
    return printer;
}

}  // namespace platform
