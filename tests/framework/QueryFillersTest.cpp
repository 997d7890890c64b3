/*
 * Exercises the CScreenHelper methods that run a query and put the result into a combo box, a
 * grid, a string or a list, and ShowImage, which finds a picture by its code. A querying test
 * first sets up its database and then calls NewHelper. The combo box and the picture control are
 * addressed by their control id, the grid by pointer. Two concerns run through the tests: a fill
 * must replace what an earlier one left behind, even when it finds nothing, and changes made in
 * code must not look like a choice of the user, which m_userChanges counts.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QRect>
#include <QTest>

#include "framework/CGridCtrl.h"
#include "platform/ChildControl.h"
#include "platform/ComboBox.h"
#include "platform/PictureControl.h"
#include "support/FillersTest.h"

namespace {

const int kComboId = 1008;
const int kPictureId = 1041;

// Provides a window with a combo box and a grid for the fillers to work on. The database is left
// to the test, since some need their own rows.
class QueryFillersTest : public FillersTest {
protected:
    QueryFillersTest() {
        // The id given here is the one the tests pass to FillCombo and FillComboSorted, which get
        // no pointer to the box.
        platform::ChildControl::Attach(&m_combo, &m_window, kComboId, QRect(10, 10, 200, 24));
        // Counts the notifications of the combo box. Fills and selections made in code must leave
        // the count unchanged.
        m_combo.SetSelectionChangeHandler([this] { ++m_userChanges; });
        m_grid.Create(QRect(0, 100, 700, 300), &m_window, 1024);
    }

    void UseListsDatabase() {
        // The Componente table has to come first, as rows are inserted into it further down. The
        // names in Casa are stored neither in alphabetical order nor in one letter case, so stored
        // order, plain byte order and case-blind order all give different lists. NOCASE on that
        // column lets a query for 'BREKKO' find 'Brekko'.
        UseDatabase(QString::fromLatin1(kComponenteTable) +
                    "CREATE TABLE Casa (Casa TEXT COLLATE NOCASE, Nazione TEXT);"
                    "INSERT INTO Casa VALUES ('Zorvat', 'Italia'), ('alvena', 'Francia'), ('Brekko', 'Germania');"
                    "INSERT INTO Componente (Veicolo, Modello, Data, Funzione, Note, [Codice Zelvo]) VALUES"
                    " ('1', 'Harbor 1.3', '07/2014 - 08/2019', 'TIMING BELT', '', '113RP32'),"
                    " ('2', 'Arrow 2.0', '01/2001 - 12/2005', 'TIMING BELT', 'With A/C', '113RP32'),"
                    " ('3', 'Delta 1.6', '03/2004 - 12/2010', 'IDLER PULLEY', 'O''Brien', 'ZI20104');"
                    "CREATE TABLE ComponenteKitDettaglio (CodiceKit TEXT, CodiceComponente TEXT, Immagine TEXT);"
                    "INSERT INTO ComponenteKitDettaglio VALUES ('KZT1', 'A', 'k1a'), ('KZT1', 'B', 'k1b'),"
                    " ('KZT1', 'C', 'k1c');"
                    "CREATE TABLE [Componente Kit] ([Codice Zelvo] TEXT, [Cinghia 1] TEXT, [Cinghia 2] TEXT);"
                    "INSERT INTO [Componente Kit] VALUES ('KZT1', '113RP32', '6PK1200');");
    }

    QStringList ComboEntries() const {
        QStringList entries;
        for (int i = 0; i < m_combo.GetCount(); ++i) entries << m_combo.GetText(i);
        return entries;
    }

    platform::ComboBox m_combo;
    CGridCtrl m_grid;
    int m_userChanges = 0;
};

// Values are added row by row and, within a row, column by column: three rows of two values give
// six entries, with each name followed by its country.
TEST_F(QueryFillersTest, ComboGetsEveryValueOfEveryRowAndSelectsTheFirstQuietly) {
    UseListsDatabase();
    auto helper = NewHelper();
    // An entry from before the fill, which must be gone afterwards.
    m_combo.AddString("left over");
    helper->FillCombo(kComboId, "SELECT Casa, Nazione FROM Casa", false);
    EXPECT_EQ(ComboEntries(), QStringList({"Zorvat", "Italia", "alvena", "Francia", "Brekko", "Germania"}));
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    EXPECT_EQ(m_userChanges, 0);

    // A list with the sorted style orders what it is given itself, case ignored.
    m_combo.SetSorted(true);
    // The rows still arrive as Zorvat, alvena, Brekko; the box puts them in order. The selected
    // first entry is therefore the first after sorting, alvena, and not the first row found.
    helper->FillCombo(kComboId, "SELECT Casa FROM Casa", false);
    EXPECT_EQ(ComboEntries(), QStringList({"alvena", "Brekko", "Zorvat"}));
    EXPECT_EQ(m_combo.GetText(m_combo.GetCurSel()), "alvena");

    // Nothing found: an empty list with no selection.
    helper->FillCombo(kComboId, "SELECT Casa FROM Casa WHERE Casa = 'none'", false);
    EXPECT_EQ(m_combo.GetCount(), 0);
    EXPECT_EQ(m_combo.GetCurSel(), -1);
    EXPECT_EQ(m_userChanges, 0);
    // Guards against a fill that leaves the box with repainting switched off, which would freeze
    // it on screen.
    EXPECT_TRUE(m_combo.updatesEnabled());
}

TEST_F(QueryFillersTest, ComboNotifiesOnlyTheUsersOwnChoice) {
    UseListsDatabase();
    auto helper = NewHelper();
    m_combo.SetSorted(true);
    // Leaves alvena at 0, Brekko at 1 and Zorvat at 2, with 0 selected. The indexes below rely on
    // this.
    helper->FillCombo(kComboId, "SELECT Casa FROM Casa", false);
    m_window.show();
    // The key press needs a visible window and a focused box, so both are arranged before it is
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    m_combo.setFocus();
    QTest::keyClick(&m_combo, Qt::Key_Down);
    EXPECT_EQ(m_combo.GetCurSel(), 1);
    EXPECT_EQ(m_userChanges, 1);
    // The search takes the beginning of an entry and ignores letter case; -1 starts it at the
    // first entry. FindStringExact also ignores case but wants the whole text, so "Brek" finds
    // nothing there.
    EXPECT_EQ(m_combo.FindString(-1, "ZOR"), 2);
    EXPECT_EQ(m_combo.FindString(2, "b"), 1);  // the search wraps round after the last entry
    EXPECT_EQ(m_combo.FindStringExact(-1, "brekko"), 1);
    EXPECT_EQ(m_combo.FindStringExact(-1, "Brek"), -1);
    // SelectString really moves the selection, here to Zorvat, yet the counter stays at the 1 from
    // the key press.
    EXPECT_EQ(m_combo.SelectString(-1, "z"), 2);
    EXPECT_EQ(m_userChanges, 1);
}

TEST_F(QueryFillersTest, AListAboutToDropDownRefillsItselfBeforeItShowsItsEntries) {
    UseListsDatabase();
    auto helper = NewHelper();
    m_combo.SetSorted(true);
    // Starts with one entry, so the three seen later can only come from the refill in the
    // drop-down handler.
    helper->FillCombo(kComboId, "SELECT Casa FROM Casa WHERE Casa = 'Brekko'", false);
    int dropDowns = 0;
    m_combo.SetDropDownHandler([&] {
        ++dropDowns;
        helper->FillCombo(kComboId, "SELECT Casa FROM Casa", false);
        // The refill selects the first entry, alvena, so the earlier choice has to be looked up
        // and selected again. An exact search is used because a prefix could match a different,
        // longer entry.
        m_combo.SetCurSel(m_combo.FindStringExact(-1, "Brekko"));
    });
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    EXPECT_EQ(dropDowns, 0);  // filling in code drops nothing down

    m_combo.setFocus();
    // Alt+Down is the keyboard way to open the list, and takes the same handler as a user would
    // trigger.
    QTest::keyClick(&m_combo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dropDowns, 1);
    ASSERT_TRUE(m_combo.view()->isVisible());
    // Counts the rows in the open list itself: three means the refill came before the entries were
    // shown, and one would mean the list opened with the old content.
    EXPECT_EQ(m_combo.view()->model()->rowCount(), 3);
    EXPECT_EQ(ComboEntries(), QStringList({"alvena", "Brekko", "Zorvat"}));
    EXPECT_EQ(m_combo.GetText(m_combo.GetCurSel()), "Brekko");
    m_combo.hidePopup();
    // Neither the refill nor SetCurSel inside the handler counts as a choice of the user.
    EXPECT_EQ(m_userChanges, 0);
}

TEST_F(QueryFillersTest, SortedComboOrdersBeltSizesWithoutALimitOnTheirNumber) {
    QString sql = QString::fromLatin1(kComponenteTable);
    QStringList inserted = {"7PK900", "6PK1230", "6PK1200", "12PK1445", "3PKK750", "3PK2385"};
    // Adds 8PK3000 to 8PK4199, far more entries than a small fixed table of sizes would hold.
    for (int i = 0; i < 1200; ++i) inserted << QStringLiteral("8PK%1").arg(3000 + i);
    for (const QString& code : inserted)
        sql += "INSERT INTO Componente ([Codice Zelvo], [Tipo Componente]) VALUES ('" + code + "', 'PV');";
    sql += "INSERT INTO Componente ([Codice Zelvo], [Tipo Componente]) VALUES ('560PK100', 'PV');";
    UseDatabase(sql);
    auto helper = NewHelper();
    helper->FillComboSorted(kComboId, "SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'PV'",
                            false);
    const QStringList entries = ComboEntries();
    // 6 listed codes, 1200 generated ones and 560PK100.
    ASSERT_EQ(entries.size(), 1207);
    QStringList ordinary = entries;
    // 560PK100 must be present, which the count and its removal here cover, but its position is
    // left open. The order is checked on the remaining 1206 entries.
    ordinary.removeAll("560PK100");
    // The leading number is compared as a number, then the letters, then the length. So 3PK comes
    // before 3PKK although 2385 is greater than 750, and 12PK1445 ends up last, where plain text
    // order would put it first.
    EXPECT_EQ(ordinary.mid(0, 5), QStringList({"3PK2385", "3PKK750", "6PK1200", "6PK1230", "7PK900"}));
    EXPECT_EQ(ordinary.mid(5, 2), QStringList({"8PK3000", "8PK3001"}));
    EXPECT_EQ(ordinary.last(), "12PK1445");
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    EXPECT_EQ(m_userChanges, 0);
}

TEST_F(QueryFillersTest, SingleValuesAndListsFromQueries) {
    UseListsDatabase();
    auto helper = NewHelper();
    EXPECT_EQ(helper->QueryValue("SELECT Nazione FROM Casa WHERE Casa = 'BREKKO'", false), "Germania");
    // "0" stands for no row found, while a row whose value is empty gives an empty string, as the
    // next check shows. Callers can tell the two apart by this.
    EXPECT_EQ(helper->QueryValue("SELECT Nazione FROM Casa WHERE Casa = 'none'", false), "0");
    EXPECT_EQ(helper->QueryValue("SELECT Note FROM Componente WHERE Veicolo = '1'", false), "");
    // Two columns are selected but the list takes just the first value of each row, unlike
    // FillCombo, which adds them all.
    EXPECT_EQ(helper->QueryList("SELECT Casa, Nazione FROM Casa"), QStringList({"Zorvat", "alvena", "Brekko"}));
    EXPECT_TRUE(helper->QueryList("SELECT Casa FROM Casa WHERE Casa = 'none'").isEmpty());
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // A statement the driver rejects is reported by the database layer and gives no rows.
    EXPECT_EQ(helper->QueryValue("SELECT Nothing FROM Nowhere", false), "0");
    // Exactly one message is expected for the rejected statement; the successful and the empty
    // queries before it showed none.
    EXPECT_EQ(m_boxes.Texts(), QStringList({"Error opening recordset."}));
    // No override cursor, such as a wait cursor, may remain after a failed query.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QueryFillersTest, AClosedConnectionShowsNoRowsOfAnEarlierQuery) {
    UseListsDatabase();
    auto helper = NewHelper();
    // Fills both controls while the connection is open, so that there are old rows which the calls
    // after Close must clear.
    helper->FillCombo(kComboId, "SELECT Casa FROM Casa", false);
    helper->FillGridIcons("SELECT Modello, Data, Funzione, Note FROM Componente", &m_grid, 1, 35);
    ASSERT_EQ(m_combo.GetCount(), 3);
    helper->m_db.Close();

    EXPECT_EQ(helper->QueryValue("SELECT Casa FROM Casa", false), "0");
    EXPECT_TRUE(helper->QueryList("SELECT Casa FROM Casa").isEmpty());
    helper->FillCombo(kComboId, "SELECT Casa FROM Casa", false);
    EXPECT_EQ(m_combo.GetCount(), 0);
    helper->FillGridIcons("SELECT Modello, Data, Funzione, Note FROM Componente", &m_grid, 1, 35);
    EXPECT_EQ(m_grid.RowCount(), 0);
    // Without a connection the result has no value at all, which differs from an empty list of
    // flags.
    EXPECT_FALSE(helper
                     ->FillResultsGrid("SELECT Casa FROM Casa", &m_grid, 100, 0, 20,
                                       "SELECT Casa FROM Casa WHERE "
                                       "Casa = '",
                                       0, false, 0, false)
                     .has_value());
    EXPECT_EQ(m_grid.RowCount(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QueryFillersTest, ApplicationsGridHasAnArrowAndTheValuesOfEachRow) {
    UseListsDatabase();
    auto helper = NewHelper();
    // ORDER BY fixes the row numbers used below: Delta 1.6 belongs to vehicle 3 and so lands in
    // row 2.
    helper->FillGridIcons("SELECT Modello, Data, Funzione, Note FROM Componente ORDER BY Veicolo", &m_grid, 1, 35);
    ASSERT_EQ(m_grid.RowCount(), 3);
    ASSERT_EQ(m_grid.ColumnCount(), 5);
    // The icon column takes the 35 passed to the filler, the first text column is the wide one and
    // the rest share one width. Together with the four values that makes five columns.
    const int widths[] = {35, 285, 110, 110, 110};
    for (int column = 0; column < 5; ++column) EXPECT_EQ(m_grid.ColumnWidth(column), widths[column]);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(m_grid.GetItemImage(r, 0), 0);
        EXPECT_TRUE(m_grid.IsCellLink(r, 0));
    }
    EXPECT_EQ(m_grid.GetItemText(2, 1), "Delta 1.6");
    // The doubled quote in the INSERT statement is SQL notation for a single one, and the grid
    // shows the stored text.
    EXPECT_EQ(m_grid.GetItemText(2, 4), "O'Brien");

    // A query with fewer values than columns leaves the last cells empty.
    helper->FillGridIcons("SELECT Modello, Data FROM Componente ORDER BY Veicolo", &m_grid, 1, 35);
    ASSERT_EQ(m_grid.ColumnCount(), 5);
    EXPECT_EQ(m_grid.GetItemText(0, 2), "07/2014 - 08/2019");
    EXPECT_TRUE(m_grid.GetItemText(0, 3).isEmpty());
    EXPECT_TRUE(m_grid.GetItemText(0, 4).isEmpty());

    helper->FillGridIcons("SELECT Modello FROM Componente WHERE Veicolo = 'none'", &m_grid, 1, 35);
    EXPECT_EQ(m_grid.RowCount(), 0);
    // With no rows the columns go too, so no empty frame of the previous result remains.
    EXPECT_EQ(m_grid.ColumnCount(), 0);
}

TEST_F(QueryFillersTest, CompositionRowAndBeltColumn) {
    UseListsDatabase();
    auto helper = NewHelper();
    // Three pictures in a row of two columns: the third has no cell.
    helper->FillGridIconRow("SELECT DISTINCT CodiceKit, Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = 'KZT1'",
                            &m_grid, 2);
    ASSERT_EQ(m_grid.RowCount(), 1);
    ASSERT_EQ(m_grid.ColumnCount(), 2);
    for (int column = 0; column < 2; ++column) {
        // Here a row of the query becomes a column of the grid, so the pictures lie side by side
        // in row 0.
        EXPECT_EQ(m_grid.GetItemImage(0, column), 0);
        EXPECT_TRUE(m_grid.IsCellLink(0, column));
    }
    EXPECT_GE(m_grid.ColumnWidth(0), 180);  // widened to the grid's width

    helper->FillGridIconRow("SELECT DISTINCT CodiceKit, Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = 'KZT1'",
                            &m_grid, 6);
    ASSERT_EQ(m_grid.ColumnCount(), 6);
    EXPECT_EQ(m_grid.GetItemImage(0, 2), 0);
    // Three pictures fill columns 0 to 2. Column 3 exists but holds no image, which reads as -1,
    // and columns 4 and 5 are collapsed to zero width.
    EXPECT_EQ(m_grid.GetItemImage(0, 3), -1);
    EXPECT_EQ(m_grid.ColumnWidth(4), 0);
    EXPECT_EQ(m_grid.ColumnWidth(5), 0);

    // The opposite layout: the values of one query row are placed below each other, value i in
    // grid row i of a single column.
    helper->FillGridColumn("SELECT [Cinghia 1], [Cinghia 2] FROM [Componente Kit] WHERE [Codice Zelvo] = 'KZT1'",
                           &m_grid, 2);
    ASSERT_EQ(m_grid.RowCount(), 2);
    ASSERT_EQ(m_grid.ColumnCount(), 1);
    EXPECT_EQ(m_grid.ColumnWidth(0), 136);
    EXPECT_EQ(m_grid.GetItemText(0, 0), "113RP32");
    EXPECT_EQ(m_grid.GetItemText(1, 0), "6PK1200");

    // More rows asked for than the query has values: the rest stay empty.
    helper->FillGridColumn("SELECT [Cinghia 1] FROM [Componente Kit] WHERE [Codice Zelvo] = 'KZT1'", &m_grid, 2);
    ASSERT_EQ(m_grid.RowCount(), 2);
    EXPECT_TRUE(m_grid.GetItemText(1, 0).isEmpty());

    helper->FillGridColumn("SELECT [Cinghia 1] FROM [Componente Kit] WHERE [Codice Zelvo] = 'none'", &m_grid, 2);
    // The requested two rows are made only when the query finds something; otherwise the grid is
    // emptied.
    EXPECT_EQ(m_grid.RowCount(), 0);
}

TEST_F(QueryFillersTest, PicturesLoadFromTheirFoldersAndUnsafeNamesCountAsMissing) {
    platform::PictureControl picture;
    platform::ChildControl::Attach(&picture, &m_window, kPictureId, QRect(10, 300, 230, 230));
    // In the kit folder the file name is "immagine kit " followed by the code, while in the folder
    // of the next line it is the code alone.
    WriteBitmap("Immagini Kit/Thumbs/immagine kit K1A.bmp", QSize(120, 90));
    WriteBitmap("Immagini Tenditori/ZT10105.bmp", QSize(64, 48));
    // Reached only by a name that climbs out of the thumbnail folder.
    WriteBitmap("immagine kit outside.bmp", QSize(10, 10));
    // Creates a real folder called "immagine kit x". With it the path built from
    // "x/../../../immagine kit outside" would lead to the existing file above, so that case fails
    // because the name is refused and not because a folder is missing.
    WriteBitmap("Immagini Kit/Thumbs/immagine kit x/placeholder.bmp", QSize(1, 1));
    CScreenHelper helper(&m_window, true, false, false);

    struct Case {
        const char* code;
        const char* folder;
        bool thumbnail;
        QSize shown;  // empty: no picture
    };
    const Case cases[] = {
        {"K1A", "Immagini Kit\\Thumbs\\", false, QSize(120, 90)},
        {"k1a", "Immagini Kit\\Thumbs\\", true, QSize(230, 230)},  // letter case ignored; stretched
        {"missing", "Immagini Kit\\Thumbs\\", false, QSize()},
        {"", "Immagini Kit\\Thumbs\\", false, QSize()},
        {"ZT10105", "Immagini Tenditori\\", true, QSize(64, 48)},  // part drawings keep their size
        {"x/../../../immagine kit outside", "Immagini Kit\\Thumbs\\", false, QSize()},
        {"x\\..\\..\\..\\immagine kit outside", "Immagini Kit\\Thumbs\\", false, QSize()},
        {"../immagine kit outside", "Immagini Tenditori\\", false, QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Shows a known picture before each case, so a code without a picture has to clear the
        // control and not merely leave it blank.
        helper.ShowImage("K1A", "Immagini Kit\\Thumbs\\", kPictureId, false);
        ASSERT_TRUE(picture.HasPicture());
        helper.ShowImage(QString::fromLatin1(c.code), QString::fromLatin1(c.folder), kPictureId, c.thumbnail);
        EXPECT_EQ(picture.HasPicture(), !c.shown.isEmpty());
        // The table's QSize() is an invalid size, -1 by -1, whereas a control without a picture
        // reports 0 by 0; the expression converts one into the other.
        EXPECT_EQ(picture.PictureSize(), c.shown.isEmpty() ? QSize(0, 0) : c.shown);
    }
    // A picture that cannot be found leaves the control blank without bothering the user with a
    // message.
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

}  // namespace
