#pragma once
#include <QString>
#include <array>
#include <ostream>
#include <vector>

#include "details/CComponentiKitDlg.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CDisegnoDlg.h"
#include "details/CPopupOwner.h"
#include "platform/DeferredDelete.h"
#include "platform/Dialog.h"

// A search screen as the detail windows meet it: it opens them the way the screens do (a new
// window the first time, then only setters and Refresh), records every ClosePopup call and
// ends the window it names as the screens do: hidden at once, pointer cleared, deleted once
// the window's own close handler has returned.
class StubOwnerScreen : public platform::Dialog, public CPopupOwner {
public:
    struct Call {
        bool bCrossReference;
        bool bWithZoomIndex;
        int nZoomIndex;  // only with the kit screens' form
        bool operator==(const Call& other) const {
            return bCrossReference == other.bCrossReference && bWithZoomIndex == other.bWithZoomIndex &&
                   (!bWithZoomIndex || nZoomIndex == other.nZoomIndex);
        }
    };

    explicit StubOwnerScreen(int nCrossReferenceKind = 0, int nDrawingKind = 0);
    ~StubOwnerScreen() override;

    void ClosePopup(bool bCrossReference) override;
    void ClosePopup(bool bCrossReference, int nZoomIndex) override;

    // As the vehicle, belt and component screens.
    CCorrispondenzeDlg* ShowPartReferences(const QString& code, const QString& vehicle);
    // As the vehicle screens' kit icon.
    CCorrispondenzeDlg* ShowKitReferences(const QString& kitCode);
    // As the vehicle and component screens.
    CDisegnoDlg* ShowDrawing(const QString& code);
    // As the kit screens' zoom buttons: picture n (0 to 3) of a kit.
    CDisegnoDlg* ShowZoom(int n, const QString& kitCode, const QString& image);
    // As the kit screens' composition icons.
    CComponentiKitDlg* ShowComponents(int n, const QString& kitCode, const QString& image);

    std::vector<Call> m_calls;
    int m_nCrossReferenceKind;
    int m_nDrawingKind;
    platform::DeferredPtr<CCorrispondenzeDlg> m_pCorrispondenze;
    platform::DeferredPtr<CDisegnoDlg> m_pDisegno;
    std::array<platform::DeferredPtr<CDisegnoDlg>, 4> m_arZoom;
    std::array<platform::DeferredPtr<CComponentiKitDlg>, 4> m_arComponentiKit;

private:
    CCorrispondenzeDlg* CrossReferenceWindow();
    CCorrispondenzeDlg* ShowCrossReferences(CCorrispondenzeDlg* window, bool fresh);
};

inline void PrintTo(const StubOwnerScreen::Call& call, std::ostream* out) {
    *out << "ClosePopup(" << (call.bCrossReference ? "TRUE" : "FALSE");
    if (call.bWithZoomIndex) *out << ", " << call.nZoomIndex;
    *out << ")";
}
