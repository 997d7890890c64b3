/*
 * Drives the user-data dialog with simulated mouse and keyboard input and checks what reaches
 * utente.dat, the recorded message boxes and the dialog's result. Each test hands Run a callback
 * that works on the open dialog: Type fills the four fields, Press clicks OK or Cancel, and the
 * callback has to end with something that closes the dialog. Cases within one test share a folder
 * and m_boxes, so the loops reset what the case before left there.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "cart/CInserimentoDatiUtente.h"
#include "data/CUserDataFile.h"
#include "framework/CAppContext.h"
#include "framework/CImageButton.h"
#include "platform/Edit.h"
#include "support/FillersTest.h"

namespace {

using Dialog = CInserimentoDatiUtente;

class UserDataDialogTest : public FillersTest {
protected:
    UserDataDialogTest() {
        UseSampleLayout();
        UseDatabase("CREATE TABLE Casa (Casa TEXT);");
    }

    static platform::Edit* Field(Dialog& dialog, int id) { return dialog.ControlAs<platform::Edit>(id); }
    // Replaces the content of the four fields through input events. Ctrl+A and Delete remove
    // whatever a field held, so an empty string leaves it empty. A missing field ends only this
    // helper, because ASSERT_NE returns from the function it stands in; the calling test goes on
    // with the failure recorded.
    static void Type(Dialog& dialog, const QString& name, const QString& address, const QString& postcode,
                     const QString& vat) {
        const std::pair<int, QString> fields[] = {{Dialog::kIdName, name},
                                                  {Dialog::kIdAddress, address},
                                                  {Dialog::kIdPostcode, postcode},
                                                  {Dialog::kIdVatNumber, vat}};
        for (const auto& [id, text] : fields) {
            platform::Edit* edit = Field(dialog, id);
            ASSERT_NE(edit, nullptr);
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            // Key presses carrying the text, as a keyboard of any language sends them.
            for (const QChar c : text) {
                QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }
    static void Press(Dialog& dialog, int id) {
        auto* button = dialog.ControlAs<CImageButton>(id);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
};

TEST_F(UserDataDialogTest, AcceptStoresTheFourValuesThatReadBackTheSame) {
    struct Case {
        const char* name;
        const char* address;
        const char* postcode;
        const char* vat;
        QByteArray file;
    };
    // The file holds name, address, postcode and VAT number, each followed by a blank and a
    // separator, in the order #, $, #, $. Four empty values therefore give " # $ # $", and text
    // outside ASCII is stored as UTF-8.
    const Case cases[] = {
        {"ACME", "Via Roma 1", "20100", "IT123", "ACME #Via Roma 1 $20100 #IT123 $"},
        {"", "", "", "", " # $ # $"},
        {"Żółć Sp. z o.o.", "ул. Ленина 5", "00-950", "PL 123", "Żółć Sp. z o.o. #ул. Ленина 5 $00-950 #PL 123 $"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, so the one read below was written by this case's OK.
        QFile::remove(Path("utente.dat"));
        Dialog dialog;
        const int result = Run(dialog, [&c](Dialog& d) {
            EXPECT_EQ(d.windowTitle(), "Enter user data");
            Type(d, QString::fromUtf8(c.name), QString::fromUtf8(c.address), QString::fromUtf8(c.postcode),
                 QString::fromUtf8(c.vat));
            // A plain QDialog rejects on Escape, and Return can press its default button; here
            // both must leave the dialog open for the OK click below.
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                QTest::keyClick(Field(d, Dialog::kIdVatNumber), key);
                EXPECT_TRUE(d.isVisible());
            }
            Press(d, Dialog::kIdOk);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(ReadFile("utente.dat"), c.file);
        const CUserDataFile::LoadResult loaded = CUserDataFile::Load("utente.dat");
        ASSERT_EQ(loaded.status, CUserDataFile::Status::Ok);
        EXPECT_EQ(loaded.data.m_strName, QString::fromUtf8(c.name));
        EXPECT_EQ(loaded.data.m_strAddress, QString::fromUtf8(c.address));
        EXPECT_EQ(loaded.data.m_strPostcode, QString::fromUtf8(c.postcode));
        EXPECT_EQ(loaded.data.m_strVatNumber, QString::fromUtf8(c.vat));
        EXPECT_EQ(dialog.m_strAddress, QString::fromUtf8(c.address));
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(UserDataDialogTest, SeparatorCharactersAreRefusedWithTheFieldNamedAndTheDialogStaysOpen) {
    struct Case {
        const char* name;
        const char* address;
        const char* postcode;
        const char* vat;
        const char* message;
        int focused;
    };
    // Each field in turn gets a forbidden character. The third case has one in two fields, # in
    // the postcode and $ in the VAT number, and expects the message and the focus for the
    // postcode, which is checked earlier.
    const Case cases[] = {
        {"AC#ME", "Via Roma 1", "20100", "IT123", "The characters # and $ cannot be used in \"Business name\".",
         Dialog::kIdName},
        {"ACME", "Via $ 1", "20100", "IT123", "The characters # and $ cannot be used in \"Address\".",
         Dialog::kIdAddress},
        {"ACME", "Via Roma 1", "#20100", "IT$123", "The characters # and $ cannot be used in \"Postcode\".",
         Dialog::kIdPostcode},
        {"ACME", "Via Roma 1", "20100", "IT123$",
         "The characters # and $ cannot be used in \"VAT Registration Number\".", Dialog::kIdVatNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Clearing first makes the count of exactly one box below apply to this case alone.
        m_boxes.Clear();
        Dialog dialog;
        const int result = Run(dialog, [&c, this](Dialog& d) {
            Type(d, c.name, c.address, c.postcode, c.vat);
            Press(d, Dialog::kIdOk);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(m_boxes.Texts(), QStringList({c.message}));
            EXPECT_EQ(QApplication::focusWidget(), Field(d, c.focused));
            EXPECT_FALSE(Exists("utente.dat"));
            // The refused OK left the dialog open, so Cancel is what ends Run, with Rejected as
            // the result.
            Press(d, Dialog::kIdCancel);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
        EXPECT_FALSE(Exists("utente.dat"));
    }
}

TEST_F(UserDataDialogTest, CancelWritesNothingAndAFailedWriteIsReported) {
    Dialog cancelled;
    EXPECT_EQ(Run(cancelled,
                  [](Dialog& d) {
                      Type(d, "ACME", "Via Roma 1", "20100", "IT123");
                      Screenshot(&d, "user-data-dialog");
                      Press(d, Dialog::kIdCancel);
                  }),
              QDialog::Rejected);
    EXPECT_FALSE(Exists("utente.dat"));

    // A folder in the way of the file: it cannot be replaced.
    ASSERT_TRUE(QDir(CatalogueDir()).mkdir("utente.dat"));
    Dialog failing;
    // These values pass the character check, so OK fails only at the write; that is reported once
    // and the dialog stays open.
    const int result = Run(failing, [this](Dialog& d) {
        Type(d, "ACME", "Via Roma 1", "20100", "IT123");
        Press(d, Dialog::kIdOk);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        // Only the start of the text is compared, the loaded message and a blank, so details may
        // follow it.
        EXPECT_TRUE(
            m_boxes.Boxes()[0].text.startsWith(App().LoadString(CInserimentoDatiUtente::kSaveErrorTextId) + " "))
            << m_boxes.Texts()[0].toStdString();
        EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
        d.close();
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

}  // namespace
