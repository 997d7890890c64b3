/*
 * Runs a vehicle screen: a chosen maker fills the vehicle grid, a pressed vehicle fills the parts
 * grid, and a press on a part's cell opens a detail window or leaves for a part or kit screen.
 * CVehicleQueries gives the SQL texts, CVehicleScreenLayout the places and CPartsGridAction the
 * meaning of a press. The model, engine and year last chosen are kept in fields that later
 * look-ups and print headers read, while separate copies hold the vehicle handed over at the
 * start. Labels and grids must exist before a maker's vehicles are listed.
 */
#include "search/vehicle/CVehicleSearchDlg.h"

#include "details/CDetailWindows.h"
#include "details/CListGrid.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CPrintQuestion.h"
#include "framework/CScreenHelper.h"
#include "framework/CSearchCommands.h"
#include "framework/CSearchRequest.h"
#include "framework/CStringIds.h"
#include "platform/ButtonCommand.h"
#include "platform/ComboBox.h"
#include "platform/DialogTemplate.h"
#include "platform/Dispatch.h"
#include "platform/PictureView.h"
#include "platform/Resources.h"
#include "platform/grid/ImageList.h"
#include "search/vehicle/CVehicleScreenLayout.h"

namespace {

using Layout = CVehicleScreenLayout;

const int kModelString = 2010;
const int kEngineString = 2009;
const int kYearString = 2008;
const int kFirstGridQuestion = 2061;
const int kSecondGridQuestion = 2062;
// The [Tipo Componente] value for which Jump opens the component screen; another type, or no
// answer, leads to the belt screen.
const QString kComponentType = QStringLiteral("CO");

const int kVehicleColumnWidth = 218;
const int kVehicleIconWidth = 20;
const int kPartsColumnWidth = 116;
const int kPartsExtraColumns = 2;
const int kPartsIconWidth = 35;
// Two flag fields and one extra flag make the three bytes a row that CPartsGridAction::FlagsOfRow
// expects. If the sum no longer fits kFlagsPerRow, the size test there fails and every flag reads
// as off.
const int kPartsFlagFields = 2;
const int kPartsExtraFlags = 1;
const int kIconWidth = 33;
const platform::ColorRef kWhite = 0xFFFFFF;
const platform::ColorRef kHighlight = 0x00FFFF;
const unsigned kFocusedAndSelected = platform::kCellFocused | platform::kCellSelected;
// Model, engine and year. The arrays in ShowSortArrow and the columns of VehicleRows have this
// same length and order.
const int kVehicleColumns = 3;

QStringList Strings(std::initializer_list<int> ids) {
    QStringList texts;
    // An id of 0 stands for a column without a caption and is not looked up.
    for (const int id : ids) texts << (id != 0 ? App().LoadString(id) : QString());
    return texts;
}

}  // namespace

CVehicleSearchDlg::CVehicleSearchDlg(const CVehicleScreenProfile& profile, QWidget* pParent)
    : CSearchScreen(profile.nTemplateId, {profile.nCrossReferenceOwnerKind, profile.nDrawingOwnerKind}, pParent),
      m_profile(profile),
      m_buttonFont(CScreenHelper::SortButtonFont()) {
    const auto keepList = [this](const platform::ControlTemplate& control, QWidget* made) {
        // Template makes at most two lists, so a combo box that is not the maker list is the
        // country list. On a screen without countries m_pCountryList is not assigned, and later
        // code tests the pointer.
        if (control.kind == platform::ControlKind::ComboBox)
            (control.id == Layout::kMakerList ? m_pMakerList : m_pCountryList) = static_cast<platform::ComboBox*>(made);
    };
    CreateTemplateControls(Layout::Template(m_profile), keepList);
    // Has to follow the creation of the controls, because it looks them up by id.
    DoDataExchange();
}

// The secondary windows go as at Home: the cart window writes the cart file first when shown.
CVehicleSearchDlg::~CVehicleSearchDlg() { CloseSecondaryWindows(); }

void CVehicleSearchDlg::DoDataExchange() {
    m_stSortModel = ControlAs<platform::PictureView>(Layout::kSortModelPicture);
    m_stSortEngine = ControlAs<platform::PictureView>(Layout::kSortEnginePicture);
    m_stSortYear = ControlAs<platform::PictureView>(Layout::kSortYearPicture);
}

bool CVehicleSearchDlg::OnInitDialog() {
    CSearchScreen::OnInitDialog();
    // Made before CreateGrids, which hands the list to the parts grid.
    m_pImageList = std::make_unique<platform::ImageList>(
        platform::ImageList::FromStrip(platform::Resources::Bitmap(kGridIcons), kIconWidth, kWhite,
                                       platform::Resources::DoubleSizeBitmap(kGridIcons)));

    m_pHelper->FillCombo(Layout::kMakerList, CVehicleQueries::Makers(m_profile.strVehicleType), /*bFilter=*/true);
    if (m_profile.HasCountryList()) FillCountries();
    CreateLabels();
    CreateButtons();
    // FillVehicleGrid sorts by model in ascending order, so this arrow fits the first listing.
    ShowSortArrow(0, kSortAscendingBitmap);
    CreateGrids();
    CreateCommands();
    BindCommands();
    if (!IsDesignResolution()) RescaleControls(Layout::RescaleItems(m_profile));

    // A vehicle id set before the screen opens brings back that vehicle with its parts. Without
    // one the maker the list starts with is shown, and its first vehicle row is marked.
    if (!m_strVehicleID.isEmpty()) {
        Restore();
    } else {
        OnMakerChanged();
        SelectFirstVehicleRow();
    }
    // By the Windows dialog convention, false says that the screen places the focus itself and
    // that it should not go to the first control.
    return false;
}

// The first country is shown, but the maker list keeps every maker of the category.
void CVehicleSearchDlg::FillCountries() {
    // A profile with Countries::None does not get here, so the only choice left is between all
    // countries and all but Sweden.
    const bool withoutSweden = m_profile.countries == CVehicleScreenProfile::Countries::AllButSweden;
    m_pHelper->FillCombo(Layout::kCountryList, CVehicleQueries::Countries(GetCountryColumn(), withoutSweden),
                         /*bFilter=*/true);
    // The design's list is narrower than many country names; there is room up to the grid's edge.
    if (m_pCountryList) m_pCountryList->GrowToEntries(Layout::VehicleGridRect().right());
}

void CVehicleSearchDlg::CreateLabels() {
    for (const Layout::Label& place : Layout::Labels(m_profile)) {
        CLinkLabel* label = AddLabel(place);
        switch (place.nId) {
        case Layout::kMakerCaptionString:
            m_pMakerCaption = label;
            break;
        case Layout::kCountryCaptionString:
            m_pCountryCaption = label;
            break;
        case Layout::kModelValue:
            m_pModelValue = label;
            break;
        case Layout::kEngineValue:
            m_pEngineValue = label;
            break;
        case Layout::kYearValue:
            m_pYearValue = label;
            break;
        // The title's string id differs from screen to screen, so it cannot be a case label and is
        // compared here. Labels that match nothing keep their text and need no pointer.
        default:
            if (place.nId == m_profile.nTitleString) m_pTitle = label;
        }
    }
}

void CVehicleSearchDlg::CreateButtons() {
    // Entry i belongs to entry i of SortButtons: model, engine, year.
    std::unique_ptr<CImageButton>* buttons[] = {&m_pBtnSortModel, &m_pBtnSortEngine, &m_pBtnSortYear};
    const std::vector<Layout::Button> places = Layout::SortButtons(m_profile);
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto button = std::make_unique<CImageButton>();
        if (!m_pHelper->CreateButton(button.get(), QString::fromLatin1(places[i].szLayoutKey), places[i].nId,
                                     /*nNormalBitmap=*/0, kWhite, /*nCaptionId=*/0, /*bRegion=*/true,
                                     places[i].nTooltip))
            return;
        button->SetFont(m_buttonFont);
        *buttons[i] = std::move(button);
    }
    // A function is handed over rather than an article, so the row is read when the article is
    // asked for and not now, while the grid does not exist yet.
    CreateCartButtons([this] {
        return CCartButtons::SelectedRowArticle(m_pPartsGrid.get(), CPartsGridAction::kCodeColumn,
                                                CPartsGridAction::kBarcodeColumn);
    });
}

std::unique_ptr<CGridCtrl> CVehicleSearchDlg::MakeGrid(const QRect& rect, int nId, const QStringList& captions) {
    auto grid = CListGrid::Create(rect, this, nId);
    grid->SetColumnCaptions(captions);
    return grid;
}

void CVehicleSearchDlg::CreateGrids() {
    m_pVehicleGrid = MakeGrid(Layout::VehicleGridRect(), Layout::kVehicleGrid,
                              Strings({kModelString, kEngineString, kYearString}));
    // The captions follow the columns of CPartsGridAction: entry 3 is the code, 7 the barcode and
    // 8 the kit. The entries of 0 leave the part's icon columns 0 and 4 blank, and also the two
    // further kit columns 9 and 10.
    m_pPartsGrid = MakeGrid(Layout::PartsGridRect(), Layout::kPartsGrid,
                            Strings({0, 2060, 2014, CStringIds::kCodeCaption, 0, 2016, 2093, CStringIds::kBarcode,
                                     CStringIds::kKits, 0, 0}));
    m_pPartsGrid->SetImageList(*m_pImageList);
}

void CVehicleSearchDlg::CreateCommands() {
    CSearchCommands::Profile commands;
    commands.lists.push_back({Layout::kMakerList, [this] { OnMakerChanged(); }});
    // Only a screen that made a country list listens to one.
    if (m_pCountryList) commands.lists.push_back({Layout::kCountryList, [this] { OnCountryChanged(); }});
    if (m_profile.bBackspaceClearsToEnd) commands.nBackspaceToEndList = Layout::kMakerList;
    AttachCommands(std::move(commands));
}

void CVehicleSearchDlg::BindCommands() {
    // The inner function holds row and column by reference, so it has to run before the handler
    // returns; it could not be put off to a later time without copying them.
    m_pVehicleGrid->SetSelectionChangingHandler(
        [this](int row, int column) { platform::Dispatch([&] { OnVehicleGridClick(row, column); }); });
    m_pPartsGrid->SetSelectionChangingHandler(
        [this](int row, int column) { platform::Dispatch([&] { OnPartsGridClick(row, column); }); });
    platform::ButtonCommand::Bind(m_pBtnSortModel.get(), [this] { OnSortByModel(); });
    platform::ButtonCommand::Bind(m_pBtnSortEngine.get(), [this] { OnSortByEngine(); });
    platform::ButtonCommand::Bind(m_pBtnSortYear.get(), [this] { OnSortByYear(); });
}

void CVehicleSearchDlg::SelectFirstVehicleRow() {
    m_pVehicleGrid->setFocus();
    m_pVehicleGrid->SetFocusCell(0, 0);
    // The state belongs to single cells, so the row looks selected only when all three are marked.
    for (int column = 0; column < kVehicleColumns; ++column)
        m_pVehicleGrid->SetItemState(0, column, kFocusedAndSelected);
}

// --- Maker and country --------------------------------------------------------------------------

void CVehicleSearchDlg::OnMakerChanged() {
    const int selection = m_pMakerList->GetCurSel();
    // With no maker selected, as when the list is empty, the grids, labels and headers stay as
    // they are.
    if (selection < 0) return;
    m_strMaker = m_pMakerList->GetText(selection);
    FillVehicleGrid();
    // The fill made new rows, so the mark has to be set again. Under another maker a row is marked
    // only if its model, engine and year all read the same as the handed-over vehicle's.
    HighlightPreselectedRow();
    EmptyPartsGrid();
    // The labels always follow: they never show a vehicle of the maker chosen before.
    ClearValueLabels();
    SetPrintHeaders();
    // The new rows are sorted by model, ascending, so arrow and direction go back to that.
    ResetSortArrows();
}

void CVehicleSearchDlg::OnCountryChanged() {
    if (!m_pCountryList) return;
    const int selection = m_pCountryList->GetCurSel();
    if (selection < 0) return;
    m_strCountry = m_pCountryList->GetText(selection);
    // The list shows names in the interface language, but Casa.Nazione is compared with the
    // Italian name. In a French interface the chosen text is sought in column Francia, and the
    // Italia value of that row, such as Svezia, goes into the query. The empty entry stands for no
    // country and lists the makers that have vehicles.
    const QString sql = m_strCountry.isEmpty() ? CVehicleQueries::MakersWithVehicles(m_profile.strVehicleType)
                                               : CVehicleQueries::MakersOfCountry(GetItalianCountryName(m_strCountry),
                                                                                  m_profile.strVehicleType);
    m_pHelper->FillCombo(Layout::kMakerList, sql, /*bFilter=*/true);
    // Emptied here as well as in OnMakerChanged, because that returns at once when the refilled
    // maker list has no selection, and the former country's vehicles would stay on the screen.
    m_pVehicleGrid->DeleteAllItems();
    m_pVehicleGrid->Refresh();
    EmptyPartsGrid();
    ClearValueLabels();
    ResetSortArrows();
    SetPrintHeaders();
    OnMakerChanged();
}

// The country list and the translation to Italian both take their column from here; with different
// columns a chosen name would not be found again.
QString CVehicleSearchDlg::GetCountryColumn() const { return CVehicleQueries::CountryColumn(App().GetLanguage()); }

QString CVehicleSearchDlg::GetItalianCountryName(const QString& country) {
    return m_pHelper->QueryValue(CVehicleQueries::ItalianCountryName(GetCountryColumn(), country), /*bFilter=*/true);
}

void CVehicleSearchDlg::FillVehicleGrid() {
    // The rows come straight from one query, so there is no detail query, icon column or flag,
    // unlike the fill of the parts grid.
    m_pHelper->FillResultsGrid(CVehicleQueries::VehicleRows(m_strMaker, m_profile.strVehicleType), m_pVehicleGrid.get(),
                               kVehicleColumnWidth, /*nExtra=*/0, kVehicleIconWidth, /*detailSql=*/QString(),
                               /*nFlagFields=*/0, /*bIconColumn=*/false, /*nExtraFlags=*/0, /*bFilter=*/true);
    // The query has no ORDER BY, so this sort alone fixes the order of the rows. ResetSortArrows
    // relies on its being column 0, ascending.
    m_pVehicleGrid->SortItems(0, true);
}

// --- The handed-over vehicle --------------------------------------------------------------------

void CVehicleSearchDlg::Restore() {
    // Must be set before HighlightPreselectedRow, which does nothing without it. It stays set, so
    // the vehicle is marked again after a sort or another choice of maker.
    m_bPreselected = true;
    m_strMaker = m_pHelper->QueryValue(CVehicleQueries::MakerById(m_strVehicleID), /*bFilter=*/true);
    // The steps of OnMakerChanged are taken one by one from here on, since that method would clear
    // the labels and the parts grid that this one fills.
    m_pMakerList->SelectString(-1, m_strMaker);
    // The m_strSel copy stays with the handed-over vehicle for the highlight, while m_strModel
    // changes with each vehicle pressed. Engine and year work the same way.
    m_strModel = m_strSelModel = m_pHelper->QueryValue(CVehicleQueries::ModelById(m_strVehicleID), /*bFilter=*/true);
    m_strEngine = m_strSelEngine = m_pHelper->QueryValue(CVehicleQueries::EngineById(m_strVehicleID), /*bFilter=*/true);
    m_strYear = m_strSelYear = m_pHelper->QueryValue(CVehicleQueries::YearById(m_strVehicleID), /*bFilter=*/true);
    FillVehicleGrid();
    HighlightPreselectedRow();
    ShowValueLabels(m_strSelModel, m_strSelEngine, m_strSelYear);
    SetPrintHeaders();
    // The id is used directly instead of a search by the row's texts, so of two vehicles that read
    // alike the parts are those of the one handed over.
    FillPartsGrid(CVehicleQueries::VehicleById(m_strVehicleID));
}

void CVehicleSearchDlg::HighlightPreselectedRow() {
    if (!m_bPreselected) return;
    CGridCtrl& grid = *m_pVehicleGrid;
    // The loop goes on after a match. A vehicle stored once with an empty engine and once with
    // NULL passes DISTINCT as two rows that look the same; both are coloured and the last one gets
    // the focus.
    for (int row = 0; row < grid.RowCount(); ++row) {
        if (grid.GetItemText(row, 0) != m_strSelModel || grid.GetItemText(row, 1) != m_strSelEngine ||
            grid.GetItemText(row, 2) != m_strSelYear)
            continue;
        for (int column = 0; column < kVehicleColumns; ++column) grid.SetItemBkColour(row, column, kHighlight);
        grid.SetFocusCell(row, 0);
        for (int column = 0; column < kVehicleColumns; ++column) grid.SetItemState(row, column, kFocusedAndSelected);
        grid.EnsureVisible(row, 0);
        grid.setFocus();
    }
}

// --- The parts of a vehicle ---------------------------------------------------------------------

CVehicleQueries::VehicleRow CVehicleSearchDlg::CurrentVehicleRow() const {
    // The order must be that of VehicleRow's fields. All five are texts, so two swapped values
    // would still compile and simply find no vehicle or a wrong one.
    return {m_strMaker, m_profile.strVehicleType, m_strModel, m_strEngine, m_strYear};
}

void CVehicleSearchDlg::OnVehicleGridClick(int nRow, int nColumn) {
    if (!m_pVehicleGrid->IsValidCell(nRow, nColumn)) return;
    // The three fields are set before anything else, because CurrentVehicleRow and SetPrintHeaders
    // read them and not the grid.
    m_strModel = m_pVehicleGrid->GetItemText(nRow, 0);
    m_strEngine = m_pVehicleGrid->GetItemText(nRow, 1);
    m_strYear = m_pVehicleGrid->GetItemText(nRow, 2);
    ShowValueLabels(m_strModel, m_strEngine, m_strYear);
    FillPartsGrid(CVehicleQueries::VehicleId(CurrentVehicleRow()));
    SetPrintHeaders();
}

void CVehicleSearchDlg::FillPartsGrid(const QString& vehicleQuery) {
    // The old flags go before the grid changes, so a press handled during the fill finds none and
    // does not act on flags of another vehicle.
    m_pPartFlags.reset();
    const QString partsQuery = CVehicleQueries::PartsOfVehicle(App().GetBarcodeSuffix());
    // The first query gives the vehicle's id; the filler adds it to the parts query, which ends at
    // an open quote. If no vehicle is found, there is no id to list parts for.
    m_pPartFlags = m_pHelper->FillResultsGrid(vehicleQuery, m_pPartsGrid.get(), kPartsColumnWidth, kPartsExtraColumns,
                                              kPartsIconWidth, partsQuery, kPartsFlagFields, /*bIconColumn=*/true,
                                              kPartsExtraFlags, /*bFilter=*/true);
    UnderlineKitCodes();
}

// The kit codes look like links.
void CVehicleSearchDlg::UnderlineKitCodes() {
    CGridCtrl& grid = *m_pPartsGrid;
    // Holds back repainting until the end of the function, so the many font changes show as one.
    const platform::Grid::UpdateSuspension batch(grid);
    for (int row = 0; row < grid.RowCount(); ++row) {
        // The font is taken from the kit cell and set on all three kit columns, so they look
        // alike.
        platform::GridFont font = grid.CellFont(row, CPartsGridAction::kKitColumn);
        font.underline = true;
        for (const int column :
             {CPartsGridAction::kKitColumn, CPartsGridAction::kMiniKitColumn, CPartsGridAction::kKitWithPumpColumn})
            grid.SetCellFont(row, column, font);
    }
}

void CVehicleSearchDlg::EmptyPartsGrid() {
    // The flags may stay as they are: with no rows left FlagsOfRow gives all of them off, and the
    // next fill replaces them.
    m_pPartsGrid->DeleteAllItems();
    m_pPartsGrid->Refresh();
}

void CVehicleSearchDlg::ClearValueLabels() { ShowValueLabels(QString(), QString(), QString()); }

void CVehicleSearchDlg::ShowValueLabels(const QString& model, const QString& engine, const QString& year) {
    m_pModelValue->SetText(model);
    m_pYearValue->SetText(year);
    m_pEngineValue->SetText(engine);
}

QStringList CVehicleSearchDlg::PartsRowTexts(int nRow) const {
    QStringList texts;
    // Every column is copied, blank ones too, because CPartsGridAction finds a text by its column
    // number.
    for (int column = 0; column < m_pPartsGrid->ColumnCount(); ++column)
        texts << m_pPartsGrid->GetItemText(nRow, column);
    return texts;
}

void CVehicleSearchDlg::OnPartsGridClick(int nRow, int nColumn) {
    CGridCtrl& grid = *m_pPartsGrid;
    if (!grid.IsValidCell(nRow, nColumn)) return;
    const QStringList row = PartsRowTexts(nRow);
    // Without flags a null pointer is passed, which FlagsOfRow reads as all off: the OE and
    // drawing cells then do nothing, while part and kit codes still open their screens.
    const CPartsGridAction::RowFlags flags = CPartsGridAction::FlagsOfRow(m_pPartFlags ? &*m_pPartFlags : nullptr, nRow,
                                                                          grid.RowCount());
    const CPartsGridAction action = CPartsGridAction::ForCell(nColumn, row, flags);
    switch (action.kind) {
    case CPartsGridAction::kNothing:
        return;
    case CPartsGridAction::kPartCrossReferences:
        // The place is set first, so that it is known when the window is shown.
        KeepCrossReferencesBeside(nRow, nColumn);
        ShowPartCrossReferences(action.strCode);
        return;
    case CPartsGridAction::kKitCrossReferences:
        KeepCrossReferencesBeside(nRow, nColumn);
        ShowKitCrossReferences(action.strCode);
        return;
    case CPartsGridAction::kOpenDrawing:
        ShowDrawing(action.strCode);
        return;
    // The remaining kinds all open another screen in place of this one.
    default:
        Jump(action, row);
    }
}

// The window opened from an icon must leave the icons of the rows around it free to click.
void CVehicleSearchDlg::KeepCrossReferencesBeside(int nRow, int nColumn) {
    m_pDetails->KeepCrossReferencesBeside({.grid = m_pPartsGrid->ViewScreenRect(),
                                           .column = m_pPartsGrid->ColumnScreenRect(nRow, nColumn),
                                           .nRowTop = m_pPartsGrid->CellScreenRect(nRow, nColumn).top()});
}

void CVehicleSearchDlg::ShowPartCrossReferences(const QString& code) {
    // The grid shows no vehicle id, so it is looked up from the chosen texts, with the same query
    // that filled the parts grid after a press.
    const QString id = m_pHelper->QueryValue(CVehicleQueries::VehicleId(CurrentVehicleRow()), /*bFilter=*/true);
    ShowCrossReferences(code, id, QString());
}

void CVehicleSearchDlg::ShowKitCrossReferences(const QString& kitCode) {
    // A kit is looked up by its code alone; part code and vehicle id stay empty.
    ShowCrossReferences(QString(), QString(), kitCode);
}

void CVehicleSearchDlg::ShowCrossReferences(const QString& partCode, const QString& vehicleId, const QString& kitCode) {
    m_pDetails->ShowCrossReferences(partCode, vehicleId, kitCode);
}

void CVehicleSearchDlg::ShowDrawing(const QString& code) { m_pDetails->ShowDrawing(code); }

// --- Jumps to the part and kit screens ----------------------------------------------------------

void CVehicleSearchDlg::Jump(const CPartsGridAction& action, const QStringList& row) {
    QString partType;
    // Only the part screen depends on the type, so the kit kinds save this query.
    if (action.kind == CPartsGridAction::kOpenPartScreen)
        partType = m_pHelper->QueryValue(CVehicleQueries::PartType(action.strCode), /*bFilter=*/true);
    CloseSecondaryWindows();
    // The next screen gets the full model name from the database, not the shorter text of the
    // grid.
    const QString model = m_pHelper->QueryValue(CVehicleQueries::FullModel(CurrentVehicleRow()), /*bFilter=*/true);
    const QString function = row.value(CPartsGridAction::kFunctionColumn);
    const QString note = row.value(CPartsGridAction::kNoteColumn);
    CAppContext& app = App();
    switch (action.kind) {
    case CPartsGridAction::kOpenPartScreen:
        if (partType == kComponentType)
            app.GoComponents(CSearchRequest::kByCode, action.strCode, model, m_strYear, function);
        else
            app.GoBelts(CSearchRequest::kByCode, action.strCode, model, m_strYear, function);
        break;
    case CPartsGridAction::kOpenKitScreen:
        app.GoKits(CSearchRequest::kByCode, action.strCode, model, m_strYear, function, note);
        break;
    case CPartsGridAction::kOpenMiniKitScreen:
        app.GoMiniKits(CSearchRequest::kByCode, action.strCode, model, m_strYear, function, note);
        break;
    case CPartsGridAction::kOpenKitWithPumpScreen:
        app.GoKitsWithPump(CSearchRequest::kByCode, action.strCode, model, m_strYear, function, note);
        break;
    // A kind that opens no screen returns here, so this one stays open.
    default:
        return;
    }
    // Closing comes last, once the application has been given the next screen and its search.
    OnCancel();
}

// --- Printing -----------------------------------------------------------------------------------

void CVehicleSearchDlg::OnPrint() {
    // Each grid has its own question, so one can be printed without the other; an empty grid is
    // not asked about.
    if (m_pVehicleGrid->RowCount() > 0) AskAndPrint(*m_pVehicleGrid, kFirstGridQuestion);
    if (m_pPartsGrid->RowCount() > 0) AskAndPrint(*m_pPartsGrid, kSecondGridQuestion);
}

void CVehicleSearchDlg::AskAndPrint(CGridCtrl& grid, int nQuestion) {
    if (CPrintQuestion::Ask(*this, nQuestion)) grid.Print();
}

void CVehicleSearchDlg::SetPrintHeaders() {
    // The lines are made from the fields as they are now, so this has to run again after each
    // change of maker or vehicle, or a printout would carry the former names.
    m_vehicleHeaderLines = QStringList{HeaderLine(Layout::kMakerCaptionString, m_strMaker)};
    m_pVehicleGrid->SetHeaderLines(m_vehicleHeaderLines);
    m_partsHeaderLines = QStringList{HeaderLine(kModelString, m_strModel), HeaderLine(kEngineString, m_strEngine),
                                     HeaderLine(kYearString, m_strYear)};
    m_pPartsGrid->SetHeaderLines(m_partsHeaderLines);
}

// --- Sorting ------------------------------------------------------------------------------------

void CVehicleSearchDlg::OnSortByModel() { SortVehicleGrid(0); }
void CVehicleSearchDlg::OnSortByEngine() { SortVehicleGrid(1); }
void CVehicleSearchDlg::OnSortByYear() { SortVehicleGrid(2); }

// The three buttons share one direction: each click sorts the other way from the last sort.
void CVehicleSearchDlg::SortVehicleGrid(int nColumn) {
    // An empty grid leaves direction and arrow unchanged, so they still fit the next listing.
    if (m_pVehicleGrid->RowCount() == 0) return;
    // After a new maker the direction is ascending, so the first click on any button sorts
    // descending. A click on another button then sorts that column ascending.
    const bool ascending = !m_bSortAscending;
    m_pVehicleGrid->SortItems(nColumn, ascending);
    m_bSortAscending = ascending;
    m_pVehicleGrid->Refresh();
    // The sort moves the rows, so the handed-over vehicle is focused and scrolled into view again.
    HighlightPreselectedRow();
    // The parts are not kept across a sort; pressing a vehicle lists them again.
    EmptyPartsGrid();
    ShowSortArrow(nColumn, ascending ? kSortAscendingBitmap : kSortDescendingBitmap);
}

void CVehicleSearchDlg::ResetSortArrows() {
    // Changes only the arrow and the remembered direction, not the rows, so it is right only for a
    // grid just filled or empty.
    ShowSortArrow(0, kSortAscendingBitmap);
    m_bSortAscending = true;
}

// The three pictures repaint themselves with what lies beneath them; nothing else on the screen
// changed, so nothing else is painted.
void CVehicleSearchDlg::ShowSortArrow(int nColumn, int nBitmap) {
    platform::PictureView* pictures[] = {m_stSortModel, m_stSortEngine, m_stSortYear};
    for (int column = 0; column < kVehicleColumns; ++column) {
        platform::PictureView* picture = pictures[column];
        // Noted before the test for the picture, so GetSortArrow answers even where the control
        // does not exist. Sorting by engine leaves 0 for model and year and the bitmap id in entry
        // 1.
        m_sortArrows[column] = column == nColumn ? nBitmap : 0;
        if (!picture) continue;
        if (column == nColumn)
            picture->ShowPicture(platform::Picture::Bitmap(nBitmap), QPoint(0, 0));
        else
            picture->ClearPicture();
    }
}

CImageButton* CVehicleSearchDlg::GetSortButton(int nColumn) const {
    switch (nColumn) {
    case 0:
        return m_pBtnSortModel.get();
    case 1:
        return m_pBtnSortEngine.get();
    case 2:
        return m_pBtnSortYear.get();
    default:
        return nullptr;
    }
}

int CVehicleSearchDlg::GetSortArrow(int nColumn) const {
    // 0 means no arrow, both for a column not sorted by and for a number outside 0 to 2.
    return nColumn >= 0 && nColumn < kVehicleColumns ? m_sortArrows[nColumn] : 0;
}
