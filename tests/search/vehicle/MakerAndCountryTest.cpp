#include <QAbstractItemView>
#include <QCollator>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <set>

#include "SampleCatalogue.h"
#include "SampleCatalogueBuilder.h"
#include "VehicleScreenTest.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "search/queries/CVehicleQueries.h"

namespace {

class MakerAndCountryTest : public VehicleScreenTest {
protected:
    // Sorted as the list sorts itself: letters compared without regard to case.
    static QStringList CaseInsensitiveOrder(QStringList texts) {
        // The argument is a copy, so the caller's list keeps its order. A stable sort leaves texts
        // that differ only in case in the order the query gave them.
        std::stable_sort(texts.begin(), texts.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return texts;
    }

    // The distinct model, engine and year rows of a maker's vehicles of the category.
    std::set<QStringList> VehiclesOf(const QString& maker, const QString& type) const {
        // Vehicles that share model, engine and year fall together into one entry here, just as
        // the grid is expected to show them in one row.
        std::set<QStringList> rows;
        for (const QStringList& row : Rows(CVehicleQueries::VehicleRows(maker, type))) rows.insert(row);
        return rows;
    }

    // A set hides repeated rows: a grid showing the same vehicle twice still equals the expected
    // set. The first test therefore compares RowCount() with the size of the set too.
    static std::set<QStringList> GridRows(const CGridCtrl* grid) {
        std::set<QStringList> rows;
        for (int row = 0; row < grid->RowCount(); ++row) rows.insert(RowTexts(grid, row));
        return rows;
    }

    // Compares UTF-8 bytes, unlike the maker list, so a capital Z sorts before a small a. Equal
    // neighbours pass, which lets one model fill several rows, and so does an empty grid.
    static bool SortedByModel(const CGridCtrl* grid) {
        const QStringList models = ColumnTexts(grid, 0);
        return std::is_sorted(models.begin(), models.end(),
                              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    }

    // What a user sees of the vehicle on show: the model, engine and year labels.
    QStringList ValueLabels() const {
        // Reads through m_pScreen, so it describes the screen opened last and must not be called
        // before Open.
        return {m_pScreen->GetModelValue()->GetText(), m_pScreen->GetEngineValue()->GetText(),
                m_pScreen->GetYearValue()->GetText()};
    }
};

TEST_F(MakerAndCountryTest, EachScreenListsTheMakersOfItsCategoryAndTheFirstMakersVehicles) {
    for (const ScreenKind& kind : kScreenKinds) {
        SCOPED_TRACE(kind.name);
        CVehicleSearchDlg* screen = Open(kind.id);
        ASSERT_TRUE(screen);
        const QString type = QString::fromLatin1(kind.vehicleType);
        const QStringList makers = CaseInsensitiveOrder(Column(CVehicleQueries::Makers(type)));
        // Stops the test before makers.front() is read from an empty list.
        ASSERT_FALSE(makers.isEmpty());
        EXPECT_EQ(ListEntries(screen->GetMakerList()), makers);
        EXPECT_EQ(screen->GetMakerList()->GetCurSel(), 0);

        // The first maker's vehicles, one row per model, engine and year, in model order, with
        // the first row selected and focused.
        const CGridCtrl* vehicles = screen->GetVehicleGrid();
        EXPECT_EQ(GridRows(vehicles), VehiclesOf(makers.front(), type));
        // The set comparison above would miss a row shown twice; the count catches it.
        EXPECT_EQ(vehicles->RowCount(), int(VehiclesOf(makers.front(), type).size()));
        EXPECT_TRUE(SortedByModel(vehicles));
        // An empty grid has no focus cell, which it reports as row -1.
        EXPECT_EQ(vehicles->FocusCell().row, vehicles->RowCount() > 0 ? 0 : -1);
        if (vehicles->RowCount() > 0) {
            // Both low bits must be set and the others are masked out: a state of 0x7 gives 0x3
            // and passes, while 0x2 fails.
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(vehicles->GetItemState(0, column) & 0x3, 0x3u) << column;
        }
        // The selection made on opening does not count as a click: parts and labels stay empty
        // until the user picks a vehicle row.
        EXPECT_EQ(screen->GetPartsGrid()->RowCount(), 0);
        EXPECT_EQ(ValueLabels(), QStringList({"", "", ""}));
        EXPECT_EQ(screen->GetTitle()->GetText(), m_pApp->LoadString(screen->GetProfile().nTitleString));
        EXPECT_EQ(screen->GetSortArrow(0), 190);
        // The list pointer is null on the other screens, so tests may use GetCountryList() only on
        // screens 144 and 156.
        EXPECT_EQ(screen->GetCountryList() != nullptr, kind.id == 144 || kind.id == 156);
    }
}

TEST_F(MakerAndCountryTest, CarsListEveryCountryAndLightCommercialVehiclesAllButSweden) {
    const QStringList countries = CaseInsensitiveOrder(Column(QStringLiteral("SELECT Inghilterra FROM Nazione")));
    // Without Sweden in the table, the removal further down would change nothing and the check of
    // the second screen would prove nothing.
    ASSERT_TRUE(countries.contains(QStringLiteral("Sweden")));

    CVehicleSearchDlg* cars = Open(144);
    EXPECT_EQ(ListEntries(cars->GetCountryList()), countries);
    // The first country is shown, but every car maker stays in the list.
    EXPECT_EQ(cars->GetCountryList()->GetCurSel(), 0);
    // The sizes are enough to show that the country on display has not filtered the list: a
    // filtered list would be shorter than the full query result.
    EXPECT_EQ(ListEntries(cars->GetMakerList()).size(), Column(CVehicleQueries::Makers(QStringLiteral("A"))).size());

    CVehicleSearchDlg* vans = Open(156);
    QStringList withoutSweden = countries;
    withoutSweden.removeAll(QStringLiteral("Sweden"));
    EXPECT_EQ(ListEntries(vans->GetCountryList()), withoutSweden);
}

TEST_F(MakerAndCountryTest, ChoosingACountryListsItsMakersOfTheCategory) {
    struct Case {
        int screen;
        const char* country;
        QStringList makers;
    };
    // The Netherlands stands for a country without car makers. Vellani appears under Italy on both
    // screens, with different neighbours, because the list depends on the category as well as on
    // the country.
    const Case cases[] = {
        {144, "Italy", {"Pellegra", "Vellani"}},
        {144, "Sweden", {"Skarvik"}},
        {144, "Netherlands", {}},
        {156, "Italy", {"Officine D'Arzano", "Vellani", "Vellani Industriale"}},
        {156, "Ivory Coast", {"Lagunaire"}},
        {156, "France", {"Lumerac", "Morvant"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        CVehicleSearchDlg* screen = Open(c.screen);
        Choose(screen->GetCountryList(), QString::fromUtf8(c.country));
        EXPECT_EQ(ListEntries(screen->GetMakerList()), c.makers);
        // Then as if the first maker were chosen; a country without makers leaves both grids empty.
        const QString type = QString::fromLatin1(c.screen == 144 ? "A" : "VC");
        // front() must not be called on an empty list, so a country without makers gets the empty
        // set directly.
        const std::set<QStringList> expected = c.makers.isEmpty() ? std::set<QStringList>()
                                                                  : VehiclesOf(c.makers.front(), type);
        EXPECT_EQ(GridRows(screen->GetVehicleGrid()), expected);
        EXPECT_EQ(screen->GetPartsGrid()->RowCount(), 0);
    }
}

TEST_F(MakerAndCountryTest, TheEmptyCountryListsEveryMakerWithVehiclesOfTheCategory) {
    CVehicleSearchDlg* screen = Open(144);
    // Sweden leaves Skarvik alone in the list, so the makers found after the next choice can only
    // come from the empty entry.
    Choose(screen->GetCountryList(), QStringLiteral("Sweden"));
    Choose(screen->GetCountryList(), QString());
    const QStringList makers = ListEntries(screen->GetMakerList());
    // This query is narrower than Makers: Pellegra is listed when Italy is chosen, but drops out
    // here because it has no vehicles.
    EXPECT_EQ(makers, CaseInsensitiveOrder(Column(CVehicleQueries::MakersWithVehicles(QStringLiteral("A")))));
    // A maker of table Casa without vehicles is not among them.
    EXPECT_FALSE(makers.contains(QStringLiteral("Pellegra")));
    EXPECT_TRUE(makers.contains(QStringLiteral("Orvani")));
}

// Checked against the makers the generator gave vehicles of the category, not against the
// screen's own query: a maker with many vehicles is listed once. (::SampleCatalogue is the
// generator's catalogue, not the run's folder of the same name.)
TEST_F(MakerAndCountryTest, TheEmptyCountryListsEachMakerWithVehiclesOfTheCategoryOnce) {
    const ::SampleCatalogue catalogue = SampleCatalogueBuilder(CatalogueSize::Small).build();
    for (const auto& [screenId, type] : {std::pair{144, "A"}, std::pair{156, "VC"}}) {
        SCOPED_TRACE(type);
        std::set<QString> known;
        for (const ::SampleCatalogue::Vehicle& vehicle : catalogue.vehicles) {
            if (vehicle.type == type)
                known.insert(QString::fromStdString(catalogue.makers.at(static_cast<size_t>(vehicle.maker)).name));
        }
        ASSERT_GT(known.size(), 1u);
        CVehicleSearchDlg* screen = Open(screenId);
        Choose(screen->GetCountryList(), QStringLiteral("Italy"));
        Choose(screen->GetCountryList(), QString());
        EXPECT_EQ(ListEntries(screen->GetMakerList()), CaseInsensitiveOrder(QStringList(known.begin(), known.end())));
    }
}

TEST_F(MakerAndCountryTest, TheCountryListSpeaksTheInterfaceLanguage) {
    // The language is set before the screen opens, so that the country list is filled with names
    // in that language.
    UseLanguage(25);
    CVehicleSearchDlg* screen = Open(144);
    EXPECT_TRUE(ListEntries(screen->GetCountryList()).contains(QStringLiteral("Италия")));
    Choose(screen->GetCountryList(), QStringLiteral("Италия"));
    // The same two makers as for "Italy" in the English list: the translated name must lead to the
    // same country.
    EXPECT_EQ(ListEntries(screen->GetMakerList()), QStringList({"Pellegra", "Vellani"}));
}

TEST_F(MakerAndCountryTest, ChoosingAMakerListsItsVehiclesAndForgetsTheVehicleShown) {
    CVehicleSearchDlg* screen = Open(144);
    // The steps up to the next maker build up state that can be lost: a filled parts grid, labels
    // and a sort on the second column. The assertions confirm that it is there, since otherwise
    // the checks after the new choice would pass without anything having been cleared.
    Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
    EXPECT_EQ(GridRows(screen->GetVehicleGrid()), VehiclesOf(QStringLiteral("Vellani"), QStringLiteral("A")));
    ClickRow(screen->GetVehicleGrid(), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
    Click(screen->GetSortButton(1));
    // A vehicle without engine: the labels go with the maker all the same.
    ClickRow(screen->GetVehicleGrid(), {"Aletta", "", "01/2001 - 12/2005"});
    ASSERT_GT(screen->GetPartsGrid()->RowCount(), 0);
    ASSERT_EQ(screen->GetSortArrow(1), 191);
    ASSERT_EQ(ValueLabels(), QStringList({"Aletta", "", "01/2001 - 12/2005"}));

    Choose(screen->GetMakerList(), QStringLiteral("Kessvar"));
    EXPECT_EQ(GridRows(screen->GetVehicleGrid()), VehiclesOf(QStringLiteral("Kessvar"), QStringLiteral("A")));
    EXPECT_EQ(screen->GetPartsGrid()->RowCount(), 0);
    EXPECT_EQ(ValueLabels(), QStringList({"", "", ""}));
    // The sort returns to its opening state as well: column 1 goes from 191 to 0 and column 0 has
    // 190 again.
    EXPECT_EQ(screen->GetSortArrow(0), 190);
    EXPECT_EQ(screen->GetSortArrow(1), 0);
    // The list must hold exactly one line, so a heading left over from Vellani would fail here.
    EXPECT_EQ(screen->GetVehicleHeaderLines(), QStringList{m_pApp->LoadString(2004) + QStringLiteral(": Kessvar")});
}

TEST_F(MakerAndCountryTest, AMakerWithAQuoteListsItsVehicles) {
    CVehicleSearchDlg* screen = Open(160);
    Choose(screen->GetMakerList(), QStringLiteral("Officine D'Arzano"));
    const std::set<QStringList> expected = VehiclesOf(QStringLiteral("Officine D'Arzano"), QStringLiteral("AU"));
    // A quote that ends the SQL text too early could leave the query without rows. The grid would
    // then be empty too, and two empty sets would compare as equal.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(GridRows(screen->GetVehicleGrid()), expected);
}

TEST_F(MakerAndCountryTest, TypingTheStartOfAMakerAndEnterChoosesIt) {
    CVehicleSearchDlg* screen = Open(158);
    // The small letters "ha" must find "Hallenberg", so the start of a name is matched without
    // regard to case. The check reads the entry at the current selection, not the text typed into
    // the field.
    TypeAndEnter(screen->GetMakerList(), QStringLiteral("ha"));
    EXPECT_EQ(screen->GetMakerList()->GetText(screen->GetMakerList()->GetCurSel()), QStringLiteral("Hallenberg"));
    EXPECT_EQ(GridRows(screen->GetVehicleGrid()), VehiclesOf(QStringLiteral("Hallenberg"), QStringLiteral("C")));

    // A text that begins no entry changes nothing.
    TypeAndEnter(screen->GetMakerList(), QStringLiteral("qq"));
    EXPECT_EQ(screen->GetMakerList()->GetText(screen->GetMakerList()->GetCurSel()), QStringLiteral("Hallenberg"));
    EXPECT_EQ(GridRows(screen->GetVehicleGrid()), VehiclesOf(QStringLiteral("Hallenberg"), QStringLiteral("C")));
}

// Country names are longer than the design's list: the closed list grows into the free space up
// to the grids' edge and shows each chosen name whole, and the open list is as wide as its
// longest name, on the screen.
TEST_F(MakerAndCountryTest, TheCountryListShowsEveryNameWholeClosedAndOpen) {
    for (const int language : {9, 21, 25}) {
        for (const int id : {144, 156}) {
            SCOPED_TRACE(QStringLiteral("language %1, screen %2").arg(language).arg(id).toStdString());
            UseLanguage(language);
            CVehicleSearchDlg* screen = Open(id);
            platform::ComboBox* list = screen->GetCountryList();
            // A Qt combo box has a line edit only while it is editable, and the measurements below
            // are taken on that field.
            ASSERT_TRUE(list && list->lineEdit());
            // This limit holds before any name is chosen; the check inside the loop then asks for
            // exactly this edge when a name needs more room.
            EXPECT_LE(list->geometry().right(), screen->GetVehicleGrid()->geometry().right());
            for (const QString& country : ListEntries(list)) {
                // The empty entry has no name whose width could be measured.
                if (country.isEmpty()) continue;
                SCOPED_TRACE(country.toStdString());
                Choose(list, country);
                const QLineEdit* edit = list->lineEdit();
                ASSERT_EQ(edit->text(), country);
                // The edit field keeps two pixels of margin on each side of its text; a name
                // longer than all the room there is has the list grown to the grid's edge.
                if (edit->fontMetrics().horizontalAdvance(country) + 4 > edit->width()) {
                    EXPECT_EQ(list->geometry().right(), screen->GetVehicleGrid()->geometry().right());
                }
            }
            list->showPopup();
            QAbstractItemView* view = list->view();
            // The popup has to be on the screen before its viewport width and window position can
            // be relied on.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
            EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0));
            // The whole popup window must lie inside the available area, so a list that grows wide
            // for a long name may not run off the desktop.
            EXPECT_TRUE(list->screen()->availableGeometry().contains(view->window()->geometry()));
            if (id == 144) {
                Screenshot(screen, QStringLiteral("cars-country-list-%1").arg(language));
                Screenshot(view->window(), QStringLiteral("cars-country-list-open-%1").arg(language));
            }
            list->hidePopup();
        }
    }
}

}  // namespace
