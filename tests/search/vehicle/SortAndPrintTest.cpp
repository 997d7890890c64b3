/*
 * Drives a vehicle search screen by its sort buttons and its print button and checks what the user
 * ends up with. The sort tests read the order back from the grid's texts and the direction from
 * the size of the arrow pictures. The print tests point PdfPrinters at a file and queue the
 * answers to the message boxes first, because ClickPrint runs through the questions and the
 * printing before it returns; the file is then read back as text. The helpers work on m_pScreen,
 * so a screen must be open before they are called.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "VehicleScreenTest.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"
#include "platform/PictureView.h"
#include "platform/testing/PdfPrinters.h"
#include "search/vehicle/CPartsGridAction.h"
#include "support/PaintCounter.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

namespace {

// Model, engine and years, in the order of the vehicle grid's first three columns, which is how
// ClickRow looks a row up. The first two entries also serve as the expected value labels.
const QStringList kAletta = {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};
// Indexed by the number of the sort button, so the order here must follow that of the buttons.
const int kArrowPictures[] = {1016, 1017, 1018};

class SortAndPrintTest : public VehicleScreenTest {
protected:
    CVehicleSearchDlg* OpenVellani() { return OpenVellaniCars(); }

    // The arrow a user sees beside each column: "up" (bitmap 190, 15 x 15), "down" (191, 14 x 15)
    // or "" for none.
    QStringList Arrows() const {
        QStringList arrows;
        for (const int id : kArrowPictures) {
            // The two bitmaps differ by one pixel in width, and that is what tells them apart. A
            // missing control or an empty picture gives an empty QSize and so "", while an
            // unexpected size gives "?", which matches no expectation.
            const auto* picture = m_pScreen->ControlAs<platform::PictureView>(id);
            const QSize size = picture && picture->HasPicture() ? picture->PictureRect().size() : QSize();
            arrows << (size == QSize(15, 15) ? "up" : size == QSize(14, 15) ? "down" : size.isEmpty() ? "" : "?");
        }
        return arrows;
    }

    // Compares UTF-8 bytes, not letters by locale, so "Z" (0x5A) comes before "a" (0x61). Equal
    // neighbours pass in both directions, and so does an empty list; a caller who needs rows has
    // to check for them.
    static bool Sorted(const QStringList& texts, bool ascending) {
        return std::is_sorted(texts.begin(), texts.end(), [ascending](const QString& a, const QString& b) {
            return ascending ? a.toUtf8() < b.toUtf8() : b.toUtf8() < a.toUtf8();
        });
    }

    void ClickPrint() { Click(m_pScreen->GetHelper()->m_pBtnPrint); }
};

TEST_F(SortAndPrintTest, EachSortButtonSortsTheOtherWayFromTheLastSortAndShowsItsArrow) {
    CVehicleSearchDlg* screen = OpenVellani();
    CGridCtrl* grid = screen->GetVehicleGrid();
    EXPECT_EQ(Arrows(), QStringList({"up", "", ""}));
    struct Step {
        int button;
        bool ascending;
        QStringList arrows;
    };
    // The steps form one chain: each direction is the reverse of the step before it, whichever
    // button that was. From the ascending start the clicks give down, up, down, up, down.
    const Step steps[] = {
        {1, false, {"", "down", ""}},  // right after a maker: descending first
        {1, true, {"", "up", ""}},    {0, false, {"down", "", ""}},
        {2, true, {"", "", "up"}},  // the direction is shared by the three buttons
        {2, false, {"", "", "down"}},
    };
    // Only the grids and the arrows are painted again, not the rest of the screen.
    PaintCounter makers(screen->GetMakerList());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        PaintCounter arrow(m_pScreen->Control(kArrowPictures[step.button]));
        // This counter outlives the steps, so it is set back before each click; the arrow's
        // counter is made anew for each step.
        makers.Reset();
        Click(screen->GetSortButton(step.button));
        // Paints arrive through the event loop, so the pending ones must be let through before
        // either counter is read.
        arrow.LetPendingPaintsHappen(1);
        EXPECT_TRUE(Sorted(ColumnTexts(grid, step.button), step.ascending));
        EXPECT_EQ(Arrows(), step.arrows);
        EXPECT_EQ(screen->GetSortArrow(step.button), step.ascending ? 190 : 191);
        EXPECT_GT(arrow.Count(), 0);
        EXPECT_EQ(makers.Count(), 0);
    }
    // A new maker lists its models in ascending order again, and the next click descends.
    Choose(screen->GetMakerList(), QStringLiteral("Kessvar"));
    EXPECT_EQ(Arrows(), QStringList({"up", "", ""}));
    Click(screen->GetSortButton(0));
    // The last step above sorted descending. Had the new maker not set the direction back, this
    // click would ascend.
    EXPECT_TRUE(Sorted(ColumnTexts(grid, 0), false));
}

TEST_F(SortAndPrintTest, SortingEmptiesThePartsGridButKeepsTheValues) {
    CVehicleSearchDlg* screen = OpenVellani();
    ClickRow(screen->GetVehicleGrid(), kAletta);
    // Without parts here, the empty grid expected after the sort would prove nothing.
    ASSERT_GT(screen->GetPartsGrid()->RowCount(), 0);
    Click(screen->GetSortButton(1));
    EXPECT_EQ(screen->GetPartsGrid()->RowCount(), 0);
    EXPECT_EQ(screen->GetModelValue()->GetText(), kAletta[0]);
    EXPECT_EQ(screen->GetEngineValue()->GetText(), kAletta[1]);
    EXPECT_TRUE(screen->GetVehicleGrid()->SelectedRows().empty());
}

TEST_F(SortAndPrintTest, SortingAnEmptyGridChangesNothing) {
    CVehicleSearchDlg* screen = Open(144);
    Choose(screen->GetCountryList(), QStringLiteral("Netherlands"));
    ASSERT_EQ(screen->GetVehicleGrid()->RowCount(), 0);
    // Button 2 belongs to another column than the one marked now, so an arrow that moved would
    // show up in the comparison.
    Click(screen->GetSortButton(2));
    EXPECT_EQ(Arrows(), QStringList({"up", "", ""}));
    // The direction was kept too: the first sort of the next maker still descends.
    Choose(screen->GetCountryList(), QStringLiteral("Italy"));
    Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
    Click(screen->GetSortButton(2));
    EXPECT_EQ(Arrows(), QStringList({"", "", "down"}));
}

TEST_F(SortAndPrintTest, PrintAsksForEachGridThatHasRowsAndPrintsBothOnPaper) {
    CVehicleSearchDlg* screen = OpenVellani();
    ClickRow(screen->GetVehicleGrid(), kAletta);
    const QString vehiclesPdf = Path(QStringLiteral("vehicles.pdf"));
    const QString partsPdf = Path(QStringLiteral("parts.pdf"));
    platform::PdfPrinters printers(vehiclesPdf);

    // The answers are used in the order of the questions: the vehicle grid (2061) first, then the
    // parts grid (2062). Yes and no therefore print the vehicles alone.
    m_boxes.QueueAnswers({true, false});
    ClickPrint();
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Texts(), QStringList({m_pApp->LoadString(2061), m_pApp->LoadString(2062)}));
    for (const auto& box : m_boxes.Boxes()) EXPECT_EQ(box.caption, QStringLiteral("Print"));
    EXPECT_EQ(printers.AskCount(), 1);

    // The second print goes to its own file, so that vehicles.pdf is still there to be read below.
    // The count of asks is not set back, which is why it reaches 2.
    printers.SetOutputPath(partsPdf);
    // Drops the boxes of the first click, so the size checked below is that of the second click
    // alone.
    m_boxes.Clear();
    m_boxes.QueueAnswers({false, true});
    ClickPrint();
    EXPECT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(printers.AskCount(), 2);

    const QString vehicles = PdfText::Text(vehiclesPdf);
    EXPECT_TRUE(vehicles.contains(m_pApp->LoadString(2004) + QStringLiteral(": Vellani"))) << vehicles.toStdString();
    for (const char* text : {"Model", "Engine", "Year", "Aletta EV", "1.4 (VL140)", "Tessa"})
        EXPECT_TRUE(vehicles.contains(QString::fromLatin1(text))) << text;

    const QString parts = PdfText::Text(partsPdf);
    for (const QString& line : screen->GetPartsHeaderLines()) EXPECT_TRUE(parts.contains(line)) << line.toStdString();
    for (const char* text : {"Function", "Notes", "Code", "Barcode", "Kits", "113RT27", "KZT01183", "From engine no."})
        EXPECT_TRUE(parts.contains(QString::fromLatin1(text))) << text;
    // "Tessa" was found in the vehicles printout above, so its absence here shows that the vehicle
    // grid did not get into the parts printout.
    EXPECT_FALSE(parts.contains(QStringLiteral("Tessa")));
}

TEST_F(SortAndPrintTest, ThePrintQuestionsBelongToTheScreenThatStaysInSight) {
    CVehicleSearchDlg* screen = OpenVellani();
    ClickRow(screen->GetVehicleGrid(), kAletta);
    platform::PdfPrinters printers(Path(QStringLiteral("unused.pdf")));
    // Both questions are declined, so no printer may be asked for; the test looks at the owner of
    // the boxes.
    m_boxes.QueueAnswers({false, false});
    ClickPrint();
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    for (const auto& box : m_boxes.Boxes()) {
        EXPECT_EQ(box.owner, screen);
        EXPECT_TRUE(box.ownerVisible);
    }
    EXPECT_EQ(printers.AskCount(), 0);
}

// Paper carries the codes a clerk orders by: nothing the parts grid holds is shortened there,
// although the screen's columns are as narrow as ever.
TEST_F(SortAndPrintTest, ThePrintedPartsGridHoldsEveryCodeBarcodeAndKitCodeWhole) {
    CVehicleSearchDlg* screen = OpenVellani();
    ClickRow(screen->GetVehicleGrid(), kAletta);
    CGridCtrl* grid = screen->GetPartsGrid();
    ASSERT_GT(grid->RowCount(), 1);
    // The widths on screen are noted before printing and compared at the end, since the printout
    // must not change them.
    std::vector<int> widths;
    for (int column = 0; column < grid->ColumnCount(); ++column) widths.push_back(grid->ColumnWidth(column));
    const QString pdf = Path(QStringLiteral("parts-whole.pdf"));
    platform::PdfPrinters printers(pdf);
    m_boxes.QueueAnswers({false, true});
    ClickPrint();
    ASSERT_EQ(printers.AskCount(), 1);
    // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
    QFile::remove(TestFiles::ScreenshotPath(QStringLiteral("parts-printout.pdf")));
    QFile::copy(pdf, TestFiles::ScreenshotPath(QStringLiteral("parts-printout.pdf")));

    // Splitting at white space makes a cell that wraps over several lines comparable word by word.
    // Words are looked up whole in the set: a code printed as "113RT2" would not pass for
    // "113RT27", as it would not be the same entry.
    const QStringList words = PdfText::Text(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QSet<QString> printed(words.begin(), words.end());
    int kitCodes = 0;
    const int columns[] = {CPartsGridAction::kFunctionColumn, CPartsGridAction::kNoteColumn,
                           CPartsGridAction::kCodeColumn,     CPartsGridAction::kBarcodeColumn,
                           CPartsGridAction::kKitColumn,      CPartsGridAction::kMiniKitColumn};
    for (int row = grid->FixedRowCount(); row < grid->RowCount(); ++row) {
        for (const int column : columns) {
            const QString text = grid->GetItemText(row, column);
            // Counted so that the test cannot pass on a vehicle without kits, where the kit column
            // would have nothing to shorten.
            if (column == CPartsGridAction::kKitColumn && !text.isEmpty()) ++kitCodes;
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(printed.contains(word))
                    << "row " << row << " column " << column << ": " << text.toStdString();
        }
    }
    EXPECT_GT(kitCodes, 0) << "the vehicle should have kit rows";
    for (int column = 0; column < grid->ColumnCount(); ++column)
        EXPECT_EQ(grid->ColumnWidth(column), widths[static_cast<size_t>(column)]) << column;
}

TEST_F(SortAndPrintTest, AnEmptyGridIsNeitherAskedAboutNorPrinted) {
    platform::PdfPrinters printers(Path(QStringLiteral("unused.pdf")));
    // A default answer instead of queued ones: a second question would be answered with yes as
    // well and would show up in both checks below.
    m_boxes.SetDefaultAnswer(true);
    OpenVellani();
    ClickPrint();
    // A maker is chosen but no vehicle, so the parts grid is empty and the vehicle grid's question
    // is the only one.
    EXPECT_EQ(m_boxes.Texts(), QStringList{m_pApp->LoadString(2061)});
    EXPECT_EQ(printers.AskCount(), 1);

    m_boxes.Clear();
    CVehicleSearchDlg* screen = Open(144);
    Choose(screen->GetCountryList(), QStringLiteral("Netherlands"));
    ClickPrint();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    // Still the one ask of the first print, as the counter runs on over both screens.
    EXPECT_EQ(printers.AskCount(), 1);
}

TEST_F(SortAndPrintTest, ThePrintedHeaderFollowsTheInterfaceLanguageAndTheCaptionDoesNot) {
    // Set before the screen is opened, so the screen is built in this language.
    UseLanguage(16);
    OpenVellani();
    const QString pdf = Path(QStringLiteral("italian.pdf"));
    platform::PdfPrinters printers(pdf);
    // One answer is enough: no vehicle row is clicked, so the parts grid has nothing to ask about.
    m_boxes.QueueAnswers({true});
    ClickPrint();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].caption, QStringLiteral("Print"));
    EXPECT_EQ(m_boxes.Boxes()[0].text, m_pApp->LoadString(2061));
    EXPECT_TRUE(PdfText::Text(pdf).contains(QStringLiteral("Marca: Vellani")));
}

}  // namespace
