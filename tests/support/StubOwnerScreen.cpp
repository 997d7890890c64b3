/*
 * Plays the owner of the detail windows. A Show method either builds a window, sets it up and then
 * creates and shows it, or hands new codes to the one it still holds and calls Refresh. Both
 * ClosePopup forms log the call and then end the window it names, so the next Show starts with a
 * new one.
 */
#include "StubOwnerScreen.h"

StubOwnerScreen::StubOwnerScreen(int nCrossReferenceKind, int nDrawingKind)
    : m_nCrossReferenceKind(nCrossReferenceKind), m_nDrawingKind(nDrawingKind) {
    resize(850, 605);
}

StubOwnerScreen::~StubOwnerScreen() = default;

void StubOwnerScreen::ClosePopup(bool bCrossReference) {
    // Logged before the argument picks a window. The 0 is only a filler: with bWithZoomIndex
    // false, comparing and printing a Call leave the index out.
    m_calls.push_back({bCrossReference, false, 0});
    if (bCrossReference)
        EndPopup(m_pCorrispondenze);
    else
        EndPopup(m_pDisegno);
}

void StubOwnerScreen::ClosePopup(bool bCrossReference, int nZoomIndex) {
    m_calls.push_back({bCrossReference, true, nZoomIndex});
    if (bCrossReference) {
        EndPopup(m_pCorrispondenze);
    } else if (nZoomIndex == -1) {
        // -1 ends the zoom windows of all four pictures, 0 to 3 just one. Any other index ends
        // nothing but is still in the log, and m_pDisegno is never touched by this form.
        for (platform::DeferredPtr<CDisegnoDlg>& zoom : m_arZoom) EndPopup(zoom);
    } else if (nZoomIndex >= 0 && nZoomIndex < static_cast<int>(m_arZoom.size())) {
        EndPopup(m_arZoom[static_cast<size_t>(nZoomIndex)]);
    }
}

CCorrispondenzeDlg* StubOwnerScreen::CrossReferenceWindow() {
    if (!m_pCorrispondenze) {
        m_pCorrispondenze.reset(new CCorrispondenzeDlg);
        m_pCorrispondenze->SetOwnerKind(m_nCrossReferenceKind);
    }
    return m_pCorrispondenze.get();
}

CCorrispondenzeDlg* StubOwnerScreen::ShowPartReferences(const QString& code, const QString& vehicle) {
    // Must be read before CrossReferenceWindow(), which fills the pointer; afterwards it would
    // always be false, and a new window would get Refresh without ever being created or shown.
    const bool fresh = !m_pCorrispondenze;
    CCorrispondenzeDlg* window = CrossReferenceWindow();
    window->SetPartCode(code);
    window->SetVehicle(vehicle);
    return ShowCrossReferences(window, fresh);
}

CCorrispondenzeDlg* StubOwnerScreen::ShowKitReferences(const QString& kitCode) {
    const bool fresh = !m_pCorrispondenze;
    CCorrispondenzeDlg* window = CrossReferenceWindow();
    window->SetKitCode(kitCode);
    return ShowCrossReferences(window, fresh);
}

// A window made just now is created and shown; one that was open shows its new codes.
CCorrispondenzeDlg* StubOwnerScreen::ShowCrossReferences(CCorrispondenzeDlg* window, bool fresh) {
    if (fresh) {
        window->Create(this, this);
        window->show();
    } else {
        window->Refresh();
    }
    return window;
}

CDisegnoDlg* StubOwnerScreen::ShowDrawing(const QString& code) {
    if (m_pDisegno) {
        m_pDisegno->SetCodes(code, QStringLiteral("0"));
        m_pDisegno->Refresh();
        return m_pDisegno.get();
    }
    m_pDisegno.reset(new CDisegnoDlg);
    m_pDisegno->SetCodes(code, QStringLiteral("0"));
    m_pDisegno->SetOwnerKind(m_nDrawingKind);
    m_pDisegno->Create(this, this);
    m_pDisegno->show();
    return m_pDisegno.get();
}

CDisegnoDlg* StubOwnerScreen::ShowZoom(int n, const QString& kitCode, const QString& image) {
    // n must be 0 to 3, as the index is not checked. The window's number counts from 1, so n = 2
    // gives "3".
    platform::DeferredPtr<CDisegnoDlg>& zoom = m_arZoom[static_cast<size_t>(n)];
    const QString number = QString::number(n + 1);
    if (zoom) {
        zoom->SetComponentNo(number);
        zoom->SetCodes(kitCode, image);
        zoom->Refresh();
        return zoom.get();
    }
    zoom.reset(new CDisegnoDlg);
    zoom->SetKitMode();
    zoom->SetComponentNo(number);
    zoom->SetCodes(kitCode, image);
    zoom->SetOwnerKind(m_nDrawingKind);
    zoom->Create(this, this);
    zoom->show();
    return zoom.get();
}

CComponentiKitDlg* StubOwnerScreen::ShowComponents(int n, const QString& kitCode, const QString& image) {
    platform::DeferredPtr<CComponentiKitDlg>& window = m_arComponentiKit[static_cast<size_t>(n)];
    const QString number = QString::number(n + 1);
    // Being held is not enough here: neither ClosePopup form ends a composition window, so one
    // that is no longer visible may still be in its slot. It is then replaced instead of
    // refreshed.
    if (window && window->isVisible()) {
        window->SetKitCode(kitCode);
        window->SetComponentNo(number);
        window->SetImage(image);
        window->Refresh();
        return window.get();
    }
    window.reset(new CComponentiKitDlg);
    window->SetKitCode(kitCode);
    window->SetComponentNo(number);
    window->SetImage(image);
    window->Create(this);
    window->show();
    return window.get();
}
