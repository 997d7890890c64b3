#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/CSelezioneLinguaDlg.h"
#include "framework/CImageButton.h"
#include "framework/CLayoutFile.h"
#include "platform/MessageBoxes.h"
#include "platform/Resources.h"
#include "support/MenuTest.h"
#include "support/TestFiles.h"

namespace {

class LanguageScreenTest : public MenuTest {
protected:
    // The screen as the application shows it, but modeless so that the test can click it.
    void Open() {
        m_screen.CreateModeless(nullptr);
        Show(&m_screen);
        ASSERT_TRUE(m_fatalErrors.isEmpty());
    }

    CSelezioneLinguaDlg m_screen;
};

// Each flag asks the language manager for its own language, whose file then gives every text;
// the Italian flag loads "language10" (16 in hex), not "language16", which holds Portuguese.
TEST_F(LanguageScreenTest, EachFlagSetsItsLanguageAndEndsTheScreen) {
    struct Case {
        const char* flag;
        int id;  // the flag button's control id
        int language;
        const char* belts;  // string 2019 of that language
    };
    const Case cases[] = {
        {"French", 289, 12, "Courroies"}, {"English", 285, 9, "Belts"},        {"Italian", 291, 16, "Cinghie"},
        {"Polish", 293, 21, "Paski"},     {"Portuguese", 295, 22, "Correias"}, {"Russian", 283, 25, "Ремни"},
        {"Spanish", 287, 10, "Correas"},  {"German", 297, 7, "Riemen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        ASSERT_TRUE(m_app.m_languageManager.SetLanguage(9));
        CSelezioneLinguaDlg screen;
        screen.CreateModeless(nullptr);
        Show(&screen);
        Click(screen.Control(c.id));
        EXPECT_EQ(m_app.GetLanguage(), c.language);
        EXPECT_EQ(m_app.m_languageManager.m_nLanguage, c.language);
        EXPECT_EQ(m_app.LoadString(2019), QString::fromUtf8(c.belts));
        EXPECT_EQ(m_app.LoadString(2019), CatalogueText(c.language, 2019));
        EXPECT_TRUE(screen.isHidden());
        EXPECT_EQ(screen.result(), int(QDialog::Rejected));
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// Qt's own dialogs follow the flag chosen: the print dialog and the buttons of a question box.
TEST_F(LanguageScreenTest, TheChosenLanguageAlsoTranslatesQtsPrintDialogAndBoxButtons) {
    struct Case {
        const char* flag;
        int id;
        const char* yes;
        const char* no;
        const char* print;  // the print dialog's title
    };
    const Case cases[] = {
        {"Polish", 293, "&Tak", "&Nie", "Drukowanie"},
        {"Russian", 283, "&Да", "&Нет", "Печать"},
        {"English", 285, "&Yes", "&No", "Print"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        CSelezioneLinguaDlg screen;
        screen.CreateModeless(nullptr);
        Show(&screen);
        Click(screen.Control(c.id));

        const std::unique_ptr<QMessageBox> box(
            platform::MessageBoxes::NewQuestionBox(QStringLiteral("?"), QStringLiteral("Print"), nullptr));
        box->show();
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QString::fromUtf8(c.no));

        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.print));
        dialog.show();
        dialog.grab().save(TestFiles::ScreenshotPath(QStringLiteral("print-dialog-%1.png").arg(QLatin1String(c.flag))));
        dialog.hide();
    }
}

// Every word of the print dialog, its options unfolded, as the user reads it: labels, buttons,
// group titles, tabs and tooltips.
QStringList PrintDialogTexts(const char* shotName) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.show();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text().contains(QLatin1String(">>"))) button->click();
    dialog.grab().save(TestFiles::ScreenshotPath(QStringLiteral("print-dialog-%1.png").arg(QLatin1String(shotName))));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
    for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        for (int tab = 0; tab < tabs->count(); ++tab) texts << tabs->tabText(tab);
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) texts << widget->toolTip();
    dialog.hide();
    texts.removeIf(
        [](const QString& text) { return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))); });
    return texts;
}

// In Polish and Russian no text of the print dialog is left as Qt wrote it in English; the
// printer's own name and the file path are the only words the two share.
TEST_F(LanguageScreenTest, NoTextOfThePrintDialogStaysEnglish) {
    ASSERT_TRUE(m_app.m_languageManager.SetLanguage(9));
    const QStringList english = PrintDialogTexts("options-English");
    ASSERT_FALSE(english.isEmpty());
    for (const auto& [language, name] : {std::pair{21, "Polish"}, std::pair{25, "Russian"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(m_app.m_languageManager.SetLanguage(language));
        QStringList same;
        for (const QString& text : PrintDialogTexts((std::string("options-") + name).c_str()))
            if (english.contains(text) && !text.startsWith(QLatin1Char('/'))) same << text;
        EXPECT_TRUE(same.isEmpty()) << same.join(QStringLiteral(" | ")).toStdString();
    }
}

// The page ranges and two-sided printing of the print dialog speak every language of the
// catalogue, also those whose translations for Qt predate them.
TEST_F(LanguageScreenTest, ThePrintDialogsNewerOptionsSpeakEveryLanguage) {
    for (const int language : {7, 10, 12, 16, 21, 22, 25}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(m_app.m_languageManager.SetLanguage(language));
        const QStringList texts = PrintDialogTexts(("options-" + std::to_string(language)).c_str());
        for (const char* english : {"Double Sided Printing", "Long side binding", "Short side binding"})
            EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
        EXPECT_TRUE(texts.filter(QStringLiteral("Specify pages or ranges")).isEmpty())
            << texts.join(" | ").toStdString();
    }
}

TEST_F(LanguageScreenTest, ClosingTheWindowWithoutAChoiceKeepsEnglish) {
    ASSERT_EQ(m_app.GetLanguage(), 9);
    QTimer::singleShot(0, &m_screen, [this] { m_screen.close(); });
    m_screen.RunModal();
    EXPECT_TRUE(m_screen.isHidden());
    EXPECT_EQ(m_app.GetLanguage(), 9);
    EXPECT_EQ(m_app.LoadString(2019), QStringLiteral("Belts"));
}

TEST_F(LanguageScreenTest, EnterAndEscapeDoNothing) {
    Open();
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        PressKey(&m_screen, key);
        EXPECT_TRUE(m_screen.isVisible());
        EXPECT_EQ(m_app.GetLanguage(), 9);
    }
}

TEST_F(LanguageScreenTest, TheFlagsStandAtTheirLayoutPositionsWithTheirPictures) {
    Open();
    CLayoutFile layout;
    ASSERT_TRUE(layout.Load());
    for (const CSelezioneLinguaDlg::Flag& flag : CSelezioneLinguaDlg::kFlags) {
        SCOPED_TRACE(flag.key);
        CImageButton* button = m_screen.GetButton(flag.language);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->pos(), layout.Find(QString::fromLatin1(flag.key)));
        EXPECT_EQ(button->size(), platform::Resources::Bitmap(flag.id).size());
        EXPECT_TRUE(button->HasNormalImage());
        EXPECT_FALSE(button->mask().isEmpty());
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_TRUE(button->ToolTipSource().isEmpty());
        EXPECT_EQ(m_screen.Control(flag.id), button);
    }
    EXPECT_EQ(m_screen.ClientSize(), QSize(850, 605));
}

// A clerk clicks on a language's name, not on the strokes of its letters: the gaps between the
// letters, transparent in the button's normal picture, must answer the pointer too.
TEST_F(LanguageScreenTest, AClickBetweenTheLettersOfANameChoosesItsLanguage) {
    const QRgb transparent = qRgb(0x3A, 0x4A, 0x86);
    for (const CSelezioneLinguaDlg::Flag& flag : CSelezioneLinguaDlg::kFlags) {
        SCOPED_TRACE(flag.key);
        ASSERT_TRUE(m_app.m_languageManager.SetLanguage(flag.language == 9 ? 7 : 9));
        CSelezioneLinguaDlg screen;
        screen.CreateModeless(nullptr);
        Show(&screen);
        CImageButton* button = screen.GetButton(flag.language);
        ASSERT_NE(button, nullptr);
        const QImage normal = platform::Resources::Bitmap(flag.normalBitmap);
        QPoint gap(-1, -1);
        for (int x = 40; x < normal.width() - 4 && gap.x() < 0; ++x)
            if ((normal.pixel(x, 11) & 0xFFFFFF) == (transparent & 0xFFFFFF)) gap = QPoint(x, 11);
        ASSERT_GE(gap.x(), 0) << "the name has no gap between its letters";
        EXPECT_TRUE(button->mask().contains(gap)) << "a click at " << gap.x() << " would miss the button";
        QTest::mouseClick(button, Qt::LeftButton, {}, gap);
        EXPECT_EQ(m_app.GetLanguage(), flag.language);
    }
}

TEST_F(LanguageScreenTest, AwayFromTheDesignResolutionTheScreenMovesToTheOriginKeepingTheFlags) {
    m_metrics.SetLogicalDpi(120);
    Open();
    EXPECT_EQ(m_screen.ClientSize(), QSize(850, 605));
    CLayoutFile layout;
    ASSERT_TRUE(layout.Load());
    EXPECT_EQ(m_screen.GetButton(7)->pos(), layout.Find(QStringLiteral("IDB_TEDESCO")));
}

}  // namespace
