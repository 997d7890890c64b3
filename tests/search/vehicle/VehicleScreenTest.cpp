/*
 * Holds the shared steps of the vehicle screen tests: opening a search screen by its template id,
 * working its lists, grids and buttons with mouse and key events, and reading back what they show.
 * m_pScreen owns the open screen, and Open closes the previous one first, so pointers into that
 * screen are dead afterwards. Some helpers send events straight to a widget; others go through the
 * window, so that Qt itself decides by position or focus who gets them. Helpers that use ASSERT
 * return void, as gtest demands, and a failure leaves the helper while the caller goes on.
 */
#include "VehicleScreenTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "cart/CQuantitaDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "search/vehicle/CRicercaAutobusDlg.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"
#include "search/vehicle/CRicercaScooterDlg.h"
#include "search/vehicle/CRicercaTrattoriDlg.h"
#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"
#include "support/TestClicks.h"

const ScreenKind kScreenKinds[6] = {
    {144, "cars", "A"},     {156, "light commercial vehicles", "VC"},
    {160, "buses", "AU"},   {158, "trucks", "C"},
    {162, "tractors", "T"}, {305, "scooters", "M"},
};

namespace {

// An id that belongs to none of the six screens gives null, which Open and OpenVellaniCars hand on
// to the test.
std::unique_ptr<CVehicleSearchDlg> MakeScreen(int templateId) {
    switch (templateId) {
    case CRicercaAutomobiliDlg::kTemplateId:
        return std::make_unique<CRicercaAutomobiliDlg>();
    case CRicercaVeicoliCommercialiDlg::kTemplateId:
        return std::make_unique<CRicercaVeicoliCommercialiDlg>();
    case CRicercaAutobusDlg::kTemplateId:
        return std::make_unique<CRicercaAutobusDlg>();
    case CRicercaCamionDlg::kTemplateId:
        return std::make_unique<CRicercaCamionDlg>();
    case CRicercaTrattoriDlg::kTemplateId:
        return std::make_unique<CRicercaTrattoriDlg>();
    case CRicercaScooterDlg::kTemplateId:
        return std::make_unique<CRicercaScooterDlg>();
    default:
        return nullptr;
    }
}

}  // namespace

// The screen is closed here, while the base class parts of the fixture still exist.
VehicleScreenTest::~VehicleScreenTest() { Close(); }

CVehicleSearchDlg* VehicleScreenTest::Open(int templateId, const QString& vehicleId) {
    Close();
    m_pScreen = MakeScreen(templateId);
    if (!m_pScreen) return nullptr;
    // The id is handed over before the window is created, so it is there while the screen sets
    // itself up.
    m_pScreen->SetVehicleID(vehicleId);
    m_pScreen->CreateModeless(nullptr);
    Show(m_pScreen.get());
    return m_pScreen.get();
}

CVehicleSearchDlg* VehicleScreenTest::OpenVellaniCars(const QStringList& vehicle) {
    CVehicleSearchDlg* screen = Open(144);
    if (!screen) return nullptr;
    Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
    // Without a vehicle the screen stays at the chosen maker, with no row clicked.
    if (!vehicle.isEmpty()) ClickRow(screen->GetVehicleGrid(), vehicle);
    return screen;
}

void VehicleScreenTest::Close() {
    m_pScreen.reset();
    // Objects marked for later deletion are cleared out as well, so they do not linger into the
    // next screen.
    DeleteDeferred();
}

void VehicleScreenTest::Choose(platform::ComboBox* list, const QString& entry) {
    ASSERT_TRUE(list);
    // A list may refill itself as it drops down, so the entry is looked for in what it shows.
    list->showPopup();
    const int index = list->FindStringExact(-1, entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    QAbstractItemView* view = list->view();
    // The list drops down in a window of its own, which has to be on screen before its items can
    // be clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
    // visualRect is relative to the viewport, so an entry further down must be scrolled into view
    // first or the click would land outside.
    view->scrollTo(item);
    const QRect rect = view->visualRect(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    // Lets the event loop run once, so that work queued by the click is done before the caller
    // looks at the result.
    QTest::qWait(0);
}

void VehicleScreenTest::TypeAndEnter(platform::ComboBox* list, const QString& text) {
    ASSERT_TRUE(list && list->lineEdit());
    list->setFocus();
    QApplication::setActiveWindow(list->window());
    // Selecting the old text makes the typed text replace it instead of being added to it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
}

void VehicleScreenTest::ClickCell(CGridCtrl* grid, int row, int column) {
    ASSERT_TRUE(grid && grid->IsValidCell(row, column)) << row << ", " << column;
    // The cell's rectangle depends on the scroll position, so scrolling comes before asking for
    // it.
    grid->EnsureVisible(row, column);
    const QRect cell = grid->CellRect(row, column);
    ASSERT_FALSE(cell.isEmpty()) << row << ", " << column;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void VehicleScreenTest::ClickRow(CGridCtrl* grid, const QStringList& vehicle) {
    const int row = FindRow(grid, vehicle);
    // The row is found by its exact texts in the first three columns; a vehicle that is not listed
    // fails here, before anything is clicked.
    ASSERT_GE(row, 0) << vehicle.join(QStringLiteral(" | ")).toStdString();
    ClickCell(grid, row, 0);
}

// Through the window, on an opaque pixel of the control, so the window's hit testing decides.
void VehicleScreenTest::Click(QWidget* control) { TestClicks::OnOpaquePixel(control); }

// The key goes to the target itself, wherever the focus really ended up. KeyWhereTheFocusIs below
// is the stricter way.
void VehicleScreenTest::PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    ASSERT_TRUE(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

namespace {

// A left click at a point of a widget, through its window.
void ClickAt(QWidget* widget, const QPoint& point) {
    // The event is given to the native window, and Qt finds the widget under the point. A widget
    // covering this one would get the click, as it would for a user.
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, point));
}

// A key pressed where the keyboard focus is, through the window that has it.
void KeyWhereTheFocusIs(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus->window()->windowHandle(), Qt::Key(key), modifiers);
}

QRect ArrowRect(platform::ComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    // The style places the arrow, and its place may differ between an editable and a plain list,
    // so the option has to say which one this is.
    option.editable = list->isEditable();
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
}

}  // namespace

const char* VehicleScreenTest::NameOf(FocusWay way) {
    switch (way) {
    case FocusWay::ClickIntoBox:
        return "a click into the box";
    case FocusWay::ArrowAndPick:
        return "the arrow and a pick";
    case FocusWay::ArrowAndEscape:
        return "the arrow and Escape";
    case FocusWay::Tab:
        return "Tab";
    }
    return "";
}

// Brings the focus to the list in the given way and checks that it is there at the end. The pick
// is used for ArrowAndPick alone and must then be an entry of the list.
void VehicleScreenTest::FocusListBy(FocusWay way, platform::ComboBox* list, QWidget* from, const QString& pick) {
    ASSERT_TRUE(list && list->lineEdit() && from);
    QApplication::setActiveWindow(list->window());
    // The focus starts on another widget, so the final check cannot pass on a focus the list
    // already had.
    from->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(from->hasFocus());
    switch (way) {
    case FocusWay::ClickIntoBox:
        ClickAt(list->lineEdit(), list->lineEdit()->rect().center());
        break;
    case FocusWay::ArrowAndPick:
    case FocusWay::ArrowAndEscape: {
        ClickAt(list, ArrowRect(list).center());
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        if (way == FocusWay::ArrowAndEscape) {
            KeyWhereTheFocusIs(Qt::Key_Escape);
        } else {
            const int index = list->FindStringExact(-1, pick);
            ASSERT_GE(index, 0) << pick.toStdString();
            const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
            view->scrollTo(item);
            ClickAt(view->viewport(), view->visualRect(item).center());
        }
        // The drop-down may close through queued events; it must be gone before the focus is
        // judged.
        QTest::qWait(0);
        ASSERT_FALSE(view->isVisible());
        break;
    }
    case FocusWay::Tab: {
        // The stop before the list in the Tab order.
        QWidget* before = list->previousInFocusChain();
        // Goes backwards past widgets that Tab would skip: hidden ones, disabled ones and those
        // without the TabFocus bit. StrongFocus contains that bit, ClickFocus does not. Reaching
        // the list again ends the walk, so it cannot go round for ever.
        while (before != list &&
               !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
            before = before->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        KeyWhereTheFocusIs(Qt::Key_Tab);
        break;
    }
    }
    EXPECT_TRUE(list->hasFocus()) << NameOf(way);
}

// Unlike TypeAndEnter, this sends the click and the keys through the window, so they reach
// whatever widget has the focus at that moment.
void VehicleScreenTest::TypeIntoBoxAndEnter(platform::ComboBox* list, const QString& text) {
    ASSERT_TRUE(list && list->lineEdit());
    ClickAt(list->lineEdit(), list->lineEdit()->rect().center());
    KeyWhereTheFocusIs(Qt::Key_A, Qt::ControlModifier);
    // The focus is looked up anew for each character, as typing may move it. The characters must
    // be Latin-1, because toLatin1 gives 0 for others.
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus->window()->windowHandle(), c.toLatin1());
    }
    KeyWhereTheFocusIs(Qt::Key_Return);
}

// The two windows are passed as functions, not pointers, so they are asked for after the Home
// click, when they may have been destroyed.
void VehicleScreenTest::ExpectEscapeKeepsAndHomeCloses(QWidget* screen, QWidget* escapeTarget, QWidget* homeButton,
                                                       const std::function<QWidget*()>& crossReferences,
                                                       const std::function<QWidget*()>& drawing) {
    PressKey(escapeTarget, Qt::Key_Escape);
    EXPECT_TRUE(screen->isVisible());
    // Set to 0 first, so that the 102 below can come from this click alone.
    m_pApp->m_nNextScreen = 0;
    Click(homeButton);
    EXPECT_EQ(m_pApp->m_nNextScreen, 102);
    EXPECT_FALSE(crossReferences());
    EXPECT_FALSE(drawing());
    EXPECT_FALSE(screen->isVisible());
}

QString VehicleScreenTest::AddToCartWith(QWidget* addButton, const QString& digits) {
    QString message;
    // Queued before the click, because the click does not return while the modal dialog is open.
    // The timer fires inside the dialog's own event loop, types the digits and presses OK, which
    // lets the click return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CQuantitaDlg*>(QApplication::activeModalWidget());
        // Without a quantity dialog the message stays empty, and that is how the caller can tell.
        if (!dialog) return;
        message = dialog->m_strMessage;
        QTest::keyClicks(dialog->ControlAs<platform::Edit>(CQuantitaDlg::kIdQuantity), digits);
        QTest::mouseClick(dialog->ControlAs<CImageButton>(CQuantitaDlg::kIdOk), Qt::LeftButton);
    });
    Click(addButton);
    return message;
}

// A missing file and an empty one both give an empty array. The path is relative, so it means the
// cart in the current directory.
QByteArray VehicleScreenTest::CartFile() {
    QFile file(QStringLiteral("carrello.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void VehicleScreenTest::WriteCartFile(const QByteArray& bytes) {
    QFile file(QStringLiteral("carrello.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList VehicleScreenTest::ListEntries(const platform::ComboBox* list) {
    QStringList entries;
    // A null list gives no entries instead of a crash.
    for (int i = 0; list && i < list->GetCount(); ++i) entries << list->GetText(i);
    return entries;
}

QStringList VehicleScreenTest::ColumnTexts(const CGridCtrl* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->RowCount(); ++row) texts << grid->GetItemText(row, column);
    return texts;
}

QStringList VehicleScreenTest::RowTexts(const CGridCtrl* grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid->ColumnCount(); ++column) texts << grid->GetItemText(row, column);
    return texts;
}

// Returns the first row whose first three columns equal the given texts, or -1. The vehicle must
// have three entries, with "" for an empty cell: {"Aletta", "", "01/2001 - 12/2005"} does not
// match the row that has an engine.
int VehicleScreenTest::FindRow(const CGridCtrl* grid, const QStringList& vehicle) {
    for (int row = 0; row < grid->RowCount(); ++row)
        if (RowTexts(grid, row).mid(0, 3) == vehicle) return row;
    return -1;
}

std::vector<QStringList> VehicleScreenTest::PartsOf(const QString& vehicleId) const {
    // The fields come as code, function, notes and barcode, which is not the order of the grid's
    // columns.
    return Rows(QStringLiteral("SELECT [Codice Zelvo], Funzione, Note, BarcodeZE FROM Componente WHERE Veicolo = '%1'")
                    .arg(vehicleId));
}
