/*
 * Builds the cart window and keeps the grid, the total label and the cart file in step. The
 * constructor sets the frame and pictures; OnInit then adds labels, buttons and grid, and fills
 * the grid from the file. After that the grid holds the order: adding, removing and editing change
 * only the rows and the total, and the file is written when a shown window closes, or by
 * SaveShownCarts when the process ends. Commands that read or change rows first end an open
 * quantity edit, so that the typed digits count.
 */
#include "cart/CCarrelloDlg.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "cart/CCartExport.h"
#include "cart/CCartFile.h"
#include "cart/CDialogFit.h"
#include "data/CUserDataFile.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CStringIds.h"
#include "framework/CTextFormat.h"
#include "platform/ButtonCommand.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureView.h"
#include "platform/Shell.h"
#include "platform/SolidBackground.h"
#include "platform/WarningCaption.h"

namespace {

// The cart windows alive, for the end of a process that can no longer close them; never destroyed,
// as that end comes while exit destroys the static objects.
std::vector<CCarrelloDlg*>& LiveCarts() {
    static auto* carts = new std::vector<CCarrelloDlg*>();
    return *carts;
}

// Shared by the template and the final fit to the screen. The parts stack to this size: top band 0
// to 65, grid 65 to 380, bottom band 379 to 419.
const QSize kClientSize(376, 419);
// COLORREF keeps red in the lowest byte: 0x603A16 is red 0x16, green 0x3A, blue 0x60, and 0x00FFFF
// below is yellow, not cyan.
const COLORREF kBackground = 0x603A16;  // the navy between the bands
const COLORREF kWhite = 0xFFFFFF;
const COLORREF kYellowKey = 0x00FFFF;

enum PictureId { kTopBandId = 1045, kBottomBandId = 1069, kEmblemId = 1068 };
enum Bitmap { kTopBandBitmap = 402, kBottomBandBitmap = 403, kEmblemBitmap = 404 };

// The ids used for labels serve twice: CreateLabels passes the same number as the control id and
// as the string to show.
enum StringId : unsigned {
    kTitleText = CStringIds::kTrolley,
    kTotalText = CStringIds::kTotalProducts,
    kCodeText = CStringIds::kCodeHeading,
    kBarcodeText = CStringIds::kBarcode,
    kQuantityText = CStringIds::kQuantity,
    kPrintTip = CStringIds::kPrint,
    kRemoveTip = 2080,  // "Remove the product"
    kCloseTip = CStringIds::kClose,
    kExportTip = 2096,  // "Export trolley"
};

// Indexed by Column, so the order must stay code, barcode, quantity. The sum is 350 of the grid's
// 376 pixels.
const int kColumnWidths[] = {150, 140, 60};

QString CartFileName() { return QString::fromLatin1(CCartFile::kFileName); }
QString ExportFileName() { return QString::fromLatin1(CCartExport::kFileName); }

platform::DialogTemplate CartTemplate() {
    platform::DialogTemplate cart;
    cart.id = CCarrelloDlg::kTemplateId;
    cart.units = platform::Units::Pixels;
    cart.size = kClientSize;
    return cart;
}

std::unique_ptr<platform::PictureView> MakePicture(QWidget* parent, int id, int bitmap, const QRect& rect) {
    auto picture = std::make_unique<platform::PictureView>();
    picture->ShowPicture(platform::Picture::Bitmap(bitmap), QPoint(0, 0));
    platform::ChildControl::Attach(picture.get(), parent, id, rect);
    return picture;
}

}  // namespace

// The window enters the live list before OnInit has made its grid, which is why SaveShownCarts
// tests the grid pointer as well as visibility.
CCarrelloDlg::CCarrelloDlg(QWidget* pParent) : platform::Dialog(pParent) {
    ApplyTemplate(CartTemplate());
    SetSwallowEnterEscape(true);
    platform::SolidBackground::Apply(this, kBackground);
    CreatePictures();
    LiveCarts().push_back(this);
}

// Without this the list would keep a dangling pointer for SaveShownCarts to follow.
CCarrelloDlg::~CCarrelloDlg() { std::erase(LiveCarts(), this); }

// Hidden carts are skipped because their rows may be older than the file: add-to-cart writes there
// directly while the window is hidden, and saving the old rows would drop those lines. The error
// text from Save is ignored, as no box can be shown at this point.
void CCarrelloDlg::SaveShownCarts() {
    for (const CCarrelloDlg* cart : LiveCarts())
        if (cart->m_pGrid && cart->isVisible()) CCartFile::Save(CartFileName(), cart->GetItems());
}

// The rectangles give left, top, right and bottom edges. The emblem lies inside the bottom band
// (383 to 415 within 379 to 419), so it is made after the band to be stacked above it.
void CCarrelloDlg::CreatePictures() {
    m_pTopBand = MakePicture(this, kTopBandId, kTopBandBitmap, CScreenHelper::Rect(0, 0, 376, 65));
    m_pBottomBand = MakePicture(this, kBottomBandId, kBottomBandBitmap, CScreenHelper::Rect(0, 379, 376, 419));
    m_pEmblem = MakePicture(this, kEmblemId, kEmblemBitmap, CScreenHelper::Rect(330, 383, 370, 415));
}

// The order matters: labels and buttons are made through the helper, and LoadCart needs both the
// grid and the total's label. If a button cannot be made, the grid is never created; m_pGrid then
// stays null, and the methods that use the rows test for that.
void CCarrelloDlg::OnInit() {
    m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/true, /*bOpenDb=*/true, /*bArrowOnPrintHome=*/false);
    CreateLabels();
    if (!CreateButtons()) return;
    CreateGrid();
    LoadCart();
    CDialogFit::FitToScreen(this, kClientSize, {m_pTopBand.get(), m_pBottomBand.get(), m_pEmblem.get()});
}

void CCarrelloDlg::CreateLabels() {
    struct LabelSpec {
        std::unique_ptr<CLinkLabel> CCarrelloDlg::*label;
        int id;
        QRect rect;
        int height;
        bool rightAligned;
    };
    // The quantity caption at x = 292 stands over the third column, which starts at 150 + 140 =
    // 290, so a change to kColumnWidths means moving it too. The barcode column has no label here;
    // its caption is given to the grid alone.
    const LabelSpec specs[] = {
        {&CCarrelloDlg::m_pTitle, kTitleText, CScreenHelper::Rect(10, 10, 200, 32), 22, false},
        {&CCarrelloDlg::m_pTotalCaption, kTotalText, CScreenHelper::Rect(50, 390, 280, 420), 14, true},
        {&CCarrelloDlg::m_pTotalValue, kTotalValueId, CScreenHelper::Rect(295, 390, 400, 420), 14, false},
        {&CCarrelloDlg::m_pCodeCaption, kCodeText, CScreenHelper::Rect(10, 45, 150, 65), 14, false},
        {&CCarrelloDlg::m_pQuantityCaption, kQuantityText, CScreenHelper::Rect(292, 45, 440, 65), 14, false},
    };
    for (const LabelSpec& spec : specs) {
        std::unique_ptr<CLinkLabel>& label = this->*spec.label;
        label = std::make_unique<CLinkLabel>();
        // The total's label starts empty; every other label shows its string.
        const QString text = spec.id == kTotalValueId ? QStringLiteral("") : QString();
        label->SetShowsValue(spec.id == kTotalValueId);
        m_pHelper->CreateLabel(spec.id, label.get(), spec.rect, kWhite, spec.height, text);
        if (spec.rightAligned) label->SetRightAlign();
    }
}

// Stops at the first button that cannot be made and returns false; the buttons made before it stay
// in place and bound.
bool CCarrelloDlg::CreateButtons() {
    struct ButtonSpec {
        std::unique_ptr<CImageButton> CCarrelloDlg::*button;
        const char* key;
        int id;
        COLORREF transparent;
        int tooltip;
        void (CCarrelloDlg::*command)();
    };
    const ButtonSpec specs[] = {
        {&CCarrelloDlg::m_pBtnPrint, "IDB_MENU_STAMPA_CARRELLO", kIdPrint, kWhite, kPrintTip, &CCarrelloDlg::OnPrint},
        {&CCarrelloDlg::m_pBtnRemove, "IDB_ELIMINA_CARRELLO", kIdRemove, kWhite, kRemoveTip,
         &CCarrelloDlg::OnRemoveItem},
        {&CCarrelloDlg::m_pBtnClose, "IDB_CHIUDI_CARRELLO", kIdClose, kWhite, kCloseTip, &CCarrelloDlg::OnCloseButton},
        {&CCarrelloDlg::m_pBtnExport, "IDB_MENU_OPEN_CARRELLO", kIdExport, kYellowKey, kExportTip,
         &CCarrelloDlg::OnExport},
    };
    for (const ButtonSpec& spec : specs) {
        std::unique_ptr<CImageButton>& button = this->*spec.button;
        button = std::make_unique<CImageButton>();
        if (!m_pHelper->CreateButton(button.get(), QString::fromLatin1(spec.key), spec.id, /*nNormalBitmap=*/0,
                                     spec.transparent, /*nCaptionId=*/0, /*bRegion=*/true, spec.tooltip))
            return false;
        // Copied out of the table because the table is local to this method, while the handler
        // runs long after it has returned.
        const auto command = spec.command;
        platform::ButtonCommand::Bind(button.get(), [this, command] { (this->*command)(); });
    }
    return true;
}

void CCarrelloDlg::CreateGrid() {
    m_pGrid = std::make_unique<CGridCtrl>();
    m_pGrid->Create(CScreenHelper::Rect(0, 65, 376, 380), this, kGridId);
    // Editing is switched on for the whole grid; FillRow then locks the code and barcode cells of
    // each row, which leaves the quantity as the one editable column.
    m_pGrid->SetEditable(true);
    m_pGrid->SetEditInput(platform::GridEditInput::DigitsOnly);
    m_pGrid->SetListMode(true);
    m_pGrid->SetGridLines(platform::GridLines::Horizontal);
    m_pGrid->SetFocusFrame(false);
    m_pGrid->SetSingleRowSelection(true);
    m_pGrid->SetGridBkColour(kWhite);
    m_pGrid->SetPrintUserData(true);
    m_pGrid->SetPrintTitle(App().LoadString(kTitleText));
    // The order has one total: printed under every page it would read as the sum of that page.
    m_pGrid->SetTotalPlacement(CGridCtrl::TotalPlacement::AfterLastRow);
    m_pGrid->SetRowCount(0);
    // The columns must exist before their widths and captions are set.
    m_pGrid->SetColumnCount(3);
    for (int column = 0; column < 3; ++column) m_pGrid->SetColumnWidth(column, kColumnWidths[column]);
    m_pGrid->SetColumnCaptions(
        {App().LoadString(kCodeText), App().LoadString(kBarcodeText), App().LoadString(kQuantityText)});
    // The handler may hold a plain this, as the grid is a member and is destroyed with the window.
    m_pGrid->SetEditEndedHandler([this](int row, int column) { OnGridEndLabelEdit(row, column); });
}

void CCarrelloDlg::LoadCart() {
    if (!m_pGrid) return;
    m_pGrid->SetRowCount(0);
    // The start has already said that the file still holds an earlier run's cart.
    CCartFile::LoadResult cart = App().IsCartFileStale() ? CCartFile::LoadResult() : CCartFile::Load(CartFileName());
    // A missing file is an empty cart; a damaged or oversized one shows the lines that could be read.
    if (cart.status != CCartFile::Status::Ok && cart.status != CCartFile::Status::Missing)
        ShowWarning(QString::fromLatin1(CCartFile::kDamagedMessage));
    {
        // One layout pass and one repaint for the whole file: row by row, a long cart would take
        // minutes.
        const platform::Grid::UpdateSuspension batch(*m_pGrid);
        // The total must be taken before the loop below, which moves the texts out of the items;
        // afterwards the quantities could no longer be read from them.
        m_nTotal = CCartTotal::Of(cart.items);
        // The grid takes the lines' texts over: they are not needed here any more.
        const int first = m_pGrid->InsertRows(static_cast<int>(cart.items.size()));
        // InsertRows gives the index of the first new row, so item i lands in row first + i: with
        // three items and first = 0, in rows 0, 1 and 2.
        for (size_t i = 0; i < cart.items.size(); ++i) FillRow(first + static_cast<int>(i), std::move(cart.items[i]));
    }
    m_pGrid->Refresh();
    ShowTotal();
}

// The edit is ended before the rows are read, so a quantity still being typed is saved too.
// Success clears the stale mark, because the file now holds this order; after a failure the mark
// stays, and a later load still ignores the old contents.
bool CCarrelloDlg::SaveCart() {
    if (!m_pGrid) return false;
    CommitQuantityEdit();
    const QString error = CCartFile::Save(CartFileName(), GetItems());
    if (error.isEmpty()) {
        App().SetCartFileStale(false);
        return true;
    }
    ShowWarning(WriteErrorMessage(CartFileName(), error));
    return false;
}

// A hidden window skips the save, since its rows may lag behind the file. The object outlives the
// close: its owner destroys it separately.
bool CCarrelloDlg::OnClose() {
    if (isVisible() && !SaveCart()) return false;
    reject();
    return true;
}

// The open edit has to end before the row is added, because the end of an edit recounts the total
// from all rows. Ended after AppendRow, it would count the new row once in the recount and again
// in Add. With rows summing to 5, adding "3" gives 8.
void CCarrelloDlg::AddItem(const QString& code, const QString& barcode, const QString& quantity) {
    if (!m_pGrid) return;
    CommitQuantityEdit();
    const CCartItem item(code, barcode, quantity);
    AppendRow(item);
    m_pGrid->Refresh();
    m_nTotal.Add(CCartTotal::ValueOf(quantity));
    ShowTotal();
}

void CCarrelloDlg::OnRemoveItem() {
    if (!m_pGrid || m_pGrid->RowCount() == 0) return;
    CommitQuantityEdit();
    const std::vector<int> selected = m_pGrid->SelectedRows();
    if (selected.empty()) return;
    // If several rows are reported as selected, only the last one is removed.
    const int row = selected.back();
    // The quantity is read before the row is deleted, as its text goes with the row. A total of 12
    // less a row of "4" leaves 8.
    m_nTotal.Subtract(CCartTotal::ValueOf(m_pGrid->GetItemText(row, kColQuantity)));
    m_pGrid->DeleteRow(row);
    m_pGrid->Refresh();
    ShowTotal();
}

// Recounts everything instead of adjusting the total, because the handler receives only the cell's
// position and not the quantity it held before.
void CCarrelloDlg::OnGridEndLabelEdit(int /*nRow*/, int /*nColumn*/) {
    m_nTotal = CCartTotal::Of(GetItems());
    ShowTotal();
}

void CCarrelloDlg::OnPrint() {
    if (!m_pGrid || m_pGrid->RowCount() == 0) return;
    CommitQuantityEdit();
    // The grid keeps its own copy of the total's text for printing, so it is set afresh before
    // each print.
    m_pGrid->SetTotalText(m_nTotal.ToString());
    m_pGrid->Print();
}

// Writes what the grid shows, saved or not, and leaves the cart file alone. Unlike printing, it
// also runs for an empty grid.
void CCarrelloDlg::OnExport() {
    if (!m_pGrid) return;
    CommitQuantityEdit();
    // The user's data are read first: a file that cannot be split leaves the last export as it was.
    const CUserDataFile::LoadResult user = CUserDataFile::Load(QString::fromLatin1(CUserDataFile::kFileName));
    // Stays without a value when the user data file is missing, which is no error: the export is
    // then written without those data. Any other failure to load stops the export before its file
    // is touched.
    std::optional<CUserData> userData;
    if (user.status == CUserDataFile::Status::Ok) {
        userData = user.data;
    } else if (user.status != CUserDataFile::Status::Missing) {
        ShowWarning(QString::fromLatin1(CUserDataFile::kMalformedMessage));
        return;
    }
    const CCartExport exporter([](unsigned id) { return App().LoadString(id); });
    const QString error = exporter.Write(ExportFileName(), GetItems(), userData);
    if (!error.isEmpty()) {
        ShowWarning(WriteErrorMessage(ExportFileName(), error));
        return;
    }
    // Without an editor or a launcher nothing would show; the clerk is told where the file is.
    if (!platform::Shell::Current().OpenFile(ExportFileName()))
        ShowWarning(
            CTextFormat::Format(App().LoadString(kNoEditorTextId), QFileInfo(ExportFileName()).absoluteFilePath()));
}

// Copies the rows as they stand. An open quantity edit is not ended here, so a caller that wants
// the typed text must commit it first.
std::vector<CCartItem> CCarrelloDlg::GetItems() const {
    std::vector<CCartItem> items;
    if (!m_pGrid) return items;
    items.reserve(static_cast<size_t>(m_pGrid->RowCount()));
    for (int row = 0; row < m_pGrid->RowCount(); ++row)
        items.emplace_back(m_pGrid->GetItemText(row, kColCode), m_pGrid->GetItemText(row, kColBarcode),
                           m_pGrid->GetItemText(row, kColQuantity));
    return items;
}

// Static so that the add-to-cart code can word its own failures in the same way. With an empty
// reason the message is the first line alone.
QString CCarrelloDlg::WriteErrorMessage(const QString& fileName, const QString& error) {
    QString message = CTextFormat::Format(App().LoadString(kWriteErrorTextId), fileName);
    if (!error.isEmpty()) message += QLatin1Char('\n') + error;
    return message;
}

bool CCarrelloDlg::OnKeyDown(Key key) {
    // The quantity editor keeps its own Enter (keep the text) and Escape (drop it); everywhere
    // else in the window the two keys do nothing.
    if (m_pGrid && m_pGrid->IsEditing() && (key == Key::Enter || key == Key::Escape)) return false;
    return platform::Dialog::OnKeyDown(key);
}

void CCarrelloDlg::AppendRow(const CCartItem& item) { FillRow(m_pGrid->InsertRow(), item); }

// Takes the item by value so that LoadCart can move its lines in, while AppendRow passes a copy of
// the line it was given.
void CCarrelloDlg::FillRow(int row, CCartItem item) {
    m_pGrid->SetItemText(row, kColCode, std::move(item.m_strCode));
    m_pGrid->SetItemText(row, kColBarcode, std::move(item.m_strBarcode));
    m_pGrid->SetItemText(row, kColQuantity, std::move(item.m_strQuantity));
    // The flag is added to the cell's present state, so other state bits survive. It is set cell
    // by cell, so a row that does not pass through here would have an editable code and barcode.
    for (const int column : {kColCode, kColBarcode})
        m_pGrid->SetItemState(row, column, m_pGrid->GetItemState(row, column) | platform::kCellReadOnly);
}

void CCarrelloDlg::CommitQuantityEdit() {
    // Rows added, removed or written while the editor is open would otherwise lose what was typed.
    if (m_pGrid) m_pGrid->FinishEdit(true);
}

void CCarrelloDlg::ShowTotal() {
    if (m_pTotalValue) m_pTotalValue->SetText(m_nTotal.ToString());
}

void CCarrelloDlg::ShowWarning(const QString& text) {
    platform::MessageBoxes::Current().Inform(text, platform::WarningCaption());
}
