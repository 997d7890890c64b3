// The export of the cart to "carrello.txt" from the cart window, and the text editor it opens.
#include "CartWindowTest.h"
#include "FileSizeLimit.h"
#include "framework/CAppContext.h"
#include "framework/CTextFormat.h"
#include "support/TestFiles.h"

#include <QFileInfo>

namespace {

const QByteArray kCart = "3$6PK1200$8012345678901$2$KZT01100$0$1$ZT10116-WITH-A-VERY-LONG-CODE$2900000000017$10$";
const QByteArray kUserData = "ACME #Via Roma 1 $20100 #IT123 $";
const QByteArray kEarlierExport = "the export of an earlier order";

struct ExportCase {
    const char* name;
    QByteArray cart;
    QByteArray userData;  // empty: no "utente.dat"
    const char* expected;
};

// The export is written as the user sees the cart, with the business data on top when there are
// any, and then opens in the desktop's text editor.
TEST_F(CartWindowTest, TheExportIsTheCartLaidOutInColumns) {
    const ExportCase cases[] = {
        {"without user data", kCart, "", "window-export/no-user-data.txt"},
        {"with user data", kCart, kUserData, "window-export/with-user-data.txt"},
        {"empty cart", "", "", "export/empty-cart.txt"},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path("utente.dat"));
        if (!c.userData.isEmpty()) WriteFile("utente.dat", c.userData);
        WriteFile("carrello.txt", kEarlierExport);
        WriteFile("carrello.dat", c.cart);
        const size_t opened = m_shell.Opens().size();
        CCarrelloDlg& cart = OpenCart();
        ClickControl(cart, CCarrelloDlg::kIdExport);
        EXPECT_EQ(ReadFile("carrello.txt"), TestFiles::TestData(c.expected));
        ASSERT_EQ(m_shell.Opens().size(), opened + 1);
        EXPECT_EQ(m_shell.Opens().back().kind, platform::RecordingShell::Kind::File);
        EXPECT_EQ(m_shell.Opens().back().target, "carrello.txt");
        EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join("; ").toStdString();
    }
}

// A desktop without an editor or launcher shows nothing by itself: the clerk is told where the
// export was written, in the interface language.
TEST_F(CartWindowTest, WhenNoEditorOpensTheClerkIsToldWhereTheExportIs) {
    WriteFile("carrello.dat", kCart);
    m_shell.SetResult(false);
    CCarrelloDlg& cart = OpenCart();
    ClickControl(cart, CCarrelloDlg::kIdExport);
    EXPECT_EQ(ReadFile("carrello.txt"), TestFiles::TestData("window-export/no-user-data.txt"));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    const QString text = m_boxes.Boxes()[0].text;
    EXPECT_TRUE(text.contains(QFileInfo(Path("carrello.txt")).absoluteFilePath())) << text.toStdString();
    EXPECT_EQ(text, CTextFormat::Format(App().LoadString(CCarrelloDlg::kNoEditorTextId),
                                        QFileInfo(Path("carrello.txt")).absoluteFilePath()));
    EXPECT_FALSE(App().LoadString(CCarrelloDlg::kNoEditorTextId).isEmpty());

    m_boxes.Clear();
    m_shell.SetResult(true);
    ClickControl(cart, CCarrelloDlg::kIdExport);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// Quantities changed in the window are what the export shows, not what the file held.
TEST_F(CartWindowTest, TheExportShowsTheQuantitiesAsEdited) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    CCarrelloDlg& cart = OpenCart();
    TypeQuantity(0, "12");
    ClickControl(cart, CCarrelloDlg::kIdExport);
    const QByteArray text = ReadFile("carrello.txt");
    EXPECT_TRUE(text.contains("A1                       8001                     12\r\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("TOT: " + QByteArray(45, ' ') + "12"));
}

// User data that cannot be split into their four values stop the export before the earlier
// export is touched, and the editor stays closed.
TEST_F(CartWindowTest, BrokenUserDataLeaveTheEarlierExportAlone) {
    WriteFile("utente.dat", "ACME #Via Roma 1 $");
    WriteFile("carrello.txt", kEarlierExport);
    WriteFile("carrello.dat", kCart);
    CCarrelloDlg& cart = OpenCart();
    ClickControl(cart, CCarrelloDlg::kIdExport);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "Error in loading utente.dat");
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(ReadFile("carrello.txt"), kEarlierExport);
    EXPECT_TRUE(m_shell.Opens().empty());
}

// An export that cannot be written says so, keeps the earlier export and opens no editor.
TEST_F(CartWindowTest, AnExportThatCannotBeWrittenWarnsAndOpensNoEditor) {
    WriteFile("carrello.txt", kEarlierExport);
    WriteFile("carrello.dat", kCart);
    CCarrelloDlg& cart = OpenCart();
    {
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.IsSet());
        ClickControl(cart, CCarrelloDlg::kIdExport);
    }
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes()[0].text.startsWith(CCarrelloDlg::WriteErrorMessage("carrello.txt", QString())))
        << m_boxes.Texts()[0].toStdString();
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(ReadFile("carrello.txt"), kEarlierExport);
    EXPECT_TRUE(m_shell.Opens().empty());
}

}  // namespace
