/*
 * Drives one code-search screen at a time, held in m_pCode, and reads back what it shows. Opening
 * a screen replaces the previous one. The reading helpers use m_pCode without a null check, so a
 * test must have opened a screen successfully first.
 */
#include "PartsScreenTest.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/parts/CRicercaComponentiPerCodifica.h"

namespace {

const platform::GridRgb kYellow = 0xFFFF00;  // RGB of the screens' 0x00FFFF

// An unknown id gives null, which OpenCodeScreen passes on for the caller to assert on.
std::unique_ptr<CCodeSearchDlg> MakeCodeScreen(int templateId) {
    switch (templateId) {
    case CRicercaCinghiePerCodifica::kTemplateId:
        return std::make_unique<CRicercaCinghiePerCodifica>();
    case CRicercaComponentiPerCodifica::kTemplateId:
        return std::make_unique<CRicercaComponentiPerCodifica>();
    default:
        return nullptr;
    }
}

}  // namespace

PartsScreenTest::~PartsScreenTest() { CloseCodeScreen(); }

CCodeSearchDlg* PartsScreenTest::OpenCodeScreen(int templateId, const QString& mode, const QString& code,
                                                const QString& model, const QString& year, const QString& function) {
    return OpenCodeScreen(MakeCodeScreen(templateId), mode, code, model, year, function);
}

CCodeSearchDlg* PartsScreenTest::OpenCodeScreen(std::unique_ptr<CCodeSearchDlg> screen, const QString& mode,
                                                const QString& code, const QString& model, const QString& year,
                                                const QString& function, const QString& note) {
    CloseCodeScreen();
    m_pCode = std::move(screen);
    if (!m_pCode) return nullptr;
    // Mode and selection go in before CreateModeless, so the screen already has them when its
    // window is created.
    m_pCode->SetSearchMode(mode);
    m_pCode->SetSelection(code, model, year, function, note);
    m_pCode->CreateModeless(nullptr);
    Show(m_pCode.get());
    return m_pCode.get();
}

void PartsScreenTest::CloseCodeScreen() {
    m_pCode.reset();
    DeleteDeferred();
}

// The code comes first, then the labels in profile order; callers rely on the first entry being
// the code.
QStringList PartsScreenTest::ShownValues() const {
    QStringList texts{m_pCode->GetCodeValue()->GetText()};
    for (const CCodeScreenProfile::ValueLabel& value : m_pCode->GetProfile().values)
        texts << m_pCode->GetValueLabel(value.value)->GetText();
    return texts;
}

// Drops each row's first text and joins the rest: x, A, B becomes A|B.
QStringList PartsScreenTest::ApplicationRows() const {
    QStringList rows;
    const CGridCtrl* grid = m_pCode->GetGrid();
    for (int row = 0; row < grid->RowCount(); ++row) rows << RowTexts(grid, row).mid(1).join(QLatin1Char('|'));
    return rows;
}

QList<int> PartsScreenTest::HighlightedRows() const {
    QList<int> rows;
    const CGridCtrl* grid = m_pCode->GetGrid();
    for (int row = 0; row < grid->RowCount(); ++row)
        if (grid->CellBackground(row, 1) == kYellow) rows << row;
    return rows;
}

// A belt size list on show wins over the code list. isVisible is false until the screen itself is
// shown, so call this after opening.
platform::ComboBox* PartsScreenTest::CodeList() const {
    const CCodeScreenProfile& profile = m_pCode->GetProfile();
    platform::ComboBox* sizes = m_pCode->GetList(profile.nBeltSizeList);
    return sizes && sizes->isVisible() ? sizes : m_pCode->GetList(profile.nCodeList);
}

// Needs three entries: with three, codes[1] is picked and codes[2] typed, while with two both
// would be the same entry and Enter would prove nothing.
void PartsScreenTest::ExpectEnterShowsTheTypedCodeAfterEachFocusWay(const std::function<CCodeSearchDlg*()>& open) {
    for (const FocusWay way : kFocusWays) {
        SCOPED_TRACE(NameOf(way));
        ASSERT_TRUE(open());
        const QStringList codes = ListEntries(CodeList());
        ASSERT_GE(codes.size(), 3);
        // Neither the code on show nor the one picked: Enter alone can show it.
        const QString typed = codes.last();
        ASSERT_NE(m_pCode->GetCode(), typed);
        FocusListBy(way, CodeList(), m_pCode->GetGrid(), codes[1]);
        TypeIntoBoxAndEnter(CodeList(), typed);
        EXPECT_EQ(m_pCode->GetCode(), typed);
        EXPECT_EQ(m_pCode->GetCodeValue()->GetText(), typed);
    }
}

// Each id is recorded before Tab is pressed, so the grid stands first and once: eight stops take
// eight presses, the last returning to the grid. The limit of 30 ends a cycle that never comes
// back to it.
QList<int> PartsScreenTest::TabStops() {
    QList<int> stops;
    QWidget* grid = m_pCode->GetGrid();
    // Qt gives keyboard focus only within the active window; otherwise focusWidget could be null
    // and the loop would end with no stops.
    QApplication::setActiveWindow(m_pCode.get());
    grid->setFocus(Qt::OtherFocusReason);
    const QRect screen = m_pCode->rect();
    for (int press = 0; press < 30; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        stops << platform::Dialog::ControlId(focus);
        const QRect place(focus->mapTo(m_pCode.get(), QPoint(0, 0)), focus->size());
        EXPECT_TRUE(focus->isVisible() && !place.isEmpty() && screen.contains(place))
            << platform::Dialog::ControlId(focus) << " at " << place.x() << ", " << place.y() << ", " << place.width()
            << " x " << place.height();
        QTest::keyClick(m_pCode->windowHandle(), Qt::Key_Tab);
        if (QApplication::focusWidget() == grid) break;
    }
    return stops;
}
