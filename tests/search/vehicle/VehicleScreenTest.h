#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "VehicleTest.h"
#include "search/vehicle/CVehicleSearchDlg.h"

class CGridCtrl;

namespace platform {
class ComboBox;
}

// The six screens by template id, for tables of cases over all of them.
struct ScreenKind {
    int id;
    const char* name;
    const char* vehicleType;
};
extern const ScreenKind kScreenKinds[6];

// A vehicle screen open on the sample catalogue, driven as a user drives it.
class VehicleScreenTest : public VehicleTest {
protected:
    ~VehicleScreenTest() override;

    // Makes, initialises and shows the screen of a template id with a handed-over vehicle.
    CVehicleSearchDlg* Open(int templateId, const QString& vehicleId = QString());
    // The cars screen with maker Vellani chosen and, when given, the row of that vehicle clicked
    // ({model, engine, year}).
    CVehicleSearchDlg* OpenVellaniCars(const QStringList& vehicle = QStringList());
    void Close();

    // Picks an entry of a list with the mouse, from its drop-down.
    void Choose(platform::ComboBox* list, const QString& entry);
    // Types into a list's edit field (replacing its text) and presses Enter.
    void TypeAndEnter(platform::ComboBox* list, const QString& text);
    // A press of the left button on a cell, scrolled into view first.
    void ClickCell(CGridCtrl* grid, int row, int column);
    void ClickRow(CGridCtrl* grid, const QStringList& vehicle);
    void Click(QWidget* control);
    void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The ways a list can get the keyboard focus from elsewhere on its screen.
    enum class FocusWay { ClickIntoBox, ArrowAndPick, ArrowAndEscape, Tab };
    static constexpr FocusWay kFocusWays[] = {FocusWay::ClickIntoBox, FocusWay::ArrowAndPick, FocusWay::ArrowAndEscape,
                                              FocusWay::Tab};
    static const char* NameOf(FocusWay way);
    // The list gets the focus that way, the focus being on `from` first; a pick from the
    // drop-down takes `pick`. The clicks and keys go through the windows, as a person's do.
    void FocusListBy(FocusWay way, platform::ComboBox* list, QWidget* from, const QString& pick);
    // A click into the list's box, its text selected (Ctrl+A), the text typed and Enter, all
    // where the focus is.
    void TypeIntoBoxAndEnter(platform::ComboBox* list, const QString& text);

    // With a screen's cross-reference and drawing windows open: Escape on a control of the screen
    // leaves it open, Home ends it and takes both windows along.
    void ExpectEscapeKeepsAndHomeCloses(QWidget* screen, QWidget* escapeTarget, QWidget* homeButton,
                                        const std::function<QWidget*()>& crossReferences,
                                        const std::function<QWidget*()>& drawing);

    // Presses an add-to-cart button and answers the quantity question as the user would: the
    // digits typed into its field, then its OK button. Returns the question's message.
    QString AddToCartWith(QWidget* addButton, const QString& digits);
    static QByteArray CartFile();
    static void WriteCartFile(const QByteArray& bytes);

    static QStringList ListEntries(const platform::ComboBox* list);
    static QStringList ColumnTexts(const CGridCtrl* grid, int column);
    static QStringList RowTexts(const CGridCtrl* grid, int row);
    // The row of the vehicle grid showing model, engine and year; -1 when none does.
    static int FindRow(const CGridCtrl* grid, const QStringList& vehicle);

    // The parts of a vehicle as the database lists them: code, function, note and barcode.
    std::vector<QStringList> PartsOf(const QString& vehicleId) const;

    std::unique_ptr<CVehicleSearchDlg> m_pScreen;
};
