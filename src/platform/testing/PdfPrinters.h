#pragma once
#include <QString>

#include "platform/Printers.h"

namespace platform {

// Test double of the print dialog: installs itself for its lifetime and answers every job with a
// PDF printer writing to the path the test chose, or as a user who cancels.
class PdfPrinters : public Printers {
public:
    explicit PdfPrinters(const QString& pdfPath);
    ~PdfPrinters() override;
    PdfPrinters(const PdfPrinters&) = delete;
    PdfPrinters& operator=(const PdfPrinters&) = delete;

    std::unique_ptr<QPrinter> Ask(QWidget* parent) override;

    void SetOutputPath(const QString& pdfPath) { m_path = pdfPath; }
    // Answers the next jobs as a user who presses Cancel.
    void SetCancel(bool cancel) { m_cancel = cancel; }
    // How many times a job asked for a printer.
    int AskCount() const { return m_asked; }

private:
    QString m_path;
    bool m_cancel = false;
    int m_asked = 0;
};

}  // namespace platform
