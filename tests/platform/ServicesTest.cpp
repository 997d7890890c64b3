/*
 * Exercises the replaceable platform services: shell, screen, clock, printers, resources and wait
 * cursor. The test doubles for shell, screen, clock and printers are reached through the service's
 * Current(), the way ordinary callers get them, and stand in for the real service while the double
 * exists. That is why several tests open an inner scope and look at Current() again after it.
 * Other tests run against the real implementation, with inputs or conditions chosen so that they
 * need no user and no real display.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/Printers.h"
#include "platform/Resources.h"
#include "platform/ScreenMetrics.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"
#include "platform/testing/FixedClock.h"
#include "platform/testing/FixedScreenMetrics.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/testing/RecordingShell.h"
#include "support/PdfText.h"

namespace {

TEST(Shell, RecordingDoubleRecordsWhatWasOpenedWhileInstalled) {
    {
        // Constructing the double is all it takes to install it; the closing brace below removes
        // it.
        platform::RecordingShell shell;
        EXPECT_TRUE(platform::Shell::Current().OpenFile(QStringLiteral("carrello.txt")));
        EXPECT_TRUE(platform::Shell::Current().OpenAddress(QStringLiteral("www.pravello-transmission.example")));
        // The set result changes only what the call returns. The failed open is still recorded,
        // which makes three entries.
        shell.SetResult(false);
        EXPECT_FALSE(platform::Shell::Current().OpenFile(QStringLiteral("x")));

        ASSERT_EQ(shell.Opens().size(), 3u);
        EXPECT_EQ(shell.Opens()[0].kind, platform::RecordingShell::Kind::File);
        EXPECT_EQ(shell.Opens()[0].target, QStringLiteral("carrello.txt"));
        EXPECT_EQ(shell.Opens()[1].kind, platform::RecordingShell::Kind::Address);
        EXPECT_EQ(shell.Opens()[1].target, QStringLiteral("www.pravello-transmission.example"));
    }
    // The cast gives null when the current shell is of another type, so this shows that the double
    // no longer answers.
    EXPECT_EQ(dynamic_cast<platform::RecordingShell*>(&platform::Shell::Current()), nullptr);
}

TEST(Shell, AddressSettingOpensOnlyWebAndMailAddresses) {
    // These are refused before the desktop is asked, so nothing is started.
    const char* refused[] = {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "ftp://example.com/x", "",
                             "smb://server/share"};
    for (const char* address : refused) {
        SCOPED_TRACE(address);
        // No double is installed here, so the real shell makes the decision. Text without a
        // scheme, such as a plain path or an empty string, is refused like the unwanted schemes.
        EXPECT_FALSE(platform::Shell::Current().OpenAddress(QString::fromUtf8(address)));
    }
}

TEST(ScreenMetrics, FixedDoubleReportsTheValuesSet) {
    {
        platform::FixedScreenMetrics metrics;
        // The reference is taken before the setters run and is used again after them, so values
        // have to be looked up on each call.
        const platform::ScreenMetrics& current = platform::ScreenMetrics::Current();
        EXPECT_EQ(current.ScreenSize(), QSize(1024, 768));
        EXPECT_EQ(current.WorkArea(), QRect(0, 0, 1024, 768));
        EXPECT_EQ(current.LogicalDpi(), 96);
        metrics.SetScreenSize(QSize(800, 600));
        metrics.SetWorkArea(QRect(0, 0, 800, 572));
        metrics.SetLogicalDpi(120);
        metrics.SetScrollBarExtent(16);
        EXPECT_EQ(current.ScreenSize(), QSize(800, 600));
        EXPECT_EQ(current.WorkArea(), QRect(0, 0, 800, 572));
        EXPECT_EQ(current.LogicalDpi(), 120);
        EXPECT_EQ(current.ScrollBarExtent(), 16);
    }
    EXPECT_EQ(dynamic_cast<platform::FixedScreenMetrics*>(&platform::ScreenMetrics::Current()), nullptr);
}

TEST(ScreenMetrics, RealScreenIsTheHeadlessOne) {
    // The exact sizes below hold for Qt's offscreen platform; on a real display they would depend
    // on the machine.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "not headless";
    const platform::ScreenMetrics& real = platform::ScreenMetrics::Current();
    EXPECT_EQ(real.ScreenSize(), QSize(800, 800));
    // The work area may be smaller than the screen but must not reach beyond it.
    EXPECT_TRUE(QRect(QPoint(0, 0), real.ScreenSize()).contains(real.WorkArea()));
    EXPECT_EQ(real.LogicalDpi(), 96);
    EXPECT_GT(real.ScrollBarExtent(), 0);
}

TEST(Clock, FixedDoubleTellsTheTimeSet) {
    const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0));
    {
        platform::FixedClock clock(noon);
        EXPECT_EQ(platform::Clock::Current().Now(), noon);
        clock.Set(noon.addDays(1));
        EXPECT_EQ(platform::Clock::Current().Now(), noon.addDays(1));
    }
    // The real clock answers again. This relies on the machine's date being later than 1 March
    // 2024.
    EXPECT_GT(platform::Clock::Current().Now(), noon);
}

TEST(Printers, PdfDoubleGivesAPrinterThatWritesTheChosenFile) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cart.pdf"));
    platform::PdfPrinters printers(pdf);

    std::unique_ptr<QPrinter> printer = platform::Printers::Current().Ask(nullptr);
    ASSERT_NE(printer, nullptr);
    {
        // The painter needs a scope of its own: its destructor ends the painting, and only then is
        // the PDF complete enough to be read back.
        QPainter painter(printer.get());
        painter.drawText(QPointF(100, 400), QStringLiteral("Trolley page one"));
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");

    // Without a text extraction tool the test settles for the file signature checked above.
    if (PdfText::Available()) {
        EXPECT_TRUE(PdfText::Text(pdf).contains(QStringLiteral("Trolley page one")));
    }

    printers.SetCancel(true);
    EXPECT_EQ(platform::Printers::Current().Ask(nullptr), nullptr);
    // The cancelled request counts as well, so one printer and one refusal make two.
    EXPECT_EQ(printers.AskCount(), 2);
}

TEST(Resources, BitmapsAndCursorsByIdAndNothingForAMissingId) {
    const QImage bitmap = platform::Resources::Bitmap(9001);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), QSize(6, 4));
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 255, 255));  // the colour key around the shape
    EXPECT_EQ(bitmap.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_TRUE(platform::Resources::Bitmap(424242).isNull());

    const QCursor cursor = platform::Resources::Cursor(9002);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(3, 5));
    // For an unknown id the shape passed by the caller comes back in place of a bitmap cursor.
    EXPECT_EQ(platform::Resources::Cursor(424242, Qt::PointingHandCursor).shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(platform::Resources::AppIcon().isNull()) << "no icon is linked into this test";
}

TEST(Resources, BitmapIsDecodedOnceAndACallersChangeStaysItsOwn) {
    QImage mine = platform::Resources::Bitmap(9001);
    // Equal data pointers mean that both images share one decoded buffer. constBits() is needed,
    // since bits() would detach and give each image its own copy.
    EXPECT_EQ(platform::Resources::Bitmap(9001).constBits(), mine.constBits()) << "decoded again";
    // Writing a pixel detaches this image from the shared buffer, so the next caller still gets
    // red at (1, 1).
    mine.setPixel(1, 1, qRgb(0, 0, 255));
    EXPECT_EQ(platform::Resources::Bitmap(9001).pixel(1, 1), qRgb(255, 0, 0));
}

// Null when no override cursor is set, which is how the test below tells that waiting is over.
const QCursor* OverrideCursor() { return QGuiApplication::overrideCursor(); }

TEST(WaitCursor, ShownForTheScopeAndRestoredOnEveryWayOut) {
    ASSERT_EQ(OverrideCursor(), nullptr);
    {
        platform::WaitCursor wait;
        ASSERT_NE(OverrideCursor(), nullptr);
        EXPECT_EQ(OverrideCursor()->shape(), Qt::WaitCursor);
        {
            // Qt keeps override cursors on a stack, so the inner object's end must remove one
            // entry and leave the outer wait cursor showing.
            platform::WaitCursor nested;
            EXPECT_EQ(OverrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_NE(OverrideCursor(), nullptr) << "the outer wait still runs";
    }
    EXPECT_EQ(OverrideCursor(), nullptr);

    try {
        platform::WaitCursor wait;
        // Unwinding the stack destroys the wait object before the handler is entered, so no
        // explicit restore is needed on error paths.
        throw std::runtime_error("query failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(OverrideCursor(), nullptr);
}

}  // namespace
