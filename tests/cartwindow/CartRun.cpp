/*
 * Sets up a throwaway run of the application for the cart tests and offers the helpers that drive
 * it. The constructor copies the sample catalogue into a temporary folder, makes that the current
 * folder and prepares the database copy and an empty cart file; the destructor puts the
 * process-wide settings back and fails the test if a fatal error was reported. Modal dialogs block
 * the code that opens them, so WhenModal is set up beforehand and answers from a timer. Two free
 * functions make cart items and the file text expected for them.
 */
#include "CartRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "cart/CQuantitaDlg.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"

namespace {

const qint64 kDataFileHeader = 10;

// The relative path keeps the folder structure: a file system/x below the source ends up as
// system/x below the target. The folder is made first because QFile::copy does not create it.
void CopyCatalogue(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
    }
}

}  // namespace

// Counts the question and marks it as done without opening a dialog, so a test can check how often
// it was asked.
void RecordingContext::EnsureUserData() {
    ++m_nUserDataAsked;
    m_bUserDataChecked = true;
}

CartRun::CartRun()
    : m_oldDir(QDir::currentPath()), m_oldSystemDir(qgetenv("PRAVELLO_SYSTEM_DIR")),
      m_printers(m_dir.filePath(QStringLiteral("print.pdf"))) {
    const QString catalogue = qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE");
    EXPECT_FALSE(catalogue.isEmpty()) << "PRAVELLO_TEST_CATALOGUE names no sample catalogue";
    // Copied while the old current folder still applies, so that a relative catalogue path is
    // found.
    CopyCatalogue(catalogue, m_dir.path());
    qputenv("PRAVELLO_SYSTEM_DIR", (m_dir.path() + QStringLiteral("/system")).toLocal8Bit());
    QDir::setCurrent(m_dir.path());
    // The handler captures this object, so the destructor has to remove it. Messages are only
    // gathered here and make the test fail at the end.
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { m_fatalErrors << message; });

    // The working copy, as the start-up makes it: the data file without its header.
    QFile data(QStringLiteral("dati.prv"));
    EXPECT_TRUE(data.open(QIODevice::ReadOnly));
    QFile copy(m_app.GetDatabaseCopyPath());
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(data.readAll().mid(kDataFileHeader));
    // Closing writes out the buffered bytes before the copy is opened as a database.
    copy.close();

    EXPECT_TRUE(m_app.m_languageManager.SetLanguage(9));
    // The run starts with an empty cart file, as the application leaves it.
    WriteFile(QStringLiteral("carrello.dat"), QByteArray());
}

// The body runs before the members are destroyed, so the process has left the temporary folder by
// the time m_dir goes.
CartRun::~CartRun() {
    CScreenHelper::SetFatalErrorHandler(nullptr);
    QDir::setCurrent(m_oldDir);
    qputenv("PRAVELLO_SYSTEM_DIR", m_oldSystemDir);
    EXPECT_TRUE(m_fatalErrors.isEmpty()) << m_fatalErrors.join(QLatin1Char('\n')).toStdString();
}

QString CartRun::Path(const QString& name) const { return m_dir.filePath(name); }

void CartRun::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A missing file and an empty one both give an empty array; Exists tells them apart.
QByteArray CartRun::ReadFile(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CartRun::Exists(const QString& name) const { return QFileInfo::exists(Path(name)); }

QByteArray CartRun::TestData(const QString& relative) {
    QFile file(qEnvironmentVariable("PRAVELLO_TEST_DATA") + QLatin1Char('/') + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

// An empty result means that pdftotext could not be run, took longer than 60 seconds or returned
// an error.
std::vector<QString> CartRun::PrintedPages() const {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), PdfPath(), QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Each page ends with a form feed, so two pages split into three pieces, the last of them
    // empty. Only that one piece is dropped; a blank page before it still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return std::vector<QString>(pages.begin(), pages.end());
}

// Waits for activation as well, because Qt reports a focus widget, the target of later key
// presses, only while a window is active.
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

// Call this before the action that opens the dialog: the timer then fires inside the dialog's own
// event loop. An answer that returns false has not dealt with the dialog, and polling goes on. At
// 5 ms a poll, the watch gives up after 2000 polls, about 10 seconds. The flag is shared, so the
// caller can read it after the timer is gone.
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
        // Even the last poll offers a visible dialog to the answer before the watch gives up.
        if (answer(modal)) {
            *answered = true;
            timer->deleteLater();
        } else if (givingUp) {
            timer->deleteLater();
        } else {
            // Without an argument, start() keeps the 5 ms interval.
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
        if (!edit || !button) return false;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        // The length is taken once, before anything is deleted: a field showing "12" gets two
        // Backspaces from its end and is empty for the new quantity.
        for (int left = static_cast<int>(edit->text().size()); left > 0; --left) QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : quantity) QTest::keyClicks(edit, QString(c));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        return true;
    });
}

// An item with code KZT01100, no barcode and quantity 2 gives 1$KZT01100$0$2$: the count, then
// three fields, with 0 for an empty one.
QByteArray CartFileText(const std::vector<CCartItem>& items) {
    auto field = [](QString value) {
        if (value.isEmpty()) return QStringLiteral("0$");
        // Backslashes are doubled first; in the other order, the one put before a $ would be
        // doubled too. A value A$B becomes A\$B and then gets its closing $.
        value.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("$"), QLatin1String("\\$"));
        return value + QLatin1Char('$');
    };
    QString text = QString::number(items.size()) + QLatin1Char('$');
    for (const CCartItem& item : items)
        text += field(item.m_strCode) + field(item.m_strBarcode) + field(item.m_strQuantity);
    return text.toUtf8();
}

// Quantities run from 1 to 9 and start again: the tenth item, i = 9, has code P010, barcode
// 8000000000010 and quantity 9 % 9 + 1 = 1.
std::vector<CCartItem> NumberedItems(int count) {
    std::vector<CCartItem> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(QStringLiteral("P%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                           QStringLiteral("80%1").arg(i + 1, 11, 10, QLatin1Char('0')), QString::number(i % 9 + 1));
    return items;
}
