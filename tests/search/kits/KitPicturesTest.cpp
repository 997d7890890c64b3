#include <gtest/gtest.h>
#include <QFileInfo>
#include <QImage>
#include <string_view>

#include "KitScreenTest.h"
#include "details/COwnerKind.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CPicture.h"
#include "platform/ComboBox.h"
#include "platform/PictureControl.h"
#include "platform/RadioButton.h"

namespace {

const int kThumbnails[] = {1041, 1043, 1046, 1047};

class KitPicturesTest : public KitScreenTest {
protected:
    // Opens the kit screen on a kit, through the list of its type, as the user chooses it.
    void ShowKit(const QString& kit) {
        if (!m_pCode || m_pCode->GetProfile().nTemplateId != kKits) {
            ASSERT_TRUE(OpenKitScreen(kKits, "codice"));
        }
        const bool polyV =
            Value(QStringLiteral("SELECT [Tipo Kit] FROM [Componente Kit] WHERE [Codice Zelvo] = '%1'").arg(kit)) ==
            QLatin1String("KZP");
        Click(m_pCode->GetRadio(polyV ? 1 : 0));
        Choose(CodeList(), kit);
        ASSERT_EQ(m_pCode->GetCode(), kit);
    }
    static bool ThumbnailFile(const QString& name) {
        return QFileInfo::exists(QStringLiteral("Immagini Kit/Thumbs/immagine kit ") + name + ".bmp");
    }
    // The arrows of a kit on show, by picture: over the picture's thumbnail, each opening the
    // picture's own component window; no arrow and no zoom button where the kit has no picture.
    void ExpectEachArrowOverItsOwnPicture(const QString& kit) {
        const QStringList names = KitPictures(kit);
        const CGridCtrl* grid = Core()->GetCompositionGrid();
        ASSERT_EQ(grid->RowCount(), 1);
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(n);
            const bool present = names[n] != QLatin1String("0");
            ASSERT_EQ(grid->GetItemImage(0, n) == 0, present);
            EXPECT_EQ(Core()->HasZoomPicture(n), present);
            CImageButton* zoom = Core()->GetZoomButton(n);
            // What the user sees where the zoom button is, with the button and without it.
            const QRect place(zoom->mapTo(m_pCode.get(), QPoint(0, 0)), zoom->size());
            const QImage shown = m_pCode->grab(place).toImage();
            zoom->hide();
            const QImage bare = m_pCode->grab(place).toImage();
            zoom->show();
            EXPECT_EQ(shown != bare, present);
            if (!present) {
                m_boxes.Clear();
                Click(zoom);
                EXPECT_EQ(Core()->GetZoomWindow(n), nullptr);
                EXPECT_TRUE(m_boxes.Boxes().empty());
                continue;
            }
            const QRect cell(grid->viewport()->mapToGlobal(grid->CellRect(0, n).topLeft()),
                             grid->CellRect(0, n).size());
            const platform::PictureControl* thumbnail = Core()->GetThumbnail(n);
            const int middle = thumbnail->mapToGlobal(thumbnail->rect().center()).x();
            EXPECT_TRUE(cell.left() <= middle && middle <= cell.right()) << cell.left() << " " << middle;
            ClickIcon(n);
            CComponentiKitDlg* window = Core()->GetComponentWindow(n);
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->GetComponentNo(), QString::number(n + 1));
            EXPECT_EQ(window->GetImage(), names[n]);
            QStringList listed = ColumnTexts(window->GetGrid(), 0);
            listed.sort();
            EXPECT_EQ(listed, Column(QStringLiteral("SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio "
                                                    "WHERE CodiceKit = '%1' AND Immagine = '%2' ORDER BY 1")
                                         .arg(kit, names[n])));
            EXPECT_EQ(window->frameGeometry().left(), cell.left());
            EXPECT_EQ(window->frameGeometry().bottom() + 1, cell.top());
            window->hide();
        }
    }
    QStringList CompositionOf(const QString& kit) const {
        return Column(
            QStringLiteral("SELECT DISTINCT Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = '%1'").arg(kit));
    }
};

// Kits with one to four pictures, with gaps and with none: each picture the kit has shows its
// thumbnail and lights its zoom button; the print lists hold the names in picture order and the
// belts; the composition has one icon per picture its components are listed under, in that
// picture's column.
TEST_F(KitPicturesTest, ThumbnailsZoomButtonsCompositionAndBeltsFollowTheKitsPictures) {
    const std::vector<std::vector<bool>> patterns = {{true, false, false, false}, {true, true, false, false},
                                                     {true, true, true, false},   {true, true, true, true},
                                                     {true, false, true, false},  {false, false, false, false}};
    for (const std::vector<bool>& pattern : patterns) {
        const QStringList kits = KitsWithPictures(pattern);
        SCOPED_TRACE(::testing::PrintToString(pattern));
        ASSERT_FALSE(kits.isEmpty());
        const QString kit = kits.last();
        ShowKit(kit);
        const QStringList names = KitPictures(kit);
        EXPECT_EQ(Core()->GetImageNames(), names);
        QStringList shownNames;
        QList<int> lit;
        for (int n = 0; n < 4; ++n) {
            const bool present = pattern[static_cast<size_t>(n)];
            EXPECT_EQ(ThumbnailShown(kThumbnails[n]), present && ThumbnailFile(names[n])) << n;
            if (present) {
                shownNames << names[n];
                lit << n;
            }
        }
        EXPECT_EQ(LitZoomButtons(), lit);
        EXPECT_EQ(Core()->GetThumbnailNames(), shownNames);
        const std::vector<QStringList> belts = Rows(
            QStringLiteral("SELECT [Cinghia 1], [Cinghia 2] FROM [Componente Kit] WHERE [Codice Zelvo] = '%1'")
                .arg(kit));
        EXPECT_EQ(ColumnTexts(Core()->GetBeltGrid(), 0), belts.front());
        EXPECT_EQ(Core()->GetBeltLines(), belts.front());
        QStringList composition = CompositionOf(kit);
        EXPECT_EQ(Core()->GetCompositionNames().size(), composition.size());
        for (const QString& name : composition) EXPECT_TRUE(Core()->GetCompositionNames().contains(name));
        QStringList ordered;
        for (const QString& name : names)
            if (composition.contains(name)) ordered << name;
        EXPECT_EQ(Core()->GetCompositionNames().mid(0, ordered.size()), ordered);
        const CGridCtrl* grid = Core()->GetCompositionGrid();
        EXPECT_EQ(grid->RowCount(), composition.isEmpty() ? 0 : 1);
        for (int column = 0; column < CKitScreenCore::kCompositionColumns && !composition.isEmpty(); ++column)
            EXPECT_EQ(grid->GetItemImage(0, column) == 0, column < 4 && ordered.contains(names[column])) << column;
    }
}

// One zoom window per picture, with the picture's number and name; a second press refreshes the
// open one, also after another kit was chosen; closing one keeps the others; a picture the kit
// lacks opens nothing.
TEST_F(KitPicturesTest, EachPictureHasItsOwnZoomWindow) {
    const QStringList full = KitsWithPictures({true, true, true, true});
    const QStringList gapped = KitsWithPictures({true, false, true, false});
    ASSERT_GE(full.size(), 2);
    ASSERT_FALSE(gapped.isEmpty());
    ShowKit(full[0]);
    const QStringList names = KitPictures(full[0]);
    for (int n = 0; n < 4; ++n) Click(Core()->GetZoomButton(n));
    CDisegnoDlg* windows[4] = {};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        windows[n] = Core()->GetZoomWindow(n);
        ASSERT_TRUE(windows[n]);
        EXPECT_TRUE(windows[n]->isVisible());
        EXPECT_TRUE(windows[n]->IsKitMode());
        EXPECT_EQ(windows[n]->GetOwnerKind(), COwnerKind::kDrawingKits);
        EXPECT_EQ(windows[n]->GetComponentNo(), QString::number(n + 1));
        EXPECT_EQ(windows[n]->GetImage(), names[n]);
        EXPECT_EQ(windows[n]->GetCode(), full[0]);
        ASSERT_TRUE(windows[n]->GetPicture());
        EXPECT_FALSE(windows[n]->GetPicture()->IsEmpty());
    }
    ShowKit(full[1]);
    EXPECT_EQ(windows[1]->GetImage(), names[1]);  // an open window keeps its picture
    Click(Core()->GetZoomButton(1));
    EXPECT_EQ(Core()->GetZoomWindow(1), windows[1]);
    EXPECT_EQ(windows[1]->GetImage(), KitPictures(full[1])[1]);
    EXPECT_EQ(windows[1]->GetCode(), full[1]);

    windows[2]->OnClose();
    DeleteDeferred();
    EXPECT_EQ(Core()->GetZoomWindow(2), nullptr);
    for (int n : {0, 1, 3}) EXPECT_EQ(Core()->GetZoomWindow(n), windows[n]) << n;

    ShowKit(gapped[0]);
    Click(Core()->GetZoomButton(2));
    ASSERT_TRUE(Core()->GetZoomWindow(2));
    EXPECT_EQ(Core()->GetZoomWindow(2)->GetImage(), KitPictures(gapped[0])[2]);
    Core()->ShowZoomWindow(1);  // no picture 2: the open window stays as it was
    EXPECT_EQ(Core()->GetZoomWindow(1)->GetCode(), full[1]);
    Core()->GetZoomWindow(3)->OnClose();
    DeleteDeferred();
    Core()->ShowZoomWindow(3);
    EXPECT_EQ(Core()->GetZoomWindow(3), nullptr);
}

// Each icon opens the component window of its own picture, above the icon: a kit with pictures 1
// and 3 reaches both; a second click on a visible window refreshes it in place, a closed one is
// made anew at its icon.
TEST_F(KitPicturesTest, EachCompositionIconOpensTheComponentsOfItsOwnPicture) {
    const QStringList gapped = KitsWithPictures({true, false, true, false});
    ASSERT_FALSE(gapped.isEmpty());
    QString kit;
    for (const QString& candidate : gapped)
        if (CompositionOf(candidate).size() == 2) kit = candidate;
    ASSERT_FALSE(kit.isEmpty());
    ShowKit(kit);
    const QStringList names = KitPictures(kit);
    struct Case {
        int icon;
        int picture;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.icon);
        ClickIcon(c.icon);
        CComponentiKitDlg* window = Core()->GetComponentWindow(c.picture);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->GetKitCode(), kit);
        EXPECT_EQ(window->GetImage(), names[c.picture]);
        EXPECT_EQ(window->GetComponentNo(), QString::number(c.picture + 1));
        const QStringList components = Column(
            QStringLiteral("SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE CodiceKit = "
                           "'%1' AND Immagine = '%2' ORDER BY 1")
                .arg(kit, names[c.picture]));
        ASSERT_FALSE(components.isEmpty());
        QStringList listed = ColumnTexts(window->GetGrid(), 0);
        listed.sort();
        EXPECT_EQ(listed, components);
        const CGridCtrl* grid = Core()->GetCompositionGrid();
        const QPoint iconTop = grid->viewport()->mapToGlobal(grid->CellRect(0, c.icon).topLeft());
        EXPECT_EQ(window->frameGeometry().bottom() + 1, iconTop.y());
        EXPECT_EQ(window->frameGeometry().left(), iconTop.x());
    }
    EXPECT_EQ(Core()->GetComponentWindow(1), nullptr);
    CComponentiKitDlg* first = Core()->GetComponentWindow(0);
    first->move(first->pos() + QPoint(40, -30));
    const QPoint moved = first->pos();
    ClickIcon(0);
    EXPECT_EQ(Core()->GetComponentWindow(0), first);
    EXPECT_EQ(first->pos(), moved);
    first->hide();
    ClickIcon(0);
    DeleteDeferred();
    ASSERT_TRUE(Core()->GetComponentWindow(0));
    EXPECT_TRUE(Core()->GetComponentWindow(0)->isVisible());
    EXPECT_NE(Core()->GetComponentWindow(0)->pos(), moved);
    // A cell without an icon: nothing.
    ClickIcon(1);
    ClickIcon(3);
    EXPECT_EQ(Core()->GetComponentWindow(1), nullptr);
    EXPECT_EQ(Core()->GetComponentWindow(3), nullptr);
}

// Kits with pictures 1 and 3 and with pictures 1, 2 and 4, the gaps named '0', NULL or '': each
// arrow lies over its own picture's thumbnail and opens that picture's components; an empty slot
// has no arrow and no zoom button to see or press.
TEST_F(KitPicturesTest, AGapInTheKitsPicturesLeavesEachArrowOverItsOwnPicture) {
    const QString kits[] = {KitsWithPictures({true, false, true, false}).value(0),
                            KitsWithPictures({true, true, false, true}).value(0)};
    for (const char* gap : {"'0'", "NULL", "''"}) {
        for (const QString& kit : kits) {
            SCOPED_TRACE(::testing::Message() << kit.toStdString() << ", gaps " << gap);
            ASSERT_FALSE(kit.isEmpty());
            ChangeCatalogue(QStringLiteral("UPDATE [Componente Kit] SET Image = CASE Image WHEN '0' THEN %1 ELSE Image "
                                           "END, [Image a] = CASE [Image a] WHEN '0' THEN %1 ELSE [Image a] END, "
                                           "[Image b] = CASE [Image b] WHEN '0' THEN %1 ELSE [Image b] END, "
                                           "[Image c] = CASE [Image c] WHEN '0' THEN %1 ELSE [Image c] END "
                                           "WHERE [Codice Zelvo] = '%2'")
                                .arg(QLatin1String(gap), kit)
                                .toUtf8()
                                .constData());
            ShowKit(kit);
            if (gap == std::string_view("'0'")) Screenshot(m_pCode.get(), QStringLiteral("kit-with-gaps-") + kit);
            ExpectEachArrowOverItsOwnPicture(kit);
        }
    }
}

}  // namespace

namespace {

// The three screens with a four-picture kit (or the water pump), a zoom window and a component
// window open, kept to look at.
TEST_F(KitPicturesTest, ScreenshotsOfTheThreeScreens) {
    const QString four = KitsWithPictures({true, true, true, true}).value(0);
    const QString pump = Value(
        QStringLiteral("SELECT MIN(w.WPCOD) FROM WaterPmp w JOIN [Componente Kit] k ON "
                       "k.[Codice Zelvo] = w.WPZEL WHERE w.WPTYP = 'KZTWP' AND w.WPPMP <> '0' "
                       "AND k.[Image c] <> '0'"));
    const QString mini = Value(QStringLiteral("SELECT MIN(WPCOD) FROM WaterPmp WHERE WPTYP = 'TZWP' AND WPPMP <> '0'"));
    struct Case {
        int screen;
        QString code;
        const char* name;
    };
    for (const Case& c : {Case{kKits, four, "kit-screen"}, Case{kPumpKits, pump, "kit-pump-screen"},
                          Case{kMiniKits, mini, "mini-kit-screen"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.code.isEmpty());
        ASSERT_TRUE(OpenKitScreen(c.screen, QStringLiteral("codice"), c.code));
        ASSERT_EQ(m_pCode->GetCode(), c.code);
        const QImage screen = Screenshot(m_pCode.get(), QString::fromLatin1(c.name));
        EXPECT_FALSE(screen.isNull());
        Click(Core()->GetZoomButton(0));
        ASSERT_TRUE(Core()->GetZoomWindow(0));
        Screenshot(Core()->GetZoomWindow(0), QString::fromLatin1(c.name) + QStringLiteral("-zoom"));
        if (c.screen != kMiniKits) {
            ClickIcon(0);
            ASSERT_TRUE(Core()->GetComponentWindow(0));
            Screenshot(Core()->GetComponentWindow(0), QString::fromLatin1(c.name) + QStringLiteral("-components"));
        }
    }
}

}  // namespace
