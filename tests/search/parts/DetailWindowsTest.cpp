#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PartsScreenTest.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CDisegnoDlg.h"
#include "details/COwnerKind.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CPicture.h"

namespace {

class DetailWindowsTest : public PartsScreenTest {
protected:
    static QString DrawingPath(const QString& code) { return QStringLiteral("Immagini Tenditori/") + code + ".jpg"; }

    // Components with and without a drawing file.
    QStringList Components(bool withDrawing) const {
        QStringList codes;
        for (const QString& code : Column(QStringLiteral("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE "
                                                         "[Tipo Componente] = 'CO' ORDER BY [Codice Zelvo]")))
            if (QFileInfo::exists(DrawingPath(code)) == withDrawing) codes << code;
        return codes;
    }
};

// The drawing button lights up exactly when the component on show has a drawing, found whatever
// the letter case of its file name; a click opens the drawing window on it, owned as the
// component screen's. A code that would lead out of the drawings' folder has none.
TEST_F(DetailWindowsTest, TheDrawingOfTheComponentOnShowOpensFromItsButton) {
    const QStringList drawn = Components(true);
    const QStringList undrawn = Components(false);
    ASSERT_GE(drawn.size(), 3);
    ASSERT_FALSE(undrawn.isEmpty());
    // The second drawn component's file in other letter case; a code that climbs to the first.
    const QString otherCase = drawn[1];
    OwnFolder(QStringLiteral("Immagini Tenditori"));
    ASSERT_TRUE(QFile::rename(DrawingPath(otherCase),
                              QStringLiteral("Immagini Tenditori/") + otherCase.toLower() + QStringLiteral(".JPG")));
    const QString climbing = QStringLiteral("../Immagini Tenditori/") + drawn[0];
    ASSERT_TRUE(QFileInfo::exists(DrawingPath(climbing)));
    ChangeCatalogue(QStringLiteral("INSERT INTO Componente (Veicolo, Modello, Data, Funzione, Note, [Codice Zelvo], "
                                   "[Tipo Componente], BarcodeZE, [Esiste OE Componente]) SELECT Veicolo, Modello, "
                                   "Data, Funzione, Note, '%1', 'CO', '', '0' FROM Componente WHERE [Codice Zelvo] = "
                                   "'%2'")
                        .arg(climbing, drawn[0])
                        .toUtf8()
                        .constData());
    struct Case {
        QString code;
        bool drawing;
    };
    const Case cases[] = {
        {drawn[0], true}, {undrawn[0], false}, {otherCase, true}, {climbing, false}, {drawn[2], true}};
    ASSERT_TRUE(OpenCodeScreen(kComponents, QStringLiteral("codice")));
    CDisegnoDlg* window = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        Choose(CodeList(), c.code);
        ASSERT_EQ(m_pCode->GetCode(), c.code);
        EXPECT_EQ(m_pCode->GetDrawingBitmap(),
                  c.drawing ? CCodeSearchDlg::kDrawingBitmap : CCodeSearchDlg::kNoDrawingBitmap);
        Click(m_pCode->GetDrawingButton());
        if (!c.drawing) {
            EXPECT_EQ(m_pCode->GetDrawing(), window);  // nothing new, the open one unchanged
            continue;
        }
        ASSERT_TRUE(m_pCode->GetDrawing());
        if (window) {
            EXPECT_EQ(m_pCode->GetDrawing(), window);  // refreshed, not made anew
        }
        window = m_pCode->GetDrawing();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->GetOwnerKind(), COwnerKind::kDrawingComponents);
        EXPECT_EQ(window->GetCode(), c.code);
        ASSERT_TRUE(window->GetPicture());
        EXPECT_FALSE(window->GetPicture()->IsEmpty());
    }
    window->OnClose();
    EXPECT_EQ(m_pCode->GetDrawing(), nullptr);
    DeleteDeferred();
}

// The OE button follows the OE flag of the part on show, read once: any row of the part with OE
// references lights it, and only then does it open the cross-reference window, owned as the
// screen's.
TEST_F(DetailWindowsTest, TheOeButtonOpensTheCrossReferencesOfAPartThatHasThem) {
    const QString mixed = Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'CO' "
                       "GROUP BY [Codice Zelvo] HAVING MIN([Esiste OE Componente]) = '0' AND "
                       "MAX([Esiste OE Componente]) = '1'"));
    const QString without = Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'CO' "
                       "GROUP BY [Codice Zelvo] HAVING MAX([Esiste OE Componente]) = '0'"));
    const QString belt = Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'TB' "
                       "GROUP BY [Codice Zelvo] HAVING MIN([Esiste OE Componente]) = '1'"));
    ASSERT_FALSE(mixed.isEmpty());
    ASSERT_FALSE(without.isEmpty());
    ASSERT_FALSE(belt.isEmpty());
    struct Case {
        int screen;
        QString code;
        bool oe;
        int ownerKind;
    };
    const Case cases[] = {
        {kComponents, without, false, COwnerKind::kCrossComponents},
        {kComponents, mixed, true, COwnerKind::kCrossComponents},
        {kBelts, belt, true, COwnerKind::kCrossBeltsByCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        ASSERT_TRUE(OpenCodeScreen(c.screen, QStringLiteral("codice"), c.code));
        ASSERT_EQ(m_pCode->GetCode(), c.code);
        EXPECT_EQ(m_pCode->GetCrossReferenceBitmap(), c.oe ? CCodeSearchDlg::kOeBitmap : CCodeSearchDlg::kNoOeBitmap);
        Click(m_pCode->GetCrossReferenceButton());
        CCorrispondenzeDlg* window = m_pCode->GetCrossReferences();
        EXPECT_EQ(window != nullptr, c.oe);
        if (!window) continue;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->GetOwnerKind(), c.ownerKind);
        EXPECT_GT(window->GetGrid()->RowCount(), 0);
    }
}

// The button's click follows the picture the user sees, read when the part was shown.
TEST_F(DetailWindowsTest, TheOeButtonActsOnTheFlagItShows) {
    const QString belt = Value(
        QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'PV' "
                       "GROUP BY [Codice Zelvo] HAVING MIN([Esiste OE Componente]) = '1'"));
    ASSERT_FALSE(belt.isEmpty());
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("codice"), belt));
    ASSERT_EQ(m_pCode->GetCrossReferenceBitmap(), CCodeSearchDlg::kOeBitmap);
    ChangeCatalogue("UPDATE Componente SET [Esiste OE Componente] = '0'");
    Click(m_pCode->GetCrossReferenceButton());
    ASSERT_TRUE(m_pCode->GetCrossReferences());
    EXPECT_EQ(m_pCode->GetCrossReferences()->GetOwnerKind(), COwnerKind::kCrossBeltsByCode);
    m_pCode->GetCrossReferences()->OnClose();
    EXPECT_FALSE(m_pCode->GetCrossReferences());
    DeleteDeferred();
}

}  // namespace
