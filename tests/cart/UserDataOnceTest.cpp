// The user's business data are asked for once per run, before the first cart action, and only
// while "utente.dat" does not exist.
#include <QLineEdit>
#include <QTest>

#include "app/CPravelloApp.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CInserimentoDatiUtente.h"
#include "support/SearchScreenTest.h"

namespace {

// Runs the search screen with a real application object, so that cart actions reach the actual
// question about the user data. Whether the question came up is read from the flag that
// AnswerUserData returns.
class UserDataOnceTest : public SearchScreenTest {
protected:
    UserDataOnceTest() { m_run.m_languageManager.SetLanguage(9); }

    // Answers the next user-data dialog with the four values typed in, then OK or Cancel.
    std::shared_ptr<bool> AnswerUserData(const QStringList& values, bool ok) {
        // Has to be set up before the action that opens the dialog, since that action blocks until
        // the modal dialog closes. Any other modal dialog is left alone, so a true flag proves
        // that the user data were asked for.
        return WhenModal([values, ok](QWidget* dialog) {
            auto* userData = qobject_cast<CInserimentoDatiUtente*>(dialog);
            if (!userData) return false;
            const int ids[] = {CInserimentoDatiUtente::kIdName, CInserimentoDatiUtente::kIdAddress,
                               CInserimentoDatiUtente::kIdPostcode, CInserimentoDatiUtente::kIdVatNumber};
            for (int i = 0; i < 4; ++i) {
                auto* edit = qobject_cast<QLineEdit*>(userData->Control(ids[i]));
                if (!edit) return false;
                edit->setFocus();
                // value() gives an empty string past the end of the list, so {"ACME"} fills in the
                // name and types nothing into the other three fields.
                QTest::keyClicks(edit, values.value(i));
            }
            QWidget* button = userData->Control(ok ? CInserimentoDatiUtente::kIdOk : CInserimentoDatiUtente::kIdCancel);
            if (!button) return false;
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            return true;
        });
    }

    CPravelloApp m_run;  // the run's context from here on: its own question, not the recording one
};

TEST_F(UserDataOnceTest, TheFirstCartActionAsksAndTheAnswerIsStored) {
    StubSearchScreen& screen = OpenScreen();
    ShowArticle("KZT01100", "2920000000018");
    const std::shared_ptr<bool> asked = AnswerUserData({"ACME", "Via Roma 1", "20100", "IT123"}, true);
    AddToCart("1");
    EXPECT_TRUE(*asked);
    EXPECT_EQ(ReadFile("utente.dat"), "ACME #Via Roma 1 $20100 #IT123 $");
    EXPECT_TRUE(m_run.IsUserDataChecked());

    QFile::remove(Path("utente.dat"));  // even so, not asked again in this run
    // This watch should find no user-data dialog. With the file gone, a second question would show
    // both in the flag and as a new utente.dat.
    const std::shared_ptr<bool> again = AnswerUserData({"Other"}, true);
    ClickControl(screen, CCartButtons::kIdOpenCart);
    AddToCart("1");
    EXPECT_FALSE(*again);
    EXPECT_FALSE(Exists("utente.dat"));
    // The text is the item count, then code, barcode and quantity, each closed by $. After two
    // adds of the same article, one item with quantity 1 is expected.
    EXPECT_EQ(ReadFile("carrello.dat"), "1$KZT01100$2920000000018$1$");
}

TEST_F(UserDataOnceTest, ACancelledQuestionIsNotAskedAgainInTheRun) {
    StubSearchScreen& screen = OpenScreen();
    const std::shared_ptr<bool> asked = AnswerUserData({"ACME"}, false);
    ClickControl(screen, CCartButtons::kIdOpenCart);
    EXPECT_TRUE(*asked);
    EXPECT_FALSE(Exists("utente.dat"));
    // The cart window is closed so that the next click opens it again, as a second cart action in
    // the same run.
    ClickControl(*screen.Cart().GetCart(), CCarrelloDlg::kIdClose);
    const std::shared_ptr<bool> again = AnswerUserData({"ACME"}, true);
    ClickControl(screen, CCartButtons::kIdOpenCart);
    EXPECT_FALSE(*again);
}

TEST_F(UserDataOnceTest, StoredUserDataAreNotAskedFor) {
    WriteFile("utente.dat", "ACME #Via Roma 1 $20100 #IT123 $");
    StubSearchScreen& screen = OpenScreen();
    // The existing file keeps the question away, yet the check must still count as done for the
    // run.
    const std::shared_ptr<bool> asked = AnswerUserData({"Other"}, true);
    ClickControl(screen, CCartButtons::kIdOpenCart);
    EXPECT_FALSE(*asked);
    EXPECT_TRUE(m_run.IsUserDataChecked());
    EXPECT_EQ(ReadFile("utente.dat"), "ACME #Via Roma 1 $20100 #IT123 $");
}

}  // namespace
