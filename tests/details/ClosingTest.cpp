#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>

#include "CatalogueRows.h"
#include "DetailsTest.h"
#include "details/COwnerKind.h"
#include "support/StubOwnerScreen.h"

namespace {

using Call = StubOwnerScreen::Call;

// The user's close box: the window system asks the window to close.
void CloseBox(QWidget* window) {
    // The wait comes first because windowHandle() is null until the native window exists. Closing
    // the QWindow sends the widget a close event, as the window system would.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->windowHandle()->close();
}

// ORDER BY with LIMIT 1 picks the same component in every run on the same catalogue.
QString SomeComponent() {
    return CatalogueRows::Value(QStringLiteral(
        "SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'CO' ORDER BY [Codice Zelvo] LIMIT 1"));
}

class CrossReferenceClosingTest : public DetailsTest, public ::testing::WithParamInterface<int> {};

// Every owner kind: the close reaches the owner's own form of ClosePopup; the owner ends the
// window at once and deletes it once the close handler has returned; a new request makes a
// new window.
TEST_P(CrossReferenceClosingTest, TheOwnerHearsOfTheCloseAndDeletesTheWindowAfterwards) {
    const int kind = GetParam();
    StubOwnerScreen screen(kind, 0);
    QPointer<CCorrispondenzeDlg> window = screen.ShowPartReferences(SomeComponent(), QString());
    CloseBox(window);

    // A cross-reference window reports true as its first value. The kit screen gets the form with
    // a number, here -1 as there is no zoom window to name; other kinds get the form without one.
    const Call expected = kind == COwnerKind::kCrossKits ? Call{true, true, -1} : Call{true, false, 0};
    ASSERT_EQ(screen.m_calls.size(), 1u);
    EXPECT_EQ(screen.m_calls[0], expected);
    // The owner has already dropped its pointer, yet the window still exists, hidden. Deleting it
    // at once would destroy the object while its close handler was still running.
    EXPECT_EQ(screen.m_pCorrispondenze, nullptr);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), 1);
    ProcessPosted();
    EXPECT_TRUE(window.isNull());

    // With its pointer empty the owner builds a new window, which must be visible and carry the
    // same owner kind.
    CCorrispondenzeDlg* next = screen.ShowPartReferences(SomeComponent(), QString());
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->GetOwnerKind(), kind);
}

// Range leaves out its end, so the kinds are 0 to 9. The values just outside, -1 and 10, are tried
// in AnUnknownOwnerKind.
INSTANTIATE_TEST_SUITE_P(EveryOwnerKind, CrossReferenceClosingTest, ::testing::Range(0, 10));

class DrawingClosingTest : public DetailsTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawingClosingTest, TheOwnerHearsOfTheCloseAndDeletesTheWindowAfterwards) {
    const int kind = GetParam();
    StubOwnerScreen screen(0, kind);
    const bool kitScreen = COwnerKind::IsKitPictureOwner(kind);
    // A kit screen's zoom windows 1 and 2; any other screen's single drawing window.
    QPointer<CDisegnoDlg> other = kitScreen
                                      ? screen.ShowZoom(0, QStringLiteral("KZT01100"), QStringLiteral("KZT01100-1"))
                                      : nullptr;
    // Slots count from 0, so the second zoom window sits in slot 1 and its close is reported with
    // the number 1.
    QPointer<CDisegnoDlg> window = kitScreen
                                       ? screen.ShowZoom(1, QStringLiteral("KZT01100"), QStringLiteral("KZT01100-2"))
                                       : screen.ShowDrawing(SomeComponent());
    CloseBox(window);

    const Call expected = kitScreen ? Call{false, true, 1} : Call{false, false, 0};
    ASSERT_EQ(screen.m_calls.size(), 1u);
    EXPECT_EQ(screen.m_calls[0], expected);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    ProcessPosted();
    EXPECT_TRUE(window.isNull());
    // Both pointers are checked for either kind of screen: the one that was used must have been
    // cleared, and the other was not filled.
    EXPECT_EQ(screen.m_pDisegno, nullptr);
    EXPECT_EQ(screen.m_arZoom[1], nullptr);
    if (kitScreen) {
        // Only the zoom window that closed is gone.
        ASSERT_FALSE(other.isNull());
        EXPECT_TRUE(other->isVisible());
        EXPECT_EQ(screen.m_arZoom[0].get(), other.data());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOwnerKind, DrawingClosingTest, ::testing::Range(0, 10));

class ClosingTest : public DetailsTest {};

TEST_F(ClosingTest, AZoomWindowWithoutANumberClosesEveryZoomWindow) {
    StubOwnerScreen screen(COwnerKind::kCrossKits, COwnerKind::kDrawingKits);
    QPointer<CDisegnoDlg> first = screen.ShowZoom(0, QStringLiteral("KZT01100"), QStringLiteral("KZT01100-1"));
    QPointer<CDisegnoDlg> second = screen.ShowZoom(1, QStringLiteral("KZT01100"), QStringLiteral("KZT01100-2"));
    // Without a component number the window cannot tell which slot it is in. It reports -1, and
    // the owner then closes both zoom windows although only the second was asked to close.
    second->SetComponentNo(QString());
    CloseBox(second);
    ASSERT_EQ(screen.m_calls.size(), 1u);
    EXPECT_EQ(screen.m_calls[0], (Call{false, true, -1}));
    ProcessPosted();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST_F(ClosingTest, AWindowWhoseOwnerIsGoneCallsNothingWhenClosed) {
    // The window's Qt parent outlives the owner it reports to.
    platform::Dialog parent;
    parent.resize(850, 605);
    int calls = 0;
    struct CountingOwner : CPopupOwner {
        explicit CountingOwner(int& count) : m_count(count) {}
        void ClosePopup(bool /*bCrossReference*/) override { ++m_count; }
        void ClosePopup(bool /*bCrossReference*/, int /*nZoomIndex*/) override { ++m_count; }
        int& m_count;
    };
    auto owner = std::make_unique<CountingOwner>(calls);
    auto crossReferences = std::make_unique<CCorrispondenzeDlg>();
    crossReferences->SetOwnerKind(COwnerKind::kCrossCars);
    crossReferences->Create(&parent, owner.get());
    crossReferences->show();
    auto drawing = std::make_unique<CDisegnoDlg>();
    drawing->SetKitMode();
    drawing->SetComponentNo(QStringLiteral("1"));
    drawing->SetOwnerKind(COwnerKind::kDrawingKits);
    drawing->Create(&parent, owner.get());
    drawing->show();

    CloseBox(crossReferences.get());
    EXPECT_EQ(calls, 1);
    owner.reset();
    CloseBox(crossReferences.get());
    CloseBox(drawing.get());
    ProcessPosted();
    EXPECT_EQ(calls, 1);
}

TEST_F(ClosingTest, AnOwnerThatLeavesWithItsWindowsOpenTakesThemAlong) {
    QPointer<CCorrispondenzeDlg> crossReferences;
    QPointer<CDisegnoDlg> drawing;
    QPointer<CComponentiKitDlg> components;
    {
        StubOwnerScreen screen(COwnerKind::kCrossKits, COwnerKind::kDrawingKits);
        crossReferences = screen.ShowPartReferences(SomeComponent(), QString());
        drawing = screen.ShowZoom(0, QStringLiteral("KZT01100"), QStringLiteral("KZT01100-1"));
        components = screen.ShowComponents(0, QStringLiteral("KZT01100"), QStringLiteral("KZT01100-1"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(components));
    }
    // The windows are gone as soon as the screen's scope ends, without any help from the event
    // loop. ProcessPosted then runs whatever is still queued with the windows already deleted.
    EXPECT_TRUE(crossReferences.isNull());
    EXPECT_TRUE(drawing.isNull());
    EXPECT_TRUE(components.isNull());
    ProcessPosted();
}

TEST_F(ClosingTest, AnUnknownOwnerKindCallsNothing) {
    // These lie just below and just above the valid kinds 0 to 9.
    for (int kind : {-1, 10}) {
        SCOPED_TRACE(kind);
        StubOwnerScreen screen(kind, kind);
        CCorrispondenzeDlg* crossReferences = screen.ShowPartReferences(SomeComponent(), QString());
        CDisegnoDlg* drawing = screen.ShowDrawing(SomeComponent());
        CloseBox(crossReferences);
        CloseBox(drawing);
        ProcessPosted();
        EXPECT_TRUE(screen.m_calls.empty());
        // With no call made, the owner does not learn of the close and keeps both pointers, even
        // after posted events have run.
        EXPECT_EQ(screen.m_pCorrispondenze.get(), crossReferences);
        EXPECT_EQ(screen.m_pDisegno.get(), drawing);
    }
}

}  // namespace
