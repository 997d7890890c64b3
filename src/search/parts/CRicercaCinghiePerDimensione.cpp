/*
 * Connects the controls of the belts-by-dimension screen to a cascade that holds the choices made
 * so far. A choice goes to the cascade as a list position or belt type, and the cascade answers
 * with a set of change bits. Show then redraws just the parts those bits name, reading their
 * content back from the cascade. The handlers rely on the cascade, labels, grid and buttons that
 * OnInitDialog creates; the constructor makes only the template controls.
 */
#include "search/parts/CRicercaCinghiePerDimensione.h"

#include "details/CDetailWindows.h"
#include "details/COwnerKind.h"
#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CSearchCommands.h"
#include "platform/ButtonCommand.h"
#include "platform/ComboBox.h"
#include "platform/DialogTemplate.h"
#include "platform/Dispatch.h"
#include "platform/RadioButton.h"
#include "search/common/CApplicationsGrid.h"
#include "search/common/CCrossReferenceButton.h"
#include "search/parts/CDimensionScreenLayout.h"
#include "search/queries/CApplicationsQuery.h"

namespace {

using Layout = CDimensionScreenLayout;
using Cascade = CBeltDimensionCascade;

}  // namespace

CRicercaCinghiePerDimensione::CRicercaCinghiePerDimensione(QWidget* pParent)
    : CSearchScreen(kTemplateId, {COwnerKind::kCrossBeltsByDimension, COwnerKind::kCrossBeltsByDimension}, pParent) {
    CreateTemplateControls(Layout::Template(), [this](const platform::ControlTemplate& control, QWidget* made) {
        // The position in m_radios is the belt type, whatever the order in which the controls are
        // made. The kind is tested before the cast, which is valid only for a radio button.
        for (int i = 0; i < Layout::kBeltTypes; ++i)
            if (control.kind == platform::ControlKind::RadioButton && Layout::kRadioIds[i] == control.id)
                m_radios[i] = static_cast<platform::RadioButton*>(made);
    });
}

// The secondary windows go as at Home: the cart window writes the cart file first when shown.
CRicercaCinghiePerDimensione::~CRicercaCinghiePerDimensione() { CloseSecondaryWindows(); }

bool CRicercaCinghiePerDimensione::OnInitDialog() {
    CSearchScreen::OnInitDialog();
    // The cascade gets its data through these two functions, one for lists and one for single
    // values. Both capture this, so the cascade must not outlive the screen.
    Cascade::Source source{[this](const QString& sql) { return m_pHelper->QueryList(sql); },
                           [this](const QString& sql) { return m_pHelper->QueryValue(sql, true); }};
    m_pCascade = std::make_unique<Cascade>(std::move(source), App().GetBarcodeSuffix());
    m_pApplications = std::make_unique<CApplicationsGrid>(this, *m_pHelper, CApplicationsGrid::DimensionScreen());
    m_pApplications->SetCloseSecondaryWindows([this] { CloseSecondaryWindows(); });

    CreateLabels();
    // A failure ends the set-up here: no command is bound and the cascade is not started. The
    // buttons are not attempted when the grid fails.
    if (!m_pApplications->Create() || !CreateButtons()) return false;
    CreateCommands();
    BindCommands();
    // Type 0 matches the captions the labels were made with, which is why ShowCaptions is not
    // needed during the set-up.
    if (m_radios[0]) m_radios[0]->SetCheck(true);
    if (!IsDesignResolution()) RescaleControls(Layout::RescaleItems());

    // Clearing the kShownBelt bit leaves the list bits alone, so the lists are still drawn. With
    // the bit set, ShowBelt would take its empty branch and blank the value labels.
    const Cascade::Changes changes = m_pCascade->Start();
    // Without a single belt of the type nothing was chosen, and the labels stay as made.
    Show(m_pCascade->GetFirst().HasSelection() ? changes : changes & ~Cascade::kShownBelt);
    // Has to follow Show, which fills the grid through ShowBelt.
    m_pApplications->SelectFirstRow();
    return false;
}

// Keeps pointers to the labels whose text changes later. ShowCaptions and ShowBelt use them
// without a null test, so each of these ids must remain in Layout::Labels().
void CRicercaCinghiePerDimensione::CreateLabels() {
    for (const Layout::Label& place : Layout::Labels()) {
        CLinkLabel* made = AddLabel(place);
        switch (place.nId) {
        case Layout::kFirstCaption:
            m_pFirstCaption = made;
            break;
        case Layout::kSecondCaption:
            m_pSecondCaption = made;
            break;
        case Layout::kCodeValue:
            m_pCodeValue = made;
            break;
        case Layout::kBarcodeValue:
            m_pBarcodeValue = made;
            break;
        case Layout::kSizeValue:
            m_pSizeValue = made;
            break;
        case Layout::kProfileString:
            // The second label of that string is the profile value, in the dark strip.
            if (place.rect.top() > Layout::Labels().front().rect.top()) m_pProfileValue = made;
            break;
        default:
            break;
        }
    }
}

bool CRicercaCinghiePerDimensione::CreateButtons() {
    // The function reads the two labels when it is called, not now, so the cart buttons work with
    // the belt on show at that moment.
    if (!CreateCartButtons([this] { return CCartButtons::LabelArticle(m_pCodeValue, m_pBarcodeValue); })) return false;
    m_pCrossReference = std::make_unique<CCrossReferenceButton>(*m_pDetails);
    return m_pCrossReference->Create(*m_pHelper);
}

void CRicercaCinghiePerDimensione::CreateCommands() {
    CSearchCommands::Profile commands;
    commands.lists = {
        {Layout::kFirstList, [this] { OnFirstDimensionChanged(); }},
        {Layout::kSecondList, [this] { OnSecondDimensionChanged(); }},
        {Layout::kCodeList, [this] { OnCodeChanged(); }},
        {Layout::kProfileList, [this] { OnProfileChanged(); }},
    };
    commands.bStickyFocus = true;
    AttachCommands(std::move(commands));
}

void CRicercaCinghiePerDimensione::BindCommands() {
    // Opening the first list is a step of its own in the cascade, so this list alone has a
    // drop-down handler besides the change handler from CreateCommands.
    if (platform::ComboBox* first = GetList(Layout::kFirstList))
        first->SetDropDownHandler([this] { platform::Dispatch([this] { OnFirstDimensionDropDown(); }); });
    // The index is captured by value so that each button keeps its own belt type; a reference
    // would dangle once the loop ends.
    for (int i = 0; i < Layout::kBeltTypes; ++i)
        if (m_radios[i]) platform::ButtonCommand::Bind(m_radios[i], [this, i] { OnBeltType(i); });
}

// --- The user's choices -------------------------------------------------------------------------

int CRicercaCinghiePerDimensione::SelectionOf(int nListId) const {
    const platform::ComboBox* list = GetList(nListId);
    // A missing list reads as -1, the same as a list with nothing selected, so the cascade can be
    // handed -1.
    return list ? list->GetCurSel() : -1;
}

void CRicercaCinghiePerDimensione::OnBeltType(int nBeltType) {
    const Cascade::Changes changes = m_pCascade->ChooseType(nBeltType);
    // No change bits means nothing to redraw. The captions have no bit of their own, so they are
    // refreshed here, after ChooseType, because ShowCaptions reads the belt type from the cascade.
    if (changes == 0) return;
    ShowCaptions();
    Show(changes);
}

void CRicercaCinghiePerDimensione::OnFirstDimensionChanged() {
    // The position is passed, not the text, so the entries in the control must keep the order of
    // the cascade's list. The same holds for the other three lists.
    Show(m_pCascade->ChooseFirst(SelectionOf(Layout::kFirstList)));
}

void CRicercaCinghiePerDimensione::OnFirstDimensionDropDown() { Show(m_pCascade->DropDownFirst()); }

void CRicercaCinghiePerDimensione::OnSecondDimensionChanged() {
    Show(m_pCascade->ChooseSecond(SelectionOf(Layout::kSecondList)));
}

void CRicercaCinghiePerDimensione::OnCodeChanged() { Show(m_pCascade->ChooseCode(SelectionOf(Layout::kCodeList))); }

void CRicercaCinghiePerDimensione::OnProfileChanged() {
    Show(m_pCascade->ChooseProfile(SelectionOf(Layout::kProfileList)));
}

// --- Showing the cascade ------------------------------------------------------------------------

void CRicercaCinghiePerDimensione::Show(Cascade::Changes changes) {
    // The bits are independent and several may be set: kSecondList with kShownBelt refills the
    // second list and redraws the belt, leaving the other lists untouched. An empty set does
    // nothing, so the list handlers pass their result on untested.
    const Cascade& cascade = *m_pCascade;
    if (changes & Cascade::kFirstList) ShowList(Layout::kFirstList, cascade.GetFirst());
    if (changes & Cascade::kSecondList) ShowList(Layout::kSecondList, cascade.GetSecond());
    if (changes & Cascade::kCodeList) ShowList(Layout::kCodeList, cascade.GetCodes());
    if (changes & Cascade::kProfileList) ShowList(Layout::kProfileList, cascade.GetProfiles());
    if (changes & Cascade::kShownBelt) ShowBelt();
}

// Filled and selected in code, so the list reports nothing to its handler.
void CRicercaCinghiePerDimensione::ShowList(int nId, const Cascade::List& list) {
    platform::ComboBox* combo = GetList(nId);
    if (!combo) return;
    // Redrawing is off while the list is emptied and refilled, which avoids flicker, and must be
    // turned on again afterwards. The selection is set after the strings because its index refers
    // to the new entries.
    combo->SetRedraw(false);
    combo->ResetContent();
    combo->AddStrings(list.entries);
    combo->SetCurSel(list.nSelected);
    combo->SetRedraw(true);
}

void CRicercaCinghiePerDimensione::ShowCaptions() {
    // For belt type 1 the captions become strings 2048 and 2047.
    const Layout::Captions captions = Layout::CaptionsOf(m_pCascade->GetBeltType());
    m_pFirstCaption->SetText(App().LoadString(captions.nFirst));
    m_pSecondCaption->SetText(App().LoadString(captions.nSecond));
}

void CRicercaCinghiePerDimensione::ShowBelt() {
    const Cascade::Shown& shown = m_pCascade->GetShown();
    // With no belt to show, the grid, the labels, the cross-reference button and the header lines
    // are emptied together. Leaving one out would keep details of the previous belt on the screen
    // or in the printout.
    if (!shown.bShown) {
        m_pApplications->Clear();
        for (CLinkLabel* label : {m_pCodeValue, m_pSizeValue, m_pProfileValue, m_pBarcodeValue})
            label->SetText(QString());
        m_pCrossReference->Show(QString(), false);
        SetHeaderLines({});
        return;
    }
    // Everything from here on comes from the same Shown value, so the applications, the labels,
    // the cross references and the printed lines describe one belt.
    m_pApplications->Fill(CApplicationsQuery::ByCode(shown.strCode));
    m_pCodeValue->SetText(shown.strCode);
    m_pSizeValue->SetText(shown.strDimensions);
    m_pProfileValue->SetText(shown.strProfile);
    m_pBarcodeValue->SetText(shown.strBarcode);
    m_pCrossReference->Show(shown.strCode, shown.bOe);
    // The new list replaces the old one whole; its order is code, profile, size, barcode.
    SetHeaderLines(
        {HeaderLine(Layout::kCodeString, shown.strCode), HeaderLine(Layout::kProfileString, shown.strProfile),
         HeaderLine(Layout::kSizeString, shown.strDimensions), HeaderLine(Layout::kBarcodeString, shown.strBarcode)});
}

void CRicercaCinghiePerDimensione::SetHeaderLines(const QStringList& lines) {
    m_headerLines = lines;
    // Needs the grid made in OnInitDialog, since GetGrid gives null before that.
    GetGrid()->SetHeaderLines(m_headerLines);
}

// --- Cross references and printing --------------------------------------------------------------

void CRicercaCinghiePerDimensione::OnCrossReferences() { m_pCrossReference->OnClick(); }

void CRicercaCinghiePerDimensione::OnPrint() { m_pApplications->OnPrint(); }

// --- Accessors ----------------------------------------------------------------------------------

platform::RadioButton* CRicercaCinghiePerDimensione::GetRadio(int nBeltType) const {
    // A belt type outside 0 to 2 gives null instead of reading past the array.
    return nBeltType >= 0 && nBeltType < Layout::kBeltTypes ? m_radios[nBeltType] : nullptr;
}

CImageButton* CRicercaCinghiePerDimensione::GetCrossReferenceButton() const {
    return m_pCrossReference ? m_pCrossReference->GetButton() : nullptr;
}

int CRicercaCinghiePerDimensione::GetCrossReferenceBitmap() const {
    // Until the button object exists, the bitmap reported is the one for no OE references.
    return m_pCrossReference ? m_pCrossReference->GetBitmap() : CCrossReferenceButton::kNoOeBitmap;
}

CGridCtrl* CRicercaCinghiePerDimensione::GetGrid() const {
    return m_pApplications ? m_pApplications->GetGrid() : nullptr;
}
