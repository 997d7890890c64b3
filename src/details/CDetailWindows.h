#pragma once
#include <QString>

#include "details/CCorrispondenzeDlg.h"
#include "details/CDetailDlg.h"
#include "details/CDisegnoDlg.h"
#include "platform/DeferredDelete.h"

class CPopupOwner;
class QWidget;

// The cross-reference window and the drawing window of a vehicle, belt or component screen. Each
// is made on the first request and only refreshed afterwards; it goes when the user closes it
// (the screen's ClosePopup calls Close) or when the screen leaves (CloseAll).
class CDetailWindows {
public:
    // The owner kinds are the screen's codes of COwnerKind.
    CDetailWindows(QWidget* pScreen, CPopupOwner* pOwner, int nCrossReferenceKind, int nDrawingKind);
    ~CDetailWindows();
    CDetailWindows(const CDetailWindows&) = delete;
    CDetailWindows& operator=(const CDetailWindows&) = delete;

    // The OE references of a part, filtered by a vehicle ("" for none), or, when the kit code is
    // not empty, of that kit alone.
    void ShowCrossReferences(const QString& partCode, const QString& vehicle, const QString& kitCode = QString());
    void ShowDrawing(const QString& code);
    // The cross-reference window shown next, when opened from a grid, keeps clear of the grid
    // or at least of the clicked column; see CDetailDlg::PlaceBeside.
    void KeepCrossReferencesBeside(const CDetailDlg::Beside& beside) { m_beside = beside; }
    // Ends one window at once and deletes it after its own handler returned.
    void Close(bool bCrossReference);
    void CloseAll();

    CCorrispondenzeDlg* GetCrossReferences() const { return m_pCorrispondenze.get(); }
    CDisegnoDlg* GetDrawing() const { return m_pDisegno.get(); }

private:
    QWidget* m_pScreen;
    CPopupOwner* m_pOwner;
    int m_nCrossReferenceKind;
    int m_nDrawingKind;
    CDetailDlg::Beside m_beside;
    platform::DeferredPtr<CCorrispondenzeDlg> m_pCorrispondenze;
    platform::DeferredPtr<CDisegnoDlg> m_pDisegno;
};
