/*
 * Runs a screen that finds a part by its code, a maker's reference or a barcode and shows its
 * applications, values and drawing. A chosen list entry is resolved to a code by a query, and
 * ShowCode passes that code to the grid, labels, buttons, printed header lines and extras; an
 * entry that resolves to nothing empties them all. The search mode, the chosen radio button and
 * the current code are shared state that decides which lists are filled and which queries run.
 * SetSearchMode and SetSelection must come before OnInitDialog, which builds the labels, lists and
 * first selection from them.
 */
#include "search/common/CCodeSearchDlg.h"

#include "details/CDetailPicture.h"
#include "details/CDetailWindows.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CSearchCommands.h"
#include "framework/CSearchRequest.h"
#include "platform/ButtonCommand.h"
#include "platform/ComboBox.h"
#include "platform/DialogTemplate.h"
#include "platform/FileSystem.h"
#include "platform/RadioButton.h"
#include "search/common/CApplicationsGrid.h"
#include "search/common/CCodeScreenExtras.h"
#include "search/common/CCodeScreenLayout.h"
#include "search/queries/CApplicationsQuery.h"
#include "search/queries/CCodeQueries.h"

namespace {

using Layout = CCodeScreenLayout;
using Value = CCodeScreenProfile::Value;

const platform::ColorRef kWhite = 0xFFFFFF;
// What a look-up answers when it finds no row.
const QString kNoRow = QStringLiteral("0");

}  // namespace

CCodeSearchDlg::CCodeSearchDlg(const CCodeScreenProfile& profile, QWidget* pParent)
    : CSearchScreen(profile.nTemplateId, {profile.nCrossReferenceOwnerKind, profile.nDrawingOwnerKind}, pParent),
      m_profile(profile) {
    // Files each radio button under its position in radioIds, so that m_radios[i] stands for
    // choice i. The check of the kind comes first because the cast itself verifies nothing.
    const auto keepRadio = [this](const platform::ControlTemplate& control, QWidget* made) {
        if (control.kind != platform::ControlKind::RadioButton) return;
        for (std::size_t i = 0; i < m_profile.radioIds.size(); ++i)
            if (m_profile.radioIds[i] == control.id) m_radios[i] = static_cast<platform::RadioButton*>(made);
    };
    CreateTemplateControls(Layout::Template(m_profile), keepRadio);
}

// The secondary windows go as at Home: the cart window writes the cart file first when shown.
CCodeSearchDlg::~CCodeSearchDlg() { CloseSecondaryWindows(); }

// A text that matches none of the three modes leaves the current mode as it was.
void CCodeSearchDlg::SetSearchMode(const QString& mode) {
    if (mode == CSearchRequest::kByCode)
        m_nSearchMode = kByCode;
    else if (mode == CSearchRequest::kByReference)
        m_nSearchMode = kByReference;
    else if (mode == CSearchRequest::kByBarcode)
        m_nSearchMode = kByBarcode;
}

// A non-empty code makes OnInitDialog preselect it along with the four application fields; an
// empty one makes it start from the list's current entry, and the other fields are then not used.
void CCodeSearchDlg::SetSelection(const QString& code, const QString& model, const QString& year,
                                  const QString& function, const QString& note) {
    m_strCode = code;
    m_strSelModel = model;
    m_strSelYear = year;
    m_strSelFunction = function;
    m_strSelNote = note;
}

// The order matters: the base call comes before the first use of the helper, and labels, grid and
// buttons must exist before a code is shown, since ShowCode writes to them unchecked. A failed
// step ends the set-up before the commands are bound. The result is false on success as well, so
// it doesn't tell the two apart.
bool CCodeSearchDlg::OnInitDialog() {
    CSearchScreen::OnInitDialog();
    m_pApplications = std::make_unique<CApplicationsGrid>(this, *m_pHelper, m_profile.applications);
    m_pApplications->SetCloseSecondaryWindows([this] { CloseSecondaryWindows(); });

    ShowModeControls();
    ShowCodeCombo();
    FillChoiceLists(m_nChoice);
    CreateLabels();
    if (!m_pApplications->Create() || !CreateButtons()) return false;
    if (m_profile.makeExtras) m_pExtras = m_profile.makeExtras(*this);
    if (m_pExtras && !m_pExtras->Create()) return false;
    CreateCommands();
    BindCommands();
    // Only a starting point: Preselect checks another button when it settles on a later type.
    if (m_radios[0]) m_radios[0]->SetCheck(true);
    if (!IsDesignResolution()) RescaleControls(Layout::RescaleItems(m_profile));

    if (!m_strCode.isEmpty()) {
        Preselect();
    } else {
        ShowSelectedCode(ShowCodeCombo());
        m_pApplications->SelectFirstRow();
    }
    return false;
}

// The maker list belongs to mode 1, and each mode shows only the radio buttons it has captions for.
void CCodeSearchDlg::ShowModeControls() {
    if (platform::ComboBox* makers = GetList(Layout::kMakerList)) makers->setVisible(m_nSearchMode == kByReference);
    const int radios = Layout::RadioCount(m_profile, m_nSearchMode);
    for (int i = 0; i < 3; ++i)
        if (m_radios[i]) m_radios[i]->setVisible(i < radios);
}

// Keeps pointers to the labels that change with the code. Id and rectangle are compared together
// because labels may share an id. m_values fills up in the order of the profile's values, which
// SetHeaderLines later relies on for the printed lines.
void CCodeSearchDlg::CreateLabels() {
    for (const Layout::Label& place : Layout::Labels(m_profile, m_nSearchMode)) {
        CLinkLabel* label = AddLabel(place);
        if (place.bValue && place.nId == m_profile.nCodeValueId && place.rect == m_profile.rcCodeValue)
            m_pCodeValue = label;
        for (const CCodeScreenProfile::ValueLabel& value : m_profile.values)
            if (place.bValue && value.nId == place.nId && value.rect == place.rect) m_values.push_back({value, label});
    }
}

bool CCodeSearchDlg::CreateButtons() {
    if (m_profile.bDrawing) {
        m_pBtnDrawing = std::make_unique<CImageButton>();
        if (!m_pHelper->CreateButton(m_pBtnDrawing.get(), QStringLiteral("IDB_NO_DISEGNO"), kNoDrawingBitmap,
                                     /*nNormalBitmap=*/0, kWhite, /*nCaptionId=*/0, /*bRegion=*/true,
                                     Layout::kDrawingString))
            return false;
    }
    // The labels are read when the function is called, not now, so the article is the one on show
    // at that moment. The barcode label is null on a screen whose values include no barcode.
    if (!CreateCartButtons([this] { return CCartButtons::LabelArticle(m_pCodeValue, GetValueLabel(Value::Barcode)); }))
        return false;
    // Until this button exists ShowOeFlag does nothing.
    m_pCrossReference = std::make_unique<CCrossReferenceButton>(*m_pDetails);
    return m_pCrossReference->Create(*m_pHelper);
}

void CCodeSearchDlg::CreateCommands() {
    CSearchCommands::Profile commands;
    commands.lists.push_back({m_profile.nCodeList, [this] { ShowSelectedCode(m_profile.nCodeList); }});
    // Id 0 means that the screen has no such list, so no command is attached for it.
    if (m_profile.nBeltSizeList != 0)
        commands.lists.push_back({m_profile.nBeltSizeList, [this] { ShowSelectedCode(m_profile.nBeltSizeList); }});
    if (m_nSearchMode == kByReference) commands.lists.push_back({Layout::kMakerList, [this] { OnMakerChanged(); }});
    AttachCommands(std::move(commands));
}

void CCodeSearchDlg::BindCommands() {
    // The index is captured by value, as the handler runs long after the loop has ended.
    for (int i = 0; i < 3; ++i)
        if (m_radios[i]) platform::ButtonCommand::Bind(m_radios[i], [this, i] { OnChoice(i); });
    if (m_pBtnDrawing) platform::ButtonCommand::Bind(m_pBtnDrawing.get(), [this] { OnDrawing(); });
}

// --- The lists ----------------------------------------------------------------------------------

QStringList CCodeSearchDlg::ChoiceTypes() const {
    // In mode 1 m_nChoice counts kinds of reference, so it must not index typeChoices: choice 2 of
    // three kinds would overrun a list of two types. All part types apply there instead.
    if (m_nSearchMode == kByReference || !m_profile.HasTypeChoices()) return m_profile.partTypes;
    return {m_profile.typeChoices[static_cast<std::size_t>(m_nChoice)].strType};
}

CCodeScreenProfile::References CCodeSearchDlg::ChoiceReferences() const {
    // Used in mode 1 only, where m_nChoice is an index into referenceChoices.
    if (!m_profile.HasReferenceChoices()) return CCodeScreenProfile::References::Every;
    return m_profile.referenceChoices[static_cast<std::size_t>(m_nChoice)].references;
}

// Shows the one list that fits the mode and choice, and returns its id so that callers read or
// fill the visible one. With types A and B and B as the belt-size type, choice 1 in mode 0 gives
// nBeltSizeList; choice 0, or another mode, gives nCodeList.
int CCodeSearchDlg::ShowCodeCombo() {
    const bool beltSize = m_nSearchMode == kByCode && m_profile.nBeltSizeList != 0 && m_profile.HasTypeChoices() &&
                          ChoiceTypes() == QStringList{m_profile.strBeltSizeType};
    const int shown = beltSize ? m_profile.nBeltSizeList : m_profile.nCodeList;
    for (const int id : {m_profile.nCodeList, m_profile.nBeltSizeList})
        if (platform::ComboBox* list = GetList(id)) list->setVisible(id == shown);
    return shown;
}

void CCodeSearchDlg::FillChoiceLists(int nChoice) {
    // Stored before anything else because ChoiceTypes, ChoiceReferences and ShowCodeCombo all read
    // it. The lists are filled here but no code is shown; that is left to the caller.
    m_nChoice = nChoice;
    const QStringList types = ChoiceTypes();
    switch (m_nSearchMode) {
    case kByReference:
        // The makers go in first, since FillMakerReferences reads the maker selected in this list.
        m_pHelper->FillCombo(Layout::kMakerList, CCodeQueries::Makers(ChoiceReferences(), ReferenceTypes()), true);
        FillMakerReferences();
        return;
    case kByBarcode:
        m_pHelper->FillCombo(m_profile.nCodeList, CCodeQueries::Barcodes(m_profile.codeTable, BarcodeSuffix(), types),
                             true);
        return;
    default:
        // Only the list on show is filled; the hidden one keeps its earlier entries, so it must be
        // refilled before it is used.
        if (ShowCodeCombo() == m_profile.nBeltSizeList)
            m_pHelper->FillComboSorted(m_profile.nBeltSizeList, CCodeQueries::Codes(m_profile.codeTable, types), true);
        else
            m_pHelper->FillCombo(m_profile.nCodeList, CCodeQueries::Codes(m_profile.codeTable, types), true);
    }
}

// Without a maker there is nothing to list: the code list is emptied instead of asking the
// database for the references of an empty name.
void CCodeSearchDlg::FillMakerReferences() {
    const QString maker = SelectedText(Layout::kMakerList);
    if (maker.isEmpty()) {
        if (platform::ComboBox* codes = GetList(m_profile.nCodeList)) codes->ResetContent();
        return;
    }
    m_pHelper->FillCombo(m_profile.nCodeList,
                         CCodeQueries::MakerReferences(maker, ChoiceReferences(), ReferenceTypes()), true);
}

void CCodeSearchDlg::OnChoice(int nChoice) {
    // Choosing the current button again changes nothing, which spares the shown code and its
    // applications a reload. The upper bound depends on the mode, as does the number of visible
    // buttons.
    if (nChoice == m_nChoice || nChoice < 0 || nChoice >= Layout::RadioCount(m_profile, m_nSearchMode)) return;
    if (m_radios[nChoice]) m_radios[nChoice]->SetCheck(true);
    m_pApplications->Clear();
    if (m_pExtras) m_pExtras->Clear();
    FillChoiceLists(nChoice);
    ShowSelectedCode(ShowCodeCombo());
}

void CCodeSearchDlg::OnMakerChanged() {
    // isNull catches the case of no selected entry. An entry with an empty but non-null text
    // passes, and FillMakerReferences then empties the code list.
    if (m_nSearchMode != kByReference || SelectedText(Layout::kMakerList).isNull()) return;
    FillMakerReferences();
    ShowSelectedCode(m_profile.nCodeList);
}

// --- The handed-over code -----------------------------------------------------------------------

// The code is looked for in the list of each type in turn; the last type stays chosen when no
// list has it, and the code is shown all the same when the catalogue knows it.
void CCodeSearchDlg::Preselect() {
    // Set before ShowCode fills the grid, so that the wanted application is known by then.
    m_pApplications->SetPreselection({m_strSelModel, m_strSelYear, m_strSelFunction, m_strSelNote});
    const QString handedOver = m_strCode;
    int found = -1;
    // Only mode 0 searches type by type. Elsewhere choices is 0 and qMax still gives one pass.
    // With three types and a code of the second, pass 0 finds nothing in the lists OnInitDialog
    // filled, pass 1 refills them, finds the code, checks button 1 and stops.
    const int choices = m_nSearchMode == kByCode ? Layout::RadioCount(m_profile, m_nSearchMode) : 0;
    for (int choice = 0; choice < qMax(choices, 1); ++choice) {
        if (choice > 0) FillChoiceLists(choice);
        SelectInList(ShowCodeCombo(), handedOver, found);
        if (found >= 0 || choice == choices - 1) {
            if (m_radios[choice]) m_radios[choice]->SetCheck(true);
            break;
        }
    }
    // The look-up covers all part types and ignores whether a list had the code. What is handed
    // over is a code in every mode, so Resolve, which would take it for a reference or barcode in
    // modes 1 and 2, is bypassed.
    const QString code = Lookup(CCodeQueries::CodeOfCode(m_profile.codeTable, handedOver, m_profile.partTypes));
    ShowCode(code, QString());
}

// The search starts at the top of the list. A miss gives -1, which also clears the selection, so
// no unrelated entry looks chosen. Without the list nFound keeps its value.
void CCodeSearchDlg::SelectInList(int nListId, const QString& code, int& nFound) {
    platform::ComboBox* list = GetList(nListId);
    if (!list) return;
    nFound = list->FindStringExact(-1, code);
    list->SetCurSel(nFound);
}

bool CCodeSearchDlg::IsPreselected() const { return m_pApplications && m_pApplications->IsPreselected(); }

// --- Showing a code -----------------------------------------------------------------------------

QString CCodeSearchDlg::SelectedText(int nComboId) const {
    // A missing list and a list without a selection both give a null string.
    const platform::ComboBox* list = GetList(nComboId);
    if (!list || list->GetCurSel() < 0) return QString();
    return list->GetText(list->GetCurSel());
}

QString CCodeSearchDlg::Lookup(const QString& sql) const {
    // Turns the "0" of a missing row into an empty string, so callers need only test isEmpty. A
    // stored value of 0 counts as nothing too, which is how an OE column holding 0 reads as off.
    const QString value = m_pHelper->QueryValue(sql, true);
    return value == kNoRow ? QString() : value;
}

// The maker's code an entry of the list stands for; empty when it stands for none.
QString CCodeSearchDlg::Resolve(const QString& text) const {
    if (text.isEmpty()) return QString();
    switch (m_nSearchMode) {
    case kByReference: {
        // The maker is part of the question, because different makers may use the same reference
        // text.
        const QString code = Lookup(CCodeQueries::CodeOfReference(SelectedText(Layout::kMakerList), text,
                                                                  ChoiceReferences(), ReferenceTypes()));
        // The second look-up drops codes that the screen's own code table doesn't list under its
        // part types.
        if (code.isEmpty() || !m_profile.bReferenceInCodeTable) return code;
        return Lookup(CCodeQueries::CodeOfCode(m_profile.codeTable, code, m_profile.partTypes));
    }
    case kByBarcode:
        // Limited to the type of the checked button, whereas a typed code below may be of any type
        // of the screen.
        return Lookup(CCodeQueries::CodeOfBarcode(m_profile.codeTable, BarcodeSuffix(), text, ChoiceTypes()));
    default:
        return Lookup(CCodeQueries::CodeOfCode(m_profile.codeTable, text, m_profile.partTypes));
    }
}

// Passes on the entry's text beside the code, because in mode 2 the chosen barcode can't be
// regained from the code with certainty.
void CCodeSearchDlg::ShowSelectedCode(int nComboId) {
    const QString text = SelectedText(nComboId);
    ShowCode(Resolve(text), text);
}

void CCodeSearchDlg::ShowCode(const QString& code, const QString& chosenText) {
    // Stored first, even when empty: ShowOeFlag and OnDrawing take the code from here.
    m_strCode = code;
    if (code.isEmpty()) {
        ShowNothing();
        return;
    }
    m_pApplications->Fill(ApplicationsQuery(code, chosenText));
    m_pCodeValue->SetText(code);
    for (const ShownValue& shown : m_values) shown.pLabel->SetText(ValueOf(shown.place.value, code, chosenText));
    // HasOe is tested first, so no query is built with an empty column name.
    ShowOeFlag(m_profile.HasOe() &&
               !Lookup(CCodeQueries::OeFlag(m_profile.strOeColumn, m_profile.strApplicationColumn, code)).isEmpty());
    ShowDrawingFlag(HasDrawing(code));
    // Has to follow the labels, whose texts it reads back.
    SetHeaderLines();
    if (m_pExtras) m_pExtras->Show(code);
}

// The empty state: no part on show, so nothing to list, refer to, draw or put in the cart.
void CCodeSearchDlg::ShowNothing() {
    m_pApplications->Clear();
    m_pCodeValue->SetText(QString());
    for (const ShownValue& shown : m_values) shown.pLabel->SetText(QString());
    ShowOeFlag(false);
    ShowDrawingFlag(false);
    SetHeaderLines();
    if (m_pExtras) m_pExtras->Clear();
}

QString CCodeSearchDlg::ValueOf(Value value, const QString& code, const QString& chosenText) const {
    // Shows the barcode the user picked, where a look-up by code could give another one. After a
    // preselection chosenText is empty and the look-up is used.
    if (value == Value::Barcode && m_nSearchMode == kByBarcode && !chosenText.isEmpty()) return chosenText;
    const QString suffix = value == Value::Barcode ? BarcodeSuffix() : App().GetBarcodeSuffix();
    return Lookup(CCodeQueries::ValueOfCode(value, m_profile.codeTable, suffix, code));
}

QStringList CCodeSearchDlg::ReferenceTypes() const {
    // Called in mode 1 only, so the fallback is the full list of part types.
    return m_profile.referenceTypes.isEmpty() ? ChoiceTypes() : m_profile.referenceTypes;
}

QString CCodeSearchDlg::BarcodeSuffix() const {
    return m_profile.codeTable.bBarcodeSuffix ? App().GetBarcodeSuffix() : QString();
}

// A chosen barcode takes precedence where the profile asks for it. Otherwise the column decides:
// one that differs from the profile's default leads to the kit query, the default to the query by
// code.
QString CCodeSearchDlg::ApplicationsQuery(const QString& code, const QString& chosenText) const {
    if (m_nSearchMode == kByBarcode && m_profile.bEanApplicationsByBarcode && !chosenText.isEmpty())
        return CApplicationsQuery::ByBarcode(App().GetBarcodeSuffix(), chosenText);
    if (m_profile.strApplicationColumn != CCodeScreenProfile().strApplicationColumn)
        return CApplicationsQuery::ByKit(m_profile.strApplicationColumn, code);
    return CApplicationsQuery::ByCode(code);
}

void CCodeSearchDlg::ShowOeFlag(bool bOn) {
    if (m_pCrossReference) m_pCrossReference->Show(m_strCode, bOn);
}

void CCodeSearchDlg::ShowDrawingFlag(bool bOn) {
    // The bitmap number is kept even on a screen without a drawing button.
    m_nDrawingBitmap = bOn ? kDrawingBitmap : kNoDrawingBitmap;
    if (m_pBtnDrawing) m_pBtnDrawing->LoadBitmaps(m_nDrawingBitmap, kWhite, 0, kWhite);
}

// A code that would leave the drawings' folder has no drawing.
bool CCodeSearchDlg::HasDrawing(const QString& code) const {
    if (!m_profile.bDrawing || code.isEmpty()) return false;
    const QString file = CDetailPicture::ComponentDrawing(code);
    return !file.isEmpty() && platform::FileSystem::Exists(file);
}

// The printed lines say what the screen shows.
void CCodeSearchDlg::SetHeaderLines() {
    // Starts a new list each time, with the code first and the values in profile order. With no
    // part on show the captions remain with empty values, so nothing of the previous part is
    // printed.
    m_headerLines = QStringList{HeaderLine(Layout::kCodeString, m_pCodeValue->GetText())};
    for (const ShownValue& shown : m_values)
        m_headerLines << HeaderLine(shown.place.nHeaderString, shown.pLabel->GetText());
    GetGrid()->SetHeaderLines(m_headerLines);
}

// --- Cross references and drawing ---------------------------------------------------------------

void CCodeSearchDlg::OnCrossReferences() { m_pCrossReference->OnClick(); }

void CCodeSearchDlg::OnDrawing() {
    // The file is checked again at the click, so a drawing removed since the code was shown opens
    // no window.
    if (HasDrawing(m_strCode)) m_pDetails->ShowDrawing(m_strCode);
}

// The screens with zoom windows: a cross-reference window comes with the index -1.
void CCodeSearchDlg::ClosePopup(bool bCrossReference, int nZoomIndex) {
    if (bCrossReference)
        m_pDetails->Close(true);
    else if (m_pExtras)
        m_pExtras->CloseZoom(nZoomIndex);
}

void CCodeSearchDlg::CloseDetailWindows() {
    m_pDetails->CloseAll();
    if (m_pExtras) m_pExtras->CloseWindows();
}

// --- Printing -----------------------------------------------------------------------------------

void CCodeSearchDlg::OnPrint() {
    m_pApplications->OnPrint();
    if (m_pExtras) m_pExtras->Print();
}

// --- Accessors ----------------------------------------------------------------------------------

platform::RadioButton* CCodeSearchDlg::GetRadio(int nIndex) const {
    // The bounds are those of m_radios; an index outside them gives null.
    return nIndex >= 0 && nIndex < 3 ? m_radios[nIndex] : nullptr;
}

CLinkLabel* CCodeSearchDlg::GetLabel(int nId) const { return ControlAs<CLinkLabel>(nId); }

CLinkLabel* CCodeSearchDlg::GetValueLabel(Value value) const {
    // The first match counts. Null means that the profile has no such value or that the labels
    // aren't made yet.
    for (const ShownValue& shown : m_values)
        if (shown.place.value == value) return shown.pLabel;
    return nullptr;
}

// Null until OnInitDialog has made the applications object.
CGridCtrl* CCodeSearchDlg::GetGrid() const { return m_pApplications ? m_pApplications->GetGrid() : nullptr; }
