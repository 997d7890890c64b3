#include "details/CDetailWindows.h"

#include "details/CPopupOwner.h"

namespace {

const QString kNoPicture = QStringLiteral("0");

}  // namespace

CDetailWindows::CDetailWindows(QWidget* pScreen, CPopupOwner* pOwner, int nCrossReferenceKind, int nDrawingKind)
    : m_pScreen(pScreen), m_pOwner(pOwner), m_nCrossReferenceKind(nCrossReferenceKind), m_nDrawingKind(nDrawingKind) {}

CDetailWindows::~CDetailWindows() = default;

// The kit code, when given, is the only code set and takes precedence over the part and vehicle.
void CDetailWindows::ShowCrossReferences(const QString& partCode, const QString& vehicle, const QString& kitCode) {
    const bool create = !m_pCorrispondenze;
    if (create) m_pCorrispondenze.reset(new CCorrispondenzeDlg());
    if (kitCode.isEmpty()) {
        m_pCorrispondenze->SetPartCode(partCode);
        m_pCorrispondenze->SetVehicle(vehicle);
    } else {
        m_pCorrispondenze->SetKitCode(kitCode);
    }
    if (create) {
        m_pCorrispondenze->SetOwnerKind(m_nCrossReferenceKind);
        m_pCorrispondenze->Create(m_pScreen, m_pOwner);
    } else {
        m_pCorrispondenze->Refresh();
    }
    // An open window stays where it is, perhaps where the user moved it, unless it is in the way.
    if (create || m_pCorrispondenze->frameGeometry().intersects(m_beside.column))
        m_pCorrispondenze->PlaceBeside(m_beside);
    m_beside = {};
    if (create) m_pCorrispondenze->show();
}

void CDetailWindows::ShowDrawing(const QString& code) {
    const bool create = !m_pDisegno;
    if (create) m_pDisegno.reset(new CDisegnoDlg());
    m_pDisegno->SetCodes(code, kNoPicture);
    if (!create) {
        m_pDisegno->Refresh();
        return;
    }
    m_pDisegno->SetOwnerKind(m_nDrawingKind);
    m_pDisegno->Create(m_pScreen, m_pOwner);
    m_pDisegno->show();
}

void CDetailWindows::Close(bool bCrossReference) {
    if (bCrossReference)
        CPopupOwner::EndPopup(m_pCorrispondenze);
    else
        CPopupOwner::EndPopup(m_pDisegno);
}

void CDetailWindows::CloseAll() {
    Close(true);
    Close(false);
}
