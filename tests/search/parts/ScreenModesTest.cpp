#include <gtest/gtest.h>

#include "PartsScreenTest.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"
#include "search/common/CApplicationsGrid.h"

namespace {

class ScreenModesTest : public PartsScreenTest {
protected:
    bool Shown(int listId) const {
        const platform::ComboBox* list = m_pCode->GetList(listId);
        return list && list->isVisible();
    }
    int VisibleRadios() const {
        int count = 0;
        for (int i = 0; i < 3; ++i) count += m_pCode->GetRadio(i) && m_pCode->GetRadio(i)->isVisible();
        return count;
    }
    // The caption labels of a mode, in the language of the run.
    QStringList Captions(std::initializer_list<int> ids) const {
        QStringList texts;
        for (const int id : ids) {
            const CLinkLabel* label = m_pCode->GetLabel(id);
            texts << (label && label->isVisible() ? label->GetText() : QStringLiteral("(none)"));
        }
        return texts;
    }
};

// Each mode of each screen shows its own lists, radio buttons and captions; a mode text that is
// none of the three opens the screen by code.
TEST_F(ScreenModesTest, EachModeShowsItsListsRadioButtonsAndCaptions) {
    struct Case {
        int screen;
        const char* mode;
        int expectedMode;
        bool makers;
        bool codes;  // the sorted list of codes, references or barcodes
        int radios;
        QStringList captions;  // strings 2043, 2044, 2045, 2073, 2074, 2004 ("(none)" when absent)
    };
    const QString none = QStringLiteral("(none)");
    const QString tb = m_pApp->LoadString(2043);
    const QString pv = m_pApp->LoadString(2044);
    const QString re = m_pApp->LoadString(2045);
    const QString competitors = m_pApp->LoadString(2073);
    const QString oe = m_pApp->LoadString(2074);
    const QString maker = m_pApp->LoadString(2004);
    const Case cases[] = {
        {kBelts, "codice", 0, false, true, 3, {tb, pv, re, none, none, none}},
        {kBelts, "corrispondenze", 1, true, true, 2, {none, none, none, competitors, oe, maker}},
        {kBelts, "ean", 2, false, true, 3, {tb, pv, re, none, none, none}},
        {kBelts, "Codice", 0, false, true, 3, {tb, pv, re, none, none, none}},
        {kComponents, "codice", 0, false, true, 0, {none, none, none, none, none, none}},
        {kComponents, "corrispondenze", 1, true, true, 0, {none, none, none, none, none, maker}},
        {kComponents, "ean", 2, false, true, 0, {none, none, none, none, none, none}},
        {kComponents, "", 0, false, true, 0, {none, none, none, none, none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + c.mode);
        ASSERT_TRUE(OpenCodeScreen(c.screen, QString::fromLatin1(c.mode)));
        const CCodeScreenProfile& profile = m_pCode->GetProfile();
        EXPECT_EQ(m_pCode->GetSearchMode(), c.expectedMode);
        EXPECT_EQ(Shown(1008), c.makers);
        EXPECT_EQ(Shown(profile.nCodeList), c.codes);
        EXPECT_EQ(VisibleRadios(), c.radios);
        if (c.radios > 0) {
            EXPECT_TRUE(m_pCode->GetRadio(0)->GetCheck());
        }
        EXPECT_EQ(Captions({2043, 2044, 2045, 2073, 2074, 2004}), c.captions);
        // The code caption sits above the list, or beside it under the maker list's caption.
        const QRect codeCaption = m_pCode->GetLabel(2017)->geometry();
        EXPECT_EQ(codeCaption.topLeft(), c.makers ? QPoint(535, 50) : QPoint(680, 26));
        EXPECT_EQ(m_pCode->GetLabel(profile.nTitleString)->GetText(), m_pApp->LoadString(profile.nTitleString));
    }
}

// The poly-V radio button of the belt screen by code swaps the two lists lying on each other:
// the poly-V codes come in belt-size order, the others alphabetically; by EAN there is one list.
TEST_F(ScreenModesTest, PolyVBeltsByCodeComeInTheirOwnListInBeltSizeOrder) {
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("codice")));
    const QStringList timing = ListEntries(CodeList());
    Click(m_pCode->GetRadio(1));
    EXPECT_TRUE(Shown(1020));
    EXPECT_FALSE(Shown(1019));
    const QStringList polyV = ListEntries(CodeList());
    QStringList every = Column(
        QStringLiteral("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'PV'"));
    every.sort();
    QStringList listed = polyV;
    listed.sort();
    EXPECT_EQ(listed, every);
    ASSERT_GT(polyV.size(), 2);
    QStringList alphabetical = polyV;
    alphabetical.sort(Qt::CaseInsensitive);
    EXPECT_NE(polyV, alphabetical);
    // Each code is no shorter a belt than the one before it, ribs first.
    for (int i = 1; i < polyV.size(); ++i) {
        SCOPED_TRACE(polyV[i].toStdString());
        const int ribs = polyV[i].section(QStringLiteral("PK"), 0, 0).toInt();
        const int ribsBefore = polyV[i - 1].section(QStringLiteral("PK"), 0, 0).toInt();
        const int length = polyV[i].section(QStringLiteral("PK"), 1).toInt();
        const int lengthBefore = polyV[i - 1].section(QStringLiteral("PK"), 1).toInt();
        EXPECT_TRUE(ribs > ribsBefore || (ribs == ribsBefore && length >= lengthBefore));
    }
    EXPECT_EQ(m_pCode->GetCode(), polyV.front());
    Click(m_pCode->GetRadio(2));
    EXPECT_TRUE(Shown(1019));
    QStringList rawEdge = ListEntries(CodeList());
    EXPECT_EQ(rawEdge, Column(QStringLiteral("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE "
                                             "[Tipo Componente] = 'RE' ORDER BY [Codice Zelvo] COLLATE NOCASE")));
    EXPECT_NE(rawEdge, timing);

    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("ean")));
    Click(m_pCode->GetRadio(1));
    EXPECT_TRUE(Shown(1019));
    EXPECT_FALSE(Shown(1020));
    const QStringList barcodes = ListEntries(CodeList());
    QStringList sorted = barcodes;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(barcodes, sorted);
    EXPECT_FALSE(barcodes.isEmpty());
}

// The radio button already checked changes nothing, not even the sort order the user chose.
TEST_F(ScreenModesTest, TheCheckedRadioButtonAgainChangesNothing) {
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("codice")));
    Click(m_pCode->GetApplications()->GetSortButton(CApplicationsGrid::kYearColumn));
    ASSERT_EQ(m_pCode->GetApplications()->GetSortArrow(CApplicationsGrid::kYearColumn),
              CApplicationsGrid::kDescendingBitmap);
    const QString code = m_pCode->GetCode();
    Click(m_pCode->GetRadio(0));
    EXPECT_EQ(m_pCode->GetApplications()->GetSortArrow(CApplicationsGrid::kYearColumn),
              CApplicationsGrid::kDescendingBitmap);
    EXPECT_EQ(m_pCode->GetCode(), code);
    Click(m_pCode->GetRadio(2));
    EXPECT_EQ(m_pCode->GetApplications()->GetSortArrow(CApplicationsGrid::kModelColumn),
              CApplicationsGrid::kAscendingBitmap);
    EXPECT_EQ(m_pCode->GetApplications()->GetSortArrow(CApplicationsGrid::kYearColumn), 0);
    EXPECT_EQ(m_pCode->GetChoice(), 2);
}

// Enter in a list takes the first entry that begins with the typed text, letter case ignored, as
// if the user had chosen it: a code shows its part, a maker lists its references.
TEST_F(ScreenModesTest, EnterTakesTheFirstEntryBeginningWithTheTypedText) {
    const auto firstBeginning = [](const QStringList& entries, const QString& prefix) {
        for (const QString& entry : entries)
            if (entry.startsWith(prefix, Qt::CaseInsensitive)) return entry;
        return QString();
    };
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("codice")));
    const QStringList timing = ListEntries(CodeList());
    ASSERT_GT(timing.size(), 3);
    const QString typed = timing.last().left(3).toLower();
    TypeAndEnter(CodeList(), typed);
    EXPECT_EQ(m_pCode->GetCode(), firstBeginning(timing, typed));

    ASSERT_TRUE(OpenCodeScreen(kComponents, QStringLiteral("corrispondenze")));
    platform::ComboBox* makers = m_pCode->GetList(1008);
    const QStringList names = ListEntries(makers);
    // The test's keyboard types Latin letters only.
    QString typed2;
    for (const QString& name : names)
        if (name.size() >= 2 && name[0] >= QLatin1Char('A') && name[0] <= QLatin1Char('Z') && name[1].isLower() &&
            name[1].unicode() < 128)
            typed2 = name.left(2);
    ASSERT_FALSE(typed2.isEmpty());
    const QString maker = firstBeginning(names, typed2);
    ASSERT_NE(maker, names.first());
    TypeAndEnter(makers, typed2.toUpper());
    ASSERT_EQ(makers->GetText(makers->GetCurSel()), maker);
    const QStringList references = ListEntries(m_pCode->GetList(1032));
    EXPECT_EQ(references, Column(QStringLiteral("SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Casa = '%1' "
                                                "AND [Tipo Componente] = 'CO' ORDER BY Codice COLLATE NOCASE")
                                     .arg(QString(maker).replace(QLatin1Char('\''), QStringLiteral("''")))));
    ASSERT_FALSE(references.isEmpty());
    EXPECT_EQ(m_pCode->GetCodeValue()->GetText(),
              Value(QStringLiteral("SELECT [Codice Zelvo] FROM [Corrispondenza Tutta] WHERE Casa = '%1' AND Codice = "
                                   "'%2' AND [Tipo Componente] = 'CO' ORDER BY [Codice Zelvo]")
                        .arg(QString(maker).replace(QLatin1Char('\''), QStringLiteral("''")), references.first())));
}

}  // namespace
