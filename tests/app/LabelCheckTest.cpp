#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QRadioButton>
#include <cmath>
#include <functional>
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
#include "platform/Dialog.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"
#include "search/kits/CRicercaKitPerCodifica.h"
#include "search/kits/CRicercaKitPumpPerCodifica.h"
#include "search/kits/CRicercaMiniKitPerCodifica.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/parts/CRicercaCinghiePerDimensione.h"
#include "search/parts/CRicercaComponentiPerCodifica.h"
#include "search/vehicle/CRicercaAutobusDlg.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"
#include "search/vehicle/CRicercaScooterDlg.h"
#include "search/vehicle/CRicercaTrattoriDlg.h"
#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"
#include "support/MenuTest.h"
#include "support/StubOwnerScreen.h"
#include "support/TestFiles.h"

namespace {

// Every text of the program's own on a window, in the font the window draws it in, against the
// room it is given. Two kinds of text are left out by rule: a label that shows a value (a
// catalogue text or a total; ShowsValue) and the cells of a grid on screen, both of which
// shorten or wrap by design. Printed captions are measured as the grid's printout lays them.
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

    // Where a caption's ink lies in the window: its wrapped text placed as the label aligns it,
    // clipped to the label.
    static QRect InkRect(const platform::Label& label, const QWidget* window) {
        const QRect text = QFontMetrics(label.font()).boundingRect(label.rect(), label.Alignment(), label.LabelText());
        return QRect(label.mapTo(window, QPoint(0, 0)), label.size()) &
               text.translated(label.mapTo(window, QPoint(0, 0)));
    }

    // Two captions whose rectangles overlap may each fit and still be drawn over one another.
    static void CheckOverlaps(const std::vector<std::pair<QString, QRect>>& inks, QStringList& cuts) {
        for (size_t i = 0; i < inks.size(); ++i)
            for (size_t j = i + 1; j < inks.size(); ++j)
                if (inks[i].second.adjusted(1, 1, -1, -1).intersects(inks[j].second.adjusted(1, 1, -1, -1)))
                    cuts << QStringLiteral("\"%1\" is drawn over \"%2\"").arg(inks[i].first, inks[j].first);
    }

    QStringList CutTexts(QWidget* window) const {
        QStringList cuts;
        std::vector<std::pair<QString, QRect>> inks;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // A window of its own (a list's drop-down, a detail window) is checked as such.
            if (child->window() != window || !child->isVisibleTo(window)) continue;
            if (const auto* label = qobject_cast<const platform::Label*>(child)) {
                CheckLabel(*label, cuts);
                if (!label->ShowsValue() && !label->LabelText().isEmpty())
                    inks.emplace_back(label->LabelText(), InkRect(*label, window));
            }
            if (const auto* button = qobject_cast<const QAbstractButton*>(child)) CheckButton(*button, cuts);
            if (const auto* grid = dynamic_cast<const CGridCtrl*>(child)) CheckPrintedCaptions(*grid, cuts);
        }
        CheckOverlaps(inks, cuts);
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

    // How many texts were measured on screen and on paper: a check over nothing finds nothing.
    mutable int m_measured = 0;
    mutable int m_printed = 0;
    // The screen the dialogs belong to.
    std::unique_ptr<platform::Dialog> m_owner = std::make_unique<platform::Dialog>();
};

TEST_F(LabelCheckTest, NoTextOfAnyWindowIsCutInAnyLanguage) {
    const Window windows[] = {
        {"language screen", [](LabelCheckTest&) { return OpenScreen<CSelezioneLinguaDlg>(); }, false},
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
        {"components by code", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaComponentiPerCodifica>("codice"); }},
        {"components by reference",
         [](LabelCheckTest&) { return OpenCodeScreen<CRicercaComponentiPerCodifica>("corrispondenze"); }},
        {"components by EAN", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaComponentiPerCodifica>("ean"); }},
        {"kits by code", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaKitPerCodifica>("codice"); }},
        {"kits by reference", [](LabelCheckTest&) { return OpenCodeScreen<CRicercaKitPerCodifica>("corrispondenze"); }},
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
        {"user data", [](LabelCheckTest& test) { return OpenDialog<CInserimentoDatiUtente>(test.m_owner.get()); }},
        {"quantity", [](LabelCheckTest& test) { return OpenDialog<CQuantitaDlg>(test.m_owner.get()); }},
        {"cart", [](LabelCheckTest& test) { return OpenDialog<CCarrelloDlg>(test.m_owner.get()); }, true, true},
        {"legend", [](LabelCheckTest& test) { return OpenDialog<CLegendaDlg>(test.m_owner.get()); }},
        {"cross references", [](LabelCheckTest&) { return OpenDetailWindows(0); }},
        {"drawing", [](LabelCheckTest&) { return OpenDetailWindows(1); }},
        {"kit picture", [](LabelCheckTest&) { return OpenDetailWindows(2); }},
        {"kit components", [](LabelCheckTest&) { return OpenDetailWindows(3); }},
    };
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
