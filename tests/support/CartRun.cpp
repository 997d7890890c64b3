/*
 * Runs cart tests in a catalogue copy, printing to a PDF file and answering modal dialogs from a
 * timer. A test calls WhenModal or AnswerQuantity before the action that opens the dialog; the
 * dialog's event loop then fires the timer, and the returned flag turns true once the answer is
 * accepted. Fatal errors are collected during the run, and the destructor fails the test if there
 * were any.
 */
#include "CartRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "cart/CQuantitaDlg.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"
#include "support/PdfText.h"

void RecordingContext::EnsureUserData() {
    ++m_nUserDataAsked;
    m_bUserDataChecked = true;
}

// PdfPath can be used for m_printers because the CatalogueRun base, which owns the folder, is
// built before the members.
CartRun::CartRun() : m_printers(PdfPath()) {
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { m_fatalErrors << message; });
    EXPECT_TRUE(m_app.m_languageManager.SetLanguage(9));
    // The run starts with an empty cart file, as the application leaves it.
    WriteFile(QStringLiteral("carrello.dat"), QByteArray());
}

CartRun::~CartRun() {
    CScreenHelper::SetFatalErrorHandler(nullptr);
    EXPECT_TRUE(m_fatalErrors.isEmpty()) << m_fatalErrors.join(QLatin1Char('\n')).toStdString();
}

std::vector<QString> CartRun::PrintedPages() const { return PdfText::Pages(PdfPath()); }

void CartRun::Show(QWidget* window) {
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void CartRun::Click(QWidget* control) {
    ASSERT_TRUE(control);
    ASSERT_TRUE(control->isVisible());
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void CartRun::ClickControl(const platform::Dialog& window, int id) {
    QWidget* control = window.Control(id);
    ASSERT_TRUE(control) << "no control " << id;
    Click(control);
}

// The flag and the poll count are shared, so the flag outlives the timer and the count survives
// from one call to the next. Polling every 5 ms with a limit of 2000 gives up after roughly ten
// seconds.
std::shared_ptr<bool> CartRun::WhenModal(std::function<bool(QWidget* dialog)> answer) {
    auto answered = std::make_shared<bool>(false);
    auto* timer = new QTimer(&m_modalWatches);  // ends once it has answered or given up
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, polls, answered, answer = std::move(answer)] {
        const bool givingUp = ++*polls > 2000;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (givingUp) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        // An answer may open a dialog of its own, whose event loop must not come back in here.
        timer->stop();
        if (answer(modal)) {
            *answered = true;
            // Deleted later, not at once, since this function is still running on behalf of the
            // timer.
            timer->deleteLater();
        } else if (givingUp) {
            timer->deleteLater();
        } else {
            // Without an argument the timer keeps its 5 ms interval.
            timer->start();
        }
    });
    timer->start(5);
    return answered;
}

std::shared_ptr<bool> CartRun::AnswerQuantity(const QString& quantity, bool ok) {
    return WhenModal([quantity, ok](QWidget* dialog) {
        auto* quantityDialog = qobject_cast<CQuantitaDlg*>(dialog);
        if (!quantityDialog) return false;
        auto* edit = qobject_cast<QLineEdit*>(quantityDialog->Control(CQuantitaDlg::kIdQuantity));
        QWidget* button = quantityDialog->Control(ok ? CQuantitaDlg::kIdOk : CQuantitaDlg::kIdCancel);
        // Both controls are checked before any key is sent, so a refused dialog stays untouched.
        if (!edit || !button) return false;
        edit->setFocus();
        // From the end of the text, one Backspace for each character empties the field: "12" takes
        // two.
        QTest::keyClick(edit, Qt::Key_End);
        for (int left = static_cast<int>(edit->text().size()); left > 0; --left)
            QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : quantity) QTest::keyClicks(edit, QString(c));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        return true;
    });
}

// One item with code A$1, no barcode and quantity 2 gives 1$A\$1$0$2$.
QByteArray CartFileText(const std::vector<CCartItem>& items) {
    auto field = [](QString value) {
        if (value.isEmpty()) return QStringLiteral("0$");
        // Backslashes are doubled first; the other way round, those put before "$" would be
        // doubled too.
        value.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("$"), QLatin1String("\\$"));
        return value + QLatin1Char('$');
    };
    QString text = QString::number(items.size()) + QLatin1Char('$');
    for (const CCartItem& item : items)
        text += field(item.m_strCode) + field(item.m_strBarcode) + field(item.m_strQuantity);
    return text.toUtf8();
}

// The first item is P001, 8000000000001, quantity 1. Quantities repeat after nine, so the tenth,
// P010, has 1 again.
std::vector<CCartItem> NumberedItems(int count) {
    std::vector<CCartItem> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(QStringLiteral("P%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                           QStringLiteral("80%1").arg(i + 1, 11, 10, QLatin1Char('0')), QString::number(i % 9 + 1));
    return items;
}
