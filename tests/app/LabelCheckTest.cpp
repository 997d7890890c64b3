#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "app/CMainMenuDlg.h"
#include "app/CSelezioneLinguaDlg.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CInserimentoDatiUtente.h"
#include "cart/CQuantitaDlg.h"
#include "details/COwnerKind.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLegendaDlg.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"
#include "search/kits/CRicercaKitPerCodifica.h"
#include "search/kits/CRicercaKitPumpPerCodifica.h"
#include "search/kits/CRicercaMiniKitPerCodifica.h"
#include "search/parts/CDimensionScreenLayout.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/parts/CRicercaCinghiePerDimensione.h"
#include "search/parts/CRicercaComponentiPerCodifica.h"
#include "search/vehicle/CRicercaAutobusDlg.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"
#include "search/vehicle/CRicercaScooterDlg.h"
#include "search/vehicle/CRicercaTrattoriDlg.h"
#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"
#include "search/vehicle/CVehicleSearchDlg.h"
#include "support/MenuTest.h"
#include "support/StubOwnerScreen.h"
#include "support/TestFiles.h"

namespace {

// Every text of the program's own on a window, in the font the window draws it in, against the
// room it is given, and the gap between neighbouring captions. A label that shows a value (a
// catalogue text or a total; ShowsValue) is left out by rule: it shortens or wraps by design.
// Printed captions are measured as the grid's printout lays them. With the screens filled from
// the sample catalogue, every grid cell and every list entry is measured as the screen draws it.
class LabelCheckTest : public MenuTest {
public:
    struct Window {
        const char* name;
        // Makes and shows the window; the window goes with the returned owner.
        std::function<std::shared_ptr<QWidget>(LabelCheckTest&)> open;
        bool hasTexts = true;     // false: pictures only, so nothing can be cut
        bool printsGrid = false;  // its printout's captions are among the texts
    };

    // "string 2094 "O.E. Kit" needs 60x16, has 20x50"
    QString Describe(const QString& text, QSize needed, QSize room) const {
        QString id = QStringLiteral("?");
        for (unsigned n = 1; n < 4000; ++n) {
            if (m_app.LoadString(n) == text) {
                id = QString::number(n);
                break;
            }
        }
        return QStringLiteral("string %1 \"%2\" needs %3x%4, has %5x%6")
            .arg(id, text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    }

    static bool Fits(QSize needed, QSize room) {
        return needed.width() <= room.width() && needed.height() <= room.height();
    }

    // The label's text wrapped at its word breaks, measured in fractions of a pixel: a font's
    // cell height is its ascent plus descent, which a rectangle laid out for it holds exactly.
    void CheckLabel(const platform::Label& label, QStringList& cuts) const {
        if (label.ShowsValue() || label.LabelText().isEmpty()) return;
        ++m_measured;
        const QFontMetricsF metrics(label.font());
        const QSizeF text = metrics
                                .boundingRect(QRectF(0, 0, std::max(label.width(), 1), 1 << 20),
                                              Qt::TextWordWrap | Qt::TextExpandTabs, label.LabelText())
                                .size();
        const QSize needed(static_cast<int>(std::lround(text.width())), static_cast<int>(std::lround(text.height())));
        if (!Fits(needed, label.size())) cuts << Describe(label.LabelText(), needed, label.size());
        // The text drawn unclipped where the label places it: no ink (a descender of the lowest
        // line, the top of a line centred in too little room) falls above or below the label.
        if (Fits(needed, label.size())) {
            const int outside = InkOutside(label);
            if (outside > 0)
                cuts << Describe(label.LabelText(), needed, label.size()) +
                            QStringLiteral(", draws %1 px above or below").arg(outside);
        }
    }

    // Ink pixels of the label's text above or below the label, drawn as the label draws it.
    static int InkOutside(const platform::Label& label) {
        constexpr int kBorder = 10;
        QImage image(label.size() + QSize(2 * kBorder, 2 * kBorder), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(kBorder, kBorder), label.size()), label.Alignment() | Qt::TextDontClip,
                         label.LabelText());
        painter.end();
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0 && (y < kBorder || y >= kBorder + label.height())) ++outside;
        return outside;
    }

    void CheckButton(const QAbstractButton& button, QStringList& cuts) const {
        if (button.text().isEmpty()) return;
        ++m_measured;
        // Radio and check buttons draw their box beside the text: Qt's own size of both.
        const bool boxed = qobject_cast<const QRadioButton*>(&button) || qobject_cast<const QCheckBox*>(&button);
        const QSize needed = boxed ? button.sizeHint()
                                   : QFontMetrics(button.font()).size(Qt::TextSingleLine, button.text());
        if (!Fits(needed, button.size())) cuts << Describe(button.text(), needed, button.size());
    }

    // On paper a caption wraps at its spaces: each word must fit its column.
    void CheckPrintedCaptions(const CGridCtrl& grid, QStringList& cuts) const {
        for (const platform::GridPrintedText& caption : grid.PrintedCaptions()) {
            const QFontMetricsF metrics(caption.font);
            ++m_printed;
            for (const QString& word : caption.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(word)));
                if (width > caption.room)
                    cuts << QStringLiteral("printed ") +
                                Describe(caption.text, QSize(width, 0), QSize(caption.room, 0));
            }
        }
    }

    // The lines of a caption's ink in the window: its text wrapped as the label wraps it, each
    // line placed as the label aligns it, clipped to the label.
    static std::vector<QRect> InkLines(const platform::Label& label, const QWidget* window) {
        QTextLayout layout(label.LabelText(), label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        std::vector<QRectF> lines;
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.width());
            lines.emplace_back(0, height, line.naturalTextWidth(), line.height());
            height += line.height();
        }
        layout.endLayout();
        const int alignment = label.Alignment();
        const qreal top = (alignment & Qt::AlignVCenter) ? (label.height() - height) / 2 : 0;
        const QPoint origin = label.mapTo(window, QPoint(0, 0));
        std::vector<QRect> inks;
        for (const QRectF& line : lines) {
            const qreal left = (alignment & Qt::AlignRight) ? label.width() - line.width() : 0;
            const QRect ink = QRectF(left, top + line.top(), line.width(), line.height()).toAlignedRect() &
                              label.rect();
            if (!ink.isEmpty()) inks.push_back(ink.translated(origin));
        }
        return inks;
    }

    // Captions side by side keep a gap between their lines that share a height (a line's box
    // holds its ascent and descent, so a pixel at the top and bottom is no ink); captions drawn
    // over one another have none at all.
    static constexpr int kMinimumGap = 6;
    using CaptionInk = std::pair<QString, std::vector<QRect>>;
    static void CheckGaps(const std::vector<CaptionInk>& inks, QStringList& cuts) {
        for (size_t i = 0; i < inks.size(); ++i)
            for (size_t j = i + 1; j < inks.size(); ++j) {
                int gap = std::numeric_limits<int>::max();
                for (const QRect& a : inks[i].second)
                    for (const QRect& b : inks[j].second) {
                        const QRect inner = a.adjusted(0, 1, 0, -1);
                        if (inner.top() > b.bottom() - 1 || b.top() + 1 > inner.bottom()) continue;
                        gap = std::min(gap, std::max(b.left() - a.right(), a.left() - b.right()) - 1);
                    }
                if (gap < 0)
                    cuts << QStringLiteral("\"%1\" is drawn over \"%2\"").arg(inks[i].first, inks[j].first);
                else if (gap < kMinimumGap)
                    cuts
                        << QStringLiteral("\"%1\" is %2 px from \"%3\"").arg(inks[i].first).arg(gap).arg(inks[j].first);
            }
    }

    QStringList CutTexts(QWidget* window) const {
        QStringList cuts;
        std::vector<CaptionInk> inks;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // A window of its own (a list's drop-down, a detail window) is checked as such.
            if (child->window() != window || !child->isVisibleTo(window)) continue;
            if (const auto* label = qobject_cast<const platform::Label*>(child)) {
                CheckLabel(*label, cuts);
                if (!label->ShowsValue() && !label->LabelText().isEmpty())
                    inks.emplace_back(label->LabelText(), InkLines(*label, window));
            }
            if (const auto* button = qobject_cast<const QAbstractButton*>(child)) CheckButton(*button, cuts);
            if (const auto* grid = dynamic_cast<const CGridCtrl*>(child)) CheckPrintedCaptions(*grid, cuts);
        }
        CheckGaps(inks, cuts);
        return cuts;
    }

    template <class T>
    static std::shared_ptr<QWidget> OpenScreen() {
        auto screen = std::make_shared<T>();
        screen->CreateModeless(nullptr);
        Show(screen.get());
        return screen;
    }

    template <class T>
    static std::shared_ptr<QWidget> OpenCodeScreen(const char* mode) {
        auto screen = std::make_shared<T>();
        screen->SetSearchMode(QString::fromLatin1(mode));
        screen->CreateModeless(nullptr);
        Show(screen.get());
        return screen;
    }

    // Each belt type brings its own captions for the dimension lists.
    static std::shared_ptr<QWidget> OpenBeltType(int type) {
        auto screen = std::make_shared<CRicercaCinghiePerDimensione>();
        screen->CreateModeless(nullptr);
        Show(screen.get());
        if (platform::RadioButton* radio = screen->GetRadio(type)) radio->click();
        return screen;
    }

    // The menu with each product's row open in turn; what every row showed is checked.
    std::shared_ptr<QWidget> OpenMenuRows(QStringList& cuts) {
        auto menu = std::make_shared<CMainMenuDlg>();
        menu->CreateModeless(nullptr);
        Show(menu.get());
        for (const int product : {142, 314, 323, 320, 141}) {
            Click(menu->GetCategoryButton(product));
            cuts << CutTexts(menu.get());
        }
        return menu;
    }

    template <class T>
    static std::shared_ptr<QWidget> OpenDialog(QWidget* owner) {
        auto dialog = std::make_shared<T>(owner);
        if constexpr (std::is_same_v<T, CQuantitaDlg>) dialog->SetArticle(QStringLiteral("6PK1200"));
        dialog->CreateModeless(owner);
        Show(dialog.get());
        return dialog;
    }

    // The detail windows as a vehicle screen and a kit screen open them; a code the catalogue does
    // not know still shows every caption.
    static std::shared_ptr<QWidget> OpenDetailWindows(int which) {
        auto owner = which < 2 ? std::make_shared<StubOwnerScreen>(COwnerKind::kCrossCars, COwnerKind::kDrawingCars)
                               : std::make_shared<StubOwnerScreen>(COwnerKind::kCrossKits, COwnerKind::kDrawingKits);
        QWidget* window = nullptr;
        switch (which) {
        case 0:
            window = owner->ShowPartReferences(QStringLiteral("6PK1200"), QString());
            break;
        case 1:
            window = owner->ShowDrawing(QStringLiteral("6PK1200"));
            break;
        case 2:
            window = owner->ShowZoom(0, QStringLiteral("KZT00000"), QStringLiteral("0"));
            break;
        default:
            window = owner->ShowComponents(0, QStringLiteral("KZT00000"), QStringLiteral("0"));
            break;
        }
        if (window) Show(window);
        return owner;
    }

    // The twelve search screens in each of their modes and belt types.
    static std::vector<Window> SearchScreens() {
        return {
            {"cars", [](LabelCheckTest&) { return OpenScreen<CRicercaAutomobiliDlg>(); }, true, true},
            {"light commercial vehicles", [](LabelCheckTest&) { return OpenScreen<CRicercaVeicoliCommercialiDlg>(); }},
            {"trucks", [](LabelCheckTest&) { return OpenScreen<CRicercaCamionDlg>(); }},
            {"buses", [](LabelCheckTest&) { return OpenScreen<CRicercaAutobusDlg>(); }},
            {"tractors", [](LabelCheckTest&) { return OpenScreen<CRicercaTrattoriDlg>(); }},
            {"scooters", [](LabelCheckTest&) { return OpenScreen<CRicercaScooterDlg>(); }},
            {"belts by code", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaCinghiePerCodifica>("codice"); }},
            {"belts by reference",
             [](LabelCheckTest&) { return OpenCodeScreen<CRicercaCinghiePerCodifica>("corrispondenze"); }},
            {"belts by EAN", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaCinghiePerCodifica>("ean"); }},
            {"components by code",
             [](LabelCheckTest&) { return OpenCodeScreen<CRicercaComponentiPerCodifica>("codice"); }},
            {"components by reference",
             [](LabelCheckTest&) { return OpenCodeScreen<CRicercaComponentiPerCodifica>("corrispondenze"); }},
            {"components by EAN", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaComponentiPerCodifica>("ean"); }},
            {"kits by code", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaKitPerCodifica>("codice"); }},
            {"kits by reference",
             [](LabelCheckTest&) { return OpenCodeScreen<CRicercaKitPerCodifica>("corrispondenze"); }},
            {"kits by EAN", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaKitPerCodifica>("ean"); }},
            {"kits with pump by code",
             [](LabelCheckTest&) { return OpenCodeScreen<CRicercaKitPumpPerCodifica>("codice"); }},
            {"kits with pump by reference",
             [](LabelCheckTest&) { return OpenCodeScreen<CRicercaKitPumpPerCodifica>("corrispondenze"); }},
            {"mini kits by code", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaMiniKitPerCodifica>("codice"); }},
            {"mini kits by EAN", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaMiniKitPerCodifica>("ean"); }},
            {"belts by dimension, type 1", [](LabelCheckTest&) { return OpenBeltType(0); }},
            {"belts by dimension, type 2", [](LabelCheckTest&) { return OpenBeltType(1); }},
            {"belts by dimension, type 3", [](LabelCheckTest&) { return OpenBeltType(2); }},
        };
    }

    // --- Grid cells and list entries, as the screen draws them.

    // The room a cell leaves for its text: the grid's margin on either side and its line.
    static constexpr int kCellMargin = 3;
    static int CellRoom(const CGridCtrl& grid, int column) { return grid.ColumnWidth(column) - 2 * kCellMargin - 1; }

    // Whether a text on one line fits `room` in the smallest font any text steps down to.
    static bool FitsSmallest(const QString& text, QFont font, int room) {
        font.setPixelSize(platform::Label::kSmallestPixels);
        return QFontMetrics(font).horizontalAdvance(text) <= room;
    }

    // A cell is cut when it is drawn shortened although the smallest font would hold it, or when
    // it is a code (one word), which is always to be read whole. A text no size holds (a long
    // note) ends in an ellipsis by design.
    void CheckGridCells(const CGridCtrl& grid, const QString& name, QStringList& cuts) const {
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int column = 0; column < grid.ColumnCount(); ++column) {
                const QString text = grid.CellText(row, column);
                if (text.isEmpty() || grid.CellImage(row, column) >= 0) continue;
                ++m_cells;
                const platform::GridShownText shown = grid.ShownText(row, column);
                const int room = CellRoom(grid, column);
                const int width = QFontMetrics(shown.font).horizontalAdvance(shown.text);
                const bool whole = shown.text == text && width <= room;
                const bool code = !text.trimmed().contains(QLatin1Char(' '));
                if (!whole && (code || FitsSmallest(text, shown.font, room)))
                    cuts << QStringLiteral("%1 cell %2,%3 \"%4\" shows \"%5\" at %6 px (%7 px wide, room %8)")
                                .arg(name)
                                .arg(row)
                                .arg(column)
                                .arg(text, shown.text)
                                .arg(shown.font.pixelSize())
                                .arg(QFontMetrics(shown.font).horizontalAdvance(text))
                                .arg(room);
            }
    }

    // Each entry as the closed list shows it once chosen: drawn in the edit field's font, in the
    // field's room less its two-pixel margins (the arrow lies outside the field).
    void CheckListEntries(platform::ComboBox& list, QStringList& cuts) const {
        QLineEdit* edit = list.lineEdit();
        if (!edit || !list.isVisible()) return;
        const int chosen = list.GetCurSel();
        const QString typed = edit->text();
        for (int index = 0; index < list.GetCount(); ++index) {
            const QString entry = list.GetText(index);
            list.SetCurSel(index);
            edit->repaint();
            ++m_entries;
            const int room = edit->width() - 4;
            const int width = QFontMetrics(edit->font()).horizontalAdvance(entry);
            if (width > room)
                cuts << QStringLiteral("list %1 entry \"%2\" needs %3 px, has %4")
                            .arg(list.objectName().isEmpty() ? QString::number(list.x()) : list.objectName(), entry)
                            .arg(width)
                            .arg(room);
        }
        list.SetCurSel(chosen);
        if (chosen < 0) edit->setText(typed);
    }

    // Picks an entry with the mouse from the list's drop-down, as a clerk does.
    static void ChooseEntry(platform::ComboBox* list, int index) {
        list->showPopup();
        if (index >= list->GetCount()) return;
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
        QTest::qWait(0);
    }

    static void ClickCell(CGridCtrl* grid, int row, int column) {
        grid->EnsureVisible(row, column);
        const QRect cell = grid->CellRect(row, column);
        if (!cell.isEmpty()) QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    template <class T>
    static std::vector<T*> Visible(QWidget* window) {
        std::vector<T*> found;
        for (T* child : window->findChildren<T*>())
            if (child->isVisibleTo(window)) found.push_back(child);
        return found;
    }

    // The window's grids and lists, measured after each of a few choices in each of its lists:
    // the first, middle and last entry. On a vehicle screen each choice is followed by clicks
    // on the first vehicle rows, which list their parts.
    QStringList FilledCuts(QWidget* window, CGridCtrl* vehicles) const {
        QStringList cuts;
        const auto measure = [&] {
            const std::vector<CGridCtrl*> grids = Visible<CGridCtrl>(window);
            for (size_t i = 0; i < grids.size(); ++i) CheckGridCells(*grids[i], QStringLiteral("grid %1").arg(i), cuts);
            for (platform::ComboBox* list : Visible<platform::ComboBox>(window)) CheckListEntries(*list, cuts);
        };
        measure();
        for (platform::ComboBox* list : Visible<platform::ComboBox>(window)) {
            const int count = list->GetCount();
            for (const int index : {0, count / 2, count - 1}) {
                if (index < 0 || !list->isVisible()) continue;
                ChooseEntry(list, index);
                if (!vehicles) {
                    measure();
                    continue;
                }
                for (int row = 0; row < std::min(vehicles->RowCount(), 3); ++row) {
                    ClickCell(vehicles, row, 0);
                    measure();
                    CollectCartItems(window);
                }
            }
        }
        cuts.removeDuplicates();
        return cuts;
    }

    // Codes, barcodes and kit codes the vehicle screens listed, for the cart.
    void CollectCartItems(QWidget* window) const {
        const auto* screen = dynamic_cast<const CVehicleSearchDlg*>(window);
        const CGridCtrl* parts = screen ? screen->GetPartsGrid() : nullptr;
        if (!parts) return;
        for (int row = 0; row < parts->RowCount() && m_cartItems.size() < 40; ++row) {
            m_cartItems << QStringList{parts->CellText(row, 3), parts->CellText(row, 7)};
            if (!parts->CellText(row, 8).isEmpty()) m_cartItems << QStringList{parts->CellText(row, 8), QString()};
        }
    }

    QByteArray CartFile() const {
        QString text = QString::number(m_cartItems.size()) + QLatin1Char('$');
        for (const QStringList& item : m_cartItems)
            text += (item[0].isEmpty() ? QStringLiteral("0") : item[0]) + QLatin1Char('$') +
                    (item[1].isEmpty() ? QStringLiteral("0") : item[1]) + QStringLiteral("$1$");
        return text.toUtf8();
    }

    mutable int m_cells = 0;
    mutable int m_entries = 0;
    mutable QList<QStringList> m_cartItems;

    // How many texts were measured on screen and on paper: a check over nothing finds nothing.
    mutable int m_measured = 0;
    mutable int m_printed = 0;
    // The screen the dialogs belong to.
    std::unique_ptr<platform::Dialog> m_owner = std::make_unique<platform::Dialog>();
};

TEST_F(LabelCheckTest, NoTextOfAnyWindowIsCutInAnyLanguage) {
    std::vector<Window> windows = SearchScreens();
    windows.insert(
        windows.end(),
        {
            {"language screen", [](LabelCheckTest&) { return OpenScreen<CSelezioneLinguaDlg>(); }, false},
            {"user data", [](LabelCheckTest& test) { return OpenDialog<CInserimentoDatiUtente>(test.m_owner.get()); }},
            {"quantity", [](LabelCheckTest& test) { return OpenDialog<CQuantitaDlg>(test.m_owner.get()); }},
            {"cart", [](LabelCheckTest& test) { return OpenDialog<CCarrelloDlg>(test.m_owner.get()); }, true, true},
            {"legend", [](LabelCheckTest& test) { return OpenDialog<CLegendaDlg>(test.m_owner.get()); }},
            {"cross references", [](LabelCheckTest&) { return OpenDetailWindows(0); }},
            {"drawing", [](LabelCheckTest&) { return OpenDetailWindows(1); }},
            {"kit picture", [](LabelCheckTest&) { return OpenDetailWindows(2); }},
            {"kit components", [](LabelCheckTest&) { return OpenDetailWindows(3); }},
        });
    for (const Language& language : kLanguages) {
        UseLanguage(language.id);
        QStringList menuCuts;
        OpenMenuRows(menuCuts).reset();
        for (const QString& cut : menuCuts)
            ADD_FAILURE() << "main menu, " << language.name << ": " << cut.toStdString();
        for (const Window& window : windows) {
            m_measured = 0;
            m_printed = 0;
            std::shared_ptr<QWidget> shown = window.open(*this);
            QStringList cuts = CutTexts(shown.get());
            // A stub owner stands for the screen: its detail windows are what is checked.
            for (QWidget* popup : shown->findChildren<QWidget*>())
                if (popup->isWindow() && popup->isVisible()) cuts << CutTexts(popup);
            for (const QString& cut : cuts)
                ADD_FAILURE() << window.name << ", " << language.name << ": " << cut.toStdString();
            EXPECT_EQ(m_measured > 0, window.hasTexts) << window.name;
            if (window.printsGrid) {
                EXPECT_GT(m_printed, 0) << window.name;
            }
            shown.reset();
            DeleteDeferred();
        }
    }
}

// The screens filled from the sample catalogue as a clerk fills them: every cell of every grid a
// choice fills (parts of vehicles, applications, kit compositions, the cart) and every entry of
// every list, in the eight languages.
TEST_F(LabelCheckTest, NoGridCellOrListEntryIsCutInAnyLanguage) {
    const std::vector<Window> screens = SearchScreens();
    for (const Language& language : kLanguages) {
        UseLanguage(language.id);
        m_cartItems.clear();
        for (const Window& window : screens) {
            m_cells = 0;
            m_entries = 0;
            std::shared_ptr<QWidget> shown = window.open(*this);
            const auto* vehicle = dynamic_cast<const CVehicleSearchDlg*>(shown.get());
            for (const QString& cut : FilledCuts(shown.get(), vehicle ? vehicle->GetVehicleGrid() : nullptr))
                ADD_FAILURE() << window.name << ", " << language.name << ": " << cut.toStdString();
            EXPECT_GT(m_entries, 0) << window.name;
            EXPECT_GT(m_cells, 0) << window.name;
            shown.reset();
            DeleteDeferred();
        }
        ASSERT_FALSE(m_cartItems.isEmpty());
        WriteFile(QStringLiteral("carrello.dat"), CartFile());
        m_cells = 0;
        std::shared_ptr<QWidget> cart = OpenDialog<CCarrelloDlg>(m_owner.get());
        QStringList cuts;
        for (CGridCtrl* grid : Visible<CGridCtrl>(cart.get())) CheckGridCells(*grid, QStringLiteral("cart"), cuts);
        for (const QString& cut : cuts) ADD_FAILURE() << "cart, " << language.name << ": " << cut.toStdString();
        EXPECT_GT(m_cells, 0);
        cart.reset();
        DeleteDeferred();
    }
}

// The parts of a vehicle with kits on the cars screen in English and Russian, and the poly-V
// lists of belts by dimension in Polish, as a clerk sees them (kept as PNGs): every code,
// barcode and kit code whole, the lists' codes whole, the captions apart.
TEST_F(LabelCheckTest, PartsGridAndPolyVListsAsAClerkSeesThem) {
    for (const Language& language : {kLanguages[1], kLanguages[7]}) {
        SCOPED_TRACE(language.name);
        UseLanguage(language.id);
        CRicercaAutomobiliDlg screen;
        screen.CreateModeless(nullptr);
        Show(&screen);
        platform::ComboBox* makers = screen.GetMakerList();
        ChooseEntry(makers, makers->FindStringExact(-1, QStringLiteral("Vellani")));
        CGridCtrl* parts = screen.GetPartsGrid();
        for (int row = 0; row < screen.GetVehicleGrid()->RowCount(); ++row) {
            ClickCell(screen.GetVehicleGrid(), row, 0);
            if (!parts->CellText(0, 8).isEmpty()) break;
        }
        ASSERT_FALSE(parts->CellText(0, 8).isEmpty());
        ASSERT_FALSE(parts->CellText(0, 7).isEmpty());
        Screenshot(&screen, QStringLiteral("cars-parts-%1").arg(QLatin1String(language.name)));
        QStringList cuts;
        CheckGridCells(*parts, QStringLiteral("parts"), cuts);
        EXPECT_EQ(cuts.join(QStringLiteral("; ")).toStdString(), "");
    }

    UseLanguage(kLanguages[5].id);
    const std::shared_ptr<QWidget> shown = OpenBeltType(1);
    auto* belts = static_cast<CRicercaCinghiePerDimensione*>(shown.get());
    platform::ComboBox* ribs = belts->GetList(CDimensionScreenLayout::kFirstList);
    ChooseEntry(ribs, ribs->FindStringExact(-1, QStringLiteral("10")));
    platform::ComboBox* lengths = belts->GetList(CDimensionScreenLayout::kSecondList);
    ChooseEntry(lengths, lengths->FindStringExact(-1, QStringLiteral("1840")));
    platform::ComboBox* codes = belts->GetList(CDimensionScreenLayout::kCodeList);
    EXPECT_EQ(codes->currentText(), QStringLiteral("10PK1840"));
    Screenshot(belts, QStringLiteral("belts-poly-v-PL"));
    QStringList cuts = CutTexts(belts);
    for (platform::ComboBox* list : {ribs, lengths, codes}) CheckListEntries(*list, cuts);
    EXPECT_EQ(cuts.join(QStringLiteral("; ")).toStdString(), "");
}

// How many pixels of the shot inside a rectangle are of exactly that colour.
int Ink(const QImage& shot, const QRect& area, const QColor& ink) {
    int count = 0;
    const QRect inside = area & shot.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shot.pixelColor(x, y) == ink) ++count;
    return count;
}

// The first row of a rectangle that holds ink of the colour, or -1.
int FirstInkRow(const QImage& shot, const QRect& area, const QColor& ink) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (Ink(shot, QRect(area.left(), y, area.width(), 1), ink) > 0) return y;
    return -1;
}

// The captions over a vehicle's parts and the labels of the user-data dialog as a clerk sees
// them in three languages (kept as PNGs): each caption drawn whole inside its own rectangle.
TEST_F(LabelCheckTest, PartsGridCaptionsAndUserDataLabelsInEnglishPolishAndRussian) {
    const QColor navy(0x00, 0x33, 0x66);
    for (const Language& language : {kLanguages[1], kLanguages[5], kLanguages[7]}) {
        SCOPED_TRACE(language.name);
        UseLanguage(language.id);
        CRicercaAutomobiliDlg screen;
        screen.CreateModeless(nullptr);
        const QImage shot = Screenshot(&screen, QStringLiteral("cars-%1").arg(QLatin1String(language.name)));
        const QRect header(0, 325, 850, 80);
        const QString headerPath = TestFiles::ScreenshotPath(
            QStringLiteral("parts-grid-header-%1.png").arg(QLatin1String(language.name)));
        EXPECT_TRUE(shot.copy(header).save(headerPath));
        for (const int caption : {2094, 2037, 2021}) {
            const auto* label = screen.ControlAs<CLinkLabel>(caption);
            ASSERT_TRUE(label) << caption;
            EXPECT_EQ(label->ShownText(), m_app.LoadString(caption));
            EXPECT_GT(Ink(shot, label->geometry(), navy), 20) << caption;
        }
        EXPECT_EQ(CutTexts(&screen).join(QStringLiteral("; ")).toStdString(), "");
        if (language.id == 9) {
            // One line in English: level with the other captions, not at the top of its room.
            const QRect oeKit = screen.ControlAs<CLinkLabel>(2094)->geometry();
            const QRect kits = screen.ControlAs<CLinkLabel>(2021)->geometry();
            EXPECT_NEAR(FirstInkRow(shot, oeKit, navy), FirstInkRow(shot, kits, navy), 2);
        }

        CInserimentoDatiUtente dialog(m_owner.get());
        dialog.CreateModeless(m_owner.get());
        const QImage dialogShot = Screenshot(&dialog, QStringLiteral("user-data-%1").arg(QLatin1String(language.name)));
        const auto* address = dialog.ControlAs<CLinkLabel>(2089);
        ASSERT_TRUE(address);
        // The descenders of the text's lowest line lie inside the label.
        const QFontMetricsF metrics(address->font());
        EXPECT_GE(address->height(), std::lround(metrics.ascent() + metrics.descent()));
        EXPECT_GT(Ink(dialogShot, address->geometry(), Qt::white), 20);
        EXPECT_EQ(CutTexts(&dialog).join(QStringLiteral("; ")).toStdString(), "");
    }
}

}  // namespace
