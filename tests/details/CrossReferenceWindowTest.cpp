#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "CatalogueRows.h"
#include "DetailsTest.h"
#include "details/COwnerKind.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "support/StubOwnerScreen.h"

namespace {

class CrossReferenceWindowTest : public DetailsTest {
protected:
    // The OE references of a code, found past the program.
    static std::vector<QStringList> References(const QString& code) {
        // The columns must stay in the order of the grid's two columns, because the rows are
        // compared cell by cell after sorting.
        return Sorted(CatalogueRows::Query(
            QStringLiteral("SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' AND [Codice Zelvo] = ") +
            CatalogueRows::Quote(code)));
    }

    // A part fitted to a vehicle with at least two OE references: its code and the vehicle ID.
    static QStringList FittedPartWithReferences() {
        // Two references or more make sure that a window listing just one row, or none, cannot
        // pass the comparison.
        const std::vector<QStringList> rows = CatalogueRows::Query(QStringLiteral(
            "SELECT c.[Codice Zelvo], c.Veicolo FROM Componente c WHERE (SELECT COUNT(*) FROM [Corrispondenza Tutta] t "
            "WHERE t.[Codice Zelvo] = c.[Codice Zelvo] AND t.Tipo = 'OE') >= 2 ORDER BY c.Veicolo LIMIT 1"));
        // Taking the front of an empty vector would be undefined, so no match becomes an empty
        // list for the caller's assertion to catch.
        return rows.empty() ? QStringList() : rows.front();
    }

    // A vehicle the part is not fitted to.
    static QString VehicleWithout(const QString& code) {
        // A null Veicolo in the inner query would make NOT IN match nothing, so the caller asserts
        // that an ID came back.
        return CatalogueRows::Value(
            QStringLiteral(
                "SELECT ID FROM Veicolo WHERE ID NOT IN (SELECT Veicolo FROM Componente WHERE [Codice Zelvo] = ") +
            CatalogueRows::Quote(code) + QStringLiteral(") ORDER BY ID LIMIT 1"));
    }

    static QString KitWithReferences() {
        // Grouping gives one row per kit code, and HAVING then keeps the codes with at least two
        // references.
        return CatalogueRows::Value(QStringLiteral(
            "SELECT [Codice Zelvo] FROM [Corrispondenza Tutta] WHERE [Tipo Componente] = 'KIT' AND Tipo = 'OE' "
            "GROUP BY [Codice Zelvo] HAVING COUNT(*) >= 2 ORDER BY [Codice Zelvo] LIMIT 1"));
    }

    // GoogleTest builds a new fixture for each test, so no window carries over. This member is
    // destroyed before the base destructor's body runs, which then processes any deletions it
    // posted.
    StubOwnerScreen m_screen{COwnerKind::kCrossCars};
};

TEST_F(CrossReferenceWindowTest, APartFittedToTheVehicleListsItsReferencesAndOneNotFittedListsNone) {
    const QStringList part = FittedPartWithReferences();
    ASSERT_EQ(part.size(), 2);
    const QString code = part[0];
    const std::vector<QStringList> expected = References(code);
    // Without this an empty list on both sides would match, and the later check for zero rows
    // would prove nothing.
    ASSERT_GE(expected.size(), 2u);

    CCorrispondenzeDlg* window = m_screen.ShowPartReferences(code, part[1]);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->GetCodeValue()->GetText(), code);
    EXPECT_EQ(window->GetGrid()->ColumnCount(), 2);
    EXPECT_EQ(SortedRows(*window->GetGrid()), expected);

    const QString elsewhere = VehicleWithout(code);
    ASSERT_FALSE(elsewhere.isEmpty());
    // The same part with another vehicle must refill the open window. The grid empties while the
    // code stays in the band, so the vehicle narrows the list without changing the heading.
    EXPECT_EQ(m_screen.ShowPartReferences(code, elsewhere), window);
    EXPECT_EQ(window->GetGrid()->RowCount(), 0);
    EXPECT_EQ(window->GetCodeValue()->GetText(), code);
}

TEST_F(CrossReferenceWindowTest, WithoutAVehicleOrWithCorrispondenzeEveryReferenceOfThePartIsListed) {
    // value(0) gives an empty string when no part was found, which the next assertion turns into a
    // clear failure.
    const QString code = FittedPartWithReferences().value(0);
    ASSERT_FALSE(code.isEmpty());
    for (const char* vehicle : {"", "Corrispondenze"}) {
        SCOPED_TRACE(vehicle);
        CCorrispondenzeDlg* window = m_screen.ShowPartReferences(code, QString::fromLatin1(vehicle));
        EXPECT_EQ(SortedRows(*window->GetGrid()), References(code));
        // The two columns of 110 pixels grow into the grid's spare width.
        const CGridCtrl& grid = *window->GetGrid();
        // Two columns of 110 make 220, so a larger sum proves growth. The second bound keeps them
        // within the viewport, where no sideways scrolling is needed.
        EXPECT_GT(grid.ColumnWidth(0) + grid.ColumnWidth(1), 220);
        EXPECT_LE(grid.ColumnWidth(0) + grid.ColumnWidth(1), grid.viewport()->width());
    }
}

TEST_F(CrossReferenceWindowTest, OneWindowSwitchesBetweenThePartsAndTheKitsReferences) {
    const QString part = FittedPartWithReferences().value(0);
    const QString kit = KitWithReferences();
    ASSERT_FALSE(kit.isEmpty());
    // If the part and the kit had equal lists, a window that failed to switch would still pass.
    ASSERT_NE(References(part), References(kit));

    CCorrispondenzeDlg* window = m_screen.ShowPartReferences(part, QString());
    EXPECT_EQ(SortedRows(*window->GetGrid()), References(part));
    // The kit code wins over the part code and the vehicle...
    EXPECT_EQ(m_screen.ShowKitReferences(kit), window);
    EXPECT_EQ(window->GetCodeValue()->GetText(), kit);
    EXPECT_EQ(SortedRows(*window->GetGrid()), References(kit));
    // ...until a part code is set again, which forgets it.
    m_screen.ShowPartReferences(part, QString());
    // Qt treats a null and an empty string as equal, so either one counts as a forgotten kit code.
    EXPECT_EQ(window->GetKitCode(), QString());
    EXPECT_EQ(window->GetCodeValue()->GetText(), part);
    EXPECT_EQ(SortedRows(*window->GetGrid()), References(part));
    EXPECT_TRUE(window->isVisible());
    // Refilling the window must not lead to any call recorded by the owner screen.
    EXPECT_TRUE(m_screen.m_calls.empty());
}

TEST_F(CrossReferenceWindowTest, ACodeWithAQuoteIsLookedUpWithoutAnError) {
    // The fixture fails the test on any message box, "Error opening recordset." included.
    CCorrispondenzeDlg* window = m_screen.ShowPartReferences(QStringLiteral("ZT'10100"), QStringLiteral("100'363"));
    // An empty grid alone cannot tell a failed query from one without matches. The check for
    // message boxes in the fixture's destructor makes that difference.
    EXPECT_EQ(window->GetGrid()->RowCount(), 0);
    EXPECT_EQ(window->GetCodeValue()->GetText(), QStringLiteral("ZT'10100"));
    m_screen.ShowKitReferences(QStringLiteral("KZT'01100"));
    EXPECT_EQ(window->GetGrid()->RowCount(), 0);
}

TEST_F(CrossReferenceWindowTest, EnterAndEscapeDoNothing) {
    const QString code = FittedPartWithReferences().value(0);
    CCorrispondenzeDlg* window = m_screen.ShowPartReferences(code, QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Qt reports the main Return key and the keypad's Enter as separate keys, so both are tried.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Keys go to the grid and to the window itself, since either may hold the focus when the
        // user types.
        QTest::keyClick(window->GetGrid(), key);
        QTest::keyClick(window, key);
    }
    // A close that deletes the window later would go unnoticed until the posted events have run.
    ProcessPosted();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(m_screen.m_pCorrispondenze.get(), window);
    EXPECT_TRUE(m_screen.m_calls.empty());
}

TEST_F(CrossReferenceWindowTest, ItSitsCentredAtTheDesignResolutionAndAtAFixedPlaceOtherwise) {
    const QString code = FittedPartWithReferences().value(0);
    CCorrispondenzeDlg* centred = m_screen.ShowPartReferences(code, QString());
    EXPECT_EQ(centred->size(), QSize(243, 209));
    // The grid reaches one pixel past the client area: 0 + 244 against a width of 243, and 35 +
    // 175 = 210 against a height of 209.
    EXPECT_EQ(centred->GetGrid()->geometry(), QRect(0, 35, 244, 175));
    // QRect's centre is worked out from inclusive edges in whole numbers, so the expected point is
    // (511, 383).
    EXPECT_EQ(centred->frameGeometry().center(), QRect(0, 0, 1024, 768).center());

    // A second stub screen is needed because the first would hand back its window, already placed
    // in the centre.
    StubOwnerScreen other(COwnerKind::kCrossComponents);
    // The resolution has to change before the window is first shown, so that its placing sees 120
    // instead of 96.
    m_metrics.SetLogicalDpi(120);
    CCorrispondenzeDlg* placed = other.ShowPartReferences(code, QString());
    EXPECT_EQ(placed->frameGeometry().topLeft(), QPoint(252, 387));
    // The frame is 6 pixels wider and 30 taller than the 243 x 209 client size checked above.
    EXPECT_EQ(placed->frameGeometry().size(), QSize(249, 239));
}

}  // namespace
