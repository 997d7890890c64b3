#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "search/common/CCodeSearchDlg.h"
#include "vehicle/VehicleScreenTest.h"

// A belt or component screen open on the sample catalogue, made and handed over to as the
// screen loop does, and driven as a user drives it (the gestures of the vehicle screen tests).
class PartsScreenTest : public VehicleScreenTest {
protected:
    enum { kBelts = 164, kComponents = 167 };
    enum Language { kEnglish = 9, kSpanish = 10, kItalian = 16, kRussian = 25 };

    ~PartsScreenTest() override;

    CCodeSearchDlg* OpenCodeScreen(int templateId, const QString& mode, const QString& code = QString(),
                                   const QString& model = QString(), const QString& year = QString(),
                                   const QString& function = QString());
    // The same for any screen of the frame, with the note a vehicle screen hands over.
    CCodeSearchDlg* OpenCodeScreen(std::unique_ptr<CCodeSearchDlg> screen, const QString& mode,
                                   const QString& code = QString(), const QString& model = QString(),
                                   const QString& year = QString(), const QString& function = QString(),
                                   const QString& note = QString());
    void CloseCodeScreen();

    // The texts the user reads in the screen's value labels: code, then the profile's values.
    QStringList ShownValues() const;
    QStringList ApplicationRows() const;
    // The rows of the applications grid painted yellow.
    QList<int> HighlightedRows() const;
    // The visible list of codes (the belt-size list or the code list).
    platform::ComboBox* CodeList() const;
    // For each way the code list can get the focus from the applications grid, on a screen that
    // `open` opens afresh: a code typed into the box and Enter show that code.
    void ExpectEnterShowsTheTypedCodeAfterEachFocusWay(const std::function<CCodeSearchDlg*()>& open);
    // The controls that Tab stops at, by id, from the applications grid round to it; each one a
    // control the user can see: shown, of some size and inside the screen.
    QList<int> TabStops();

    std::unique_ptr<CCodeSearchDlg> m_pCode;
};
