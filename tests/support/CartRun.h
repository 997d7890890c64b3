#pragma once
#include <gtest/gtest.h>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "cart/CCartItem.h"
#include "framework/CAppContext.h"
#include "platform/testing/FixedScreenMetrics.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "platform/testing/RecordingShell.h"
#include "support/CatalogueRun.h"

class QWidget;

namespace platform {
class Dialog;
}

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }

inline void PrintTo(const CCartItem& item, std::ostream* out) {
    *out << '{' << item.m_strCode.toStdString() << " | " << item.m_strBarcode.toStdString() << " | "
         << item.m_strQuantity.toStdString() << '}';
}

// The run's context in these tests: counts how often the user's business data were asked for
// and answers as a user who cancels the question.
class RecordingContext : public CAppContext {
public:
    void EnsureUserData() override;

    int m_nUserDataAsked = 0;
};

// A run inside a fresh copy of the generated sample catalogue: the current folder, a system
// folder of its own holding the working copy of the database, English texts, recorded message
// boxes and shell, printing to a PDF file and a fixed 1024 x 768 screen at 96 dots per inch.
class CartRun : public ::testing::Test, protected CatalogueRun {
protected:
    CartRun();
    ~CartRun() override;

    QString PdfPath() const { return Path(QStringLiteral("print.pdf")); }
    // pdftotext's text of each page of the printout.
    std::vector<QString> PrintedPages() const;

    // Shows a window and waits until it is on screen and active.
    static void Show(QWidget* window);
    // A left click in the middle of a control, as a person's mouse makes it.
    static void Click(QWidget* control);
    static void ClickControl(const platform::Dialog& window, int id);

    // Runs `answer` on the modal dialog that the next action brings up, once it is up; `answer`
    // returns false for a dialog it does not expect, and the wait goes on. The flag tells
    // whether it was answered.
    std::shared_ptr<bool> WhenModal(std::function<bool(QWidget* dialog)> answer);
    // Answers the next quantity dialog: the proposed quantity replaced by `quantity` typed key by
    // key, then OK (or Cancel).
    std::shared_ptr<bool> AnswerQuantity(const QString& quantity, bool ok = true);

    RecordingContext m_app;
    platform::RecordingMessageBoxes m_boxes;
    platform::RecordingShell m_shell;
    platform::FixedScreenMetrics m_metrics;
    platform::PdfPrinters m_printers;
    QStringList m_fatalErrors;

private:
    QObject m_modalWatches;  // the pending answers end with the test
};

// The text of a cart file as the user's lines come out of it: the count and every field
// followed by "$", an empty field written "0", and "$" inside a value written "\$".
QByteArray CartFileText(const std::vector<CCartItem>& items);
// `count` lines of plain codes, barcodes and quantities 1 to 9.
std::vector<CCartItem> NumberedItems(int count);
