/*
 * Holds the code of the part on show and its OE flag next to the button, so that a press opens the
 * references of whatever Show stored last. Create makes the button dimmed and Show switches the
 * symbol from then on.
 */
#include "search/common/CCrossReferenceButton.h"

#include "details/CDetailWindows.h"
#include "framework/CImageButton.h"
#include "framework/CScreenHelper.h"
#include "platform/ButtonCommand.h"

namespace {

const platform::ColorRef kWhite = 0xFFFFFF;

}  // namespace

CCrossReferenceButton::CCrossReferenceButton(CDetailWindows& details) : m_details(details) {}

CCrossReferenceButton::~CCrossReferenceButton() = default;

bool CCrossReferenceButton::Create(CScreenHelper& helper) {
    m_pButton = std::make_unique<CImageButton>();
    if (!helper.CreateButton(m_pButton.get(), QStringLiteral("IDB_NO_CORRISPONDENZE"), kNoOeBitmap,
                             /*nNormalBitmap=*/0, kWhite, /*nCaptionId=*/0, /*bRegion=*/true, kTooltip))
        return false;
    platform::ButtonCommand::Bind(m_pButton.get(), [this] { OnClick(); });
    return true;
}

void CCrossReferenceButton::Show(const QString& code, bool bHasOe) {
    m_strCode = code;
    // An empty code outweighs the flag: Show("", true) still gives the dimmed 212 and a press that
    // does nothing.
    m_bHasOe = bHasOe && !code.isEmpty();
    m_nBitmap = m_bHasOe ? kOeBitmap : kNoOeBitmap;
    if (m_pButton) m_pButton->LoadBitmaps(m_nBitmap, kWhite, 0, kWhite);
}

void CCrossReferenceButton::OnClick() {
    if (!m_bHasOe || m_strCode.isEmpty()) return;
    m_details.ShowCrossReferences(m_strCode, QString());
}
