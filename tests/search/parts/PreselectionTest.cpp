#include <gtest/gtest.h>
#include <QApplication>

#include "PartsScreenTest.h"
#include "framework/CGridCtrl.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"

namespace {

class PreselectionTest : public PartsScreenTest {
protected:
    // One application of a part of the type: code, model, year, function, note.
    QStringList Application(const char* type) const {
        return Rows(QStringLiteral("SELECT [Codice Zelvo], Modello, Data, Funzione, Note FROM Componente WHERE "
                                   "[Tipo Componente] = '%1' AND [Codice Zelvo] GLOB '[0-9Z]*' AND Modello <> '' "
                                   "ORDER BY [Codice Zelvo] DESC, Modello")
                        .arg(QLatin1String(type)))
            .front();
    }
    // The grid rows that show the vehicle row, in the grid's order.
    QList<int> RowsOf(const QStringList& application) const {
        QList<int> rows;
        const CGridCtrl* grid = m_pCode->GetGrid();
        for (int row = 0; row < grid->RowCount(); ++row)
            if (RowTexts(grid, row).mid(1, 3) == application.mid(1, 3)) rows << row;
        return rows;
    }
};

// A vehicle screen hands over a part's code and the vehicle row: the screen checks the radio
// button of the part's type, selects the code in its list (letter case ignored), shows the part
// and paints the vehicle's row yellow with the focus on it. An unknown code leaves the last type
// checked and shows nothing.
TEST_F(PreselectionTest, AHandedOverCodeIsSelectedAndTheVehiclesRowHighlighted) {
    struct Case {
        const char* name;
        int screen;
        QStringList application;
        QString handedOver;
        int radio;
        int list;
        bool known;
    };
    const QStringList tb = Application("TB");
    const QStringList pv = Application("PV");
    const QStringList re = Application("RE");
    const QStringList co = Application("CO");
    const Case cases[] = {
        {"timing belt", kBelts, tb, tb[0], 0, 1019, true},
        {"poly-V belt in small letters", kBelts, pv, pv[0].toLower(), 1, 1020, true},
        {"raw-edge belt", kBelts, re, re[0], 2, 1019, true},
        {"unknown code", kBelts, tb, QStringLiteral("NO-SUCH-1"), 2, 1019, false},
        {"a component's code on the belt screen", kBelts, co, co[0], 2, 1019, false},
        {"component", kComponents, co, co[0], -1, 1032, true},
        {"component in small letters", kComponents, co, co[0].toLower(), -1, 1032, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenCodeScreen(c.screen, QStringLiteral("codice"), c.handedOver, c.application[1], c.application[2],
                                   c.application[3]));
        EXPECT_TRUE(m_pCode->IsPreselected());
        if (c.radio >= 0) {
            EXPECT_TRUE(m_pCode->GetRadio(c.radio)->GetCheck());
            EXPECT_EQ(m_pCode->GetChoice(), c.radio);
        }
        platform::ComboBox* list = m_pCode->GetList(c.list);
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->isVisible());
        const QString code = c.known ? c.application[0] : QString();
        EXPECT_EQ(list->GetCurSel() >= 0 ? list->GetText(list->GetCurSel()) : QString(), code);
        EXPECT_EQ(ShownValues().first(), code);
        EXPECT_EQ(m_pCode->GetCode(), code);
        if (!c.known) {
            EXPECT_EQ(m_pCode->GetGrid()->RowCount(), 0);
            EXPECT_TRUE(HighlightedRows().isEmpty());
            continue;
        }
        const QList<int> rows = RowsOf(c.application);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(HighlightedRows(), rows);
        EXPECT_EQ(m_pCode->GetGrid()->FocusCell().row, rows.last());
        EXPECT_EQ(m_pCode->GetGrid()->FocusCell().column, 2);
        EXPECT_TRUE(m_pCode->GetGrid()->hasFocus() || QApplication::focusWidget() == m_pCode->GetGrid());
    }
}

// The vehicle row stays highlighted wherever another part the user picks afterwards lists it.
TEST_F(PreselectionTest, TheHandedOverRowStaysHighlightedForTheNextPartShown) {
    const QStringList tb = Application("TB");
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("codice"), tb[0], tb[1], tb[2], tb[3]));
    ASSERT_FALSE(HighlightedRows().isEmpty());
    const QStringList others = Column(QStringLiteral("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE "
                                                     "[Tipo Componente] = 'TB' AND [Codice Zelvo] <> '%1' AND "
                                                     "[Codice Zelvo] NOT IN (SELECT [Codice Zelvo] FROM Componente "
                                                     "WHERE Modello = '%2' AND Data = '%3' AND Funzione = '%4')")
                                          .arg(tb[0], tb[1], tb[2], tb[3]));
    ASSERT_FALSE(others.isEmpty());
    Choose(CodeList(), others.front());
    EXPECT_TRUE(HighlightedRows().isEmpty());
    Choose(CodeList(), tb[0]);
    EXPECT_FALSE(HighlightedRows().isEmpty());
}

}  // namespace
