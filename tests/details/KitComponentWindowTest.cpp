/*
 * Checks the window that lists the components shown in one picture of a kit: its rows, kit code
 * and picture number, and what closing, reloading and odd codes do to it. The expected rows are
 * queried directly from the detail table and compared in sorted order, so the tests do not depend
 * on the order the grid uses. A window is opened through StubOwnerScreen by picture index; an open
 * one is changed by its setters, followed by Refresh.
 */
#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>

#include "CatalogueRows.h"
#include "DetailsTest.h"
#include "details/COwnerKind.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "support/StubOwnerScreen.h"

namespace {

class KitComponentWindowTest : public DetailsTest {
protected:
    // A kit with at least three pictures: its code, then its picture names in picture order.
    static QStringList KitWithPictures() {
        const std::vector<QStringList> rows = CatalogueRows::Query(QStringLiteral(
            "SELECT [Codice Zelvo], Image, [Image a], [Image b] FROM [Componente Kit] "
            "WHERE Image <> '0' AND [Image a] <> '0' AND [Image b] <> '0' ORDER BY [Codice Zelvo] LIMIT 1"));
        return rows.empty() ? QStringList() : rows.front();
    }

    // The components a picture shows, found past the program.
    static std::vector<QStringList> Components(const QString& kit, const QString& image) {
        // DISTINCT lists a component once even if the picture holds it several times, and Quote
        // keeps both values intact inside the SQL.
        return Sorted(CatalogueRows::Query(
            QStringLiteral("SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE CodiceKit = ") +
            CatalogueRows::Quote(kit) + QStringLiteral(" AND Immagine = ") + CatalogueRows::Quote(image)));
    }

    StubOwnerScreen m_screen{COwnerKind::kCrossKits, COwnerKind::kDrawingKits};
};

TEST_F(KitComponentWindowTest, EachPictureListsTheComponentsItShows) {
    const QStringList kit = KitWithPictures();
    ASSERT_EQ(kit.size(), 4);
    // At least two components are needed, or a list cut to its first row could pass.
    ASSERT_GE(Components(kit[0], kit[1]).size(), 2u);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        // The index, the name and the number move together: n = 2 opens slot 2 with kit[3] and
        // must show the number 3.
        CComponentiKitDlg* window = m_screen.ShowComponents(n, kit[0], kit[1 + n]);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->GetGrid()->ColumnCount(), 1);
        EXPECT_EQ(SortedRows(*window->GetGrid()), Components(kit[0], kit[1 + n]));
        EXPECT_EQ(window->GetKitValue()->GetText(), kit[0]);
        EXPECT_EQ(window->GetNumberValue()->GetText(), QString::number(n + 1));
    }
    // A window still open takes the next picture without being made again.
    CComponentiKitDlg* window = m_screen.m_arComponentiKit[0].get();
    window->SetImage(kit[2]);
    // The number is set apart from the picture name; both have to be given before Refresh.
    window->SetComponentNo(QStringLiteral("2"));
    window->Refresh();
    EXPECT_EQ(SortedRows(*window->GetGrid()), Components(kit[0], kit[2]));
    EXPECT_EQ(window->GetNumberValue()->GetText(), QStringLiteral("2"));
}

TEST_F(KitComponentWindowTest, AnEmptyKitCodeEmptiesTheList) {
    const QStringList kit = KitWithPictures();
    ASSERT_EQ(kit.size(), 4);
    CComponentiKitDlg* window = m_screen.ShowComponents(0, kit[0], kit[1]);
    ASSERT_GT(window->GetGrid()->RowCount(), 0);
    window->SetKitCode(QString());
    window->Refresh();
    EXPECT_EQ(window->GetGrid()->RowCount(), 0);
    EXPECT_EQ(window->GetKitValue()->GetText(), QString());

    // A window opened with no kit code at all must come up empty too, not only one that had rows
    // before.
    CComponentiKitDlg* fresh = m_screen.ShowComponents(1, QString(), kit[2]);
    EXPECT_EQ(fresh->GetGrid()->RowCount(), 0);
}

TEST_F(KitComponentWindowTest, ClosingOnlyHidesItAndTheNextRequestMakesANewOneWithTheSameList) {
    const QStringList kit = KitWithPictures();
    ASSERT_EQ(kit.size(), 4);
    // QPointer turns null when the window is deleted, which a plain pointer could not show.
    QPointer<CComponentiKitDlg> first = m_screen.ShowComponents(0, kit[0], kit[1]);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    // The rows are copied now, because this window no longer exists when they are compared.
    const std::vector<QStringList> rows = Rows(*first->GetGrid());
    // Closing through the window handle takes the path of the user's close button.
    first->windowHandle()->close();
    ProcessPosted();
    // Deferred deletions have just been run, so a window that is still there was hidden and not
    // deleted.
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(m_screen.m_calls.empty());

    CComponentiKitDlg* second = m_screen.ShowComponents(0, kit[0], kit[1]);
    // The old window goes only with the next request, and its deletion may be deferred, so posted
    // events are run before the pointer is checked.
    ProcessPosted();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(Rows(*second->GetGrid()), rows);
}

TEST_F(KitComponentWindowTest, AKitCodeWithAQuoteIsLookedUpWithoutAnError) {
    // An apostrophe ends a string in SQL, so both values would break a query that pasted them in
    // as they are. An empty list with the code shown unchanged is the expected result.
    CComponentiKitDlg* window = m_screen.ShowComponents(0, QStringLiteral("KZT'01100"), QStringLiteral("KZT'01100-1"));
    EXPECT_EQ(window->GetGrid()->RowCount(), 0);
    EXPECT_EQ(window->GetKitValue()->GetText(), QStringLiteral("KZT'01100"));
}

TEST_F(KitComponentWindowTest, EnterAndEscapeDoNothing) {
    const QStringList kit = KitWithPictures();
    CComponentiKitDlg* window = m_screen.ShowComponents(0, kit.value(0), kit.value(1));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The keys go to the grid as well as to the window, since either may have the focus when
        // the user presses them.
        QTest::keyClick(window->GetGrid(), key);
        QTest::keyClick(window, key);
    }
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
