#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

#include "details/CPopupOwner.h"
#include "framework/CStringIds.h"
#include "platform/ColorRef.h"
#include "platform/Dialog.h"
#include "platform/FontDescription.h"

class CLinkLabel;
class CScreenHelper;

namespace platform {
struct DialogTemplate;
class PictureView;
}  // namespace platform

// What the three detail windows share: a small modeless window with a close box and no caption
// text, a navy band across the top on which white captions and yellow values stand, its own
// screen helper with a database connection (no command bar), Enter and Escape swallowed,
// centred on the work area when created and moved to a fixed rectangle when the screen is not
// at 96 dots per inch. The owning screen is the Qt parent and deletes the window at the latest
// with itself; the cross-reference and drawing windows also report their closing to it.
class CDetailDlg : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kBandBitmap = 401;
    static constexpr int kBandHeight = 40;
    static constexpr int kCaptionHeight = 14;
    static constexpr int kValueLabelId = 121;
    static constexpr int kCodeCaptionId = CStringIds::kCodeCaption;
    static constexpr int kComponentCaptionId = CStringIds::kComponent;
    static constexpr platform::ColorRef kCaptionColour = 0xFFFFFF;
    static constexpr platform::ColorRef kValueColour = 0x00FFFF;

    ~CDetailDlg() override;

    // Makes the window modeless beside its owner's window and initialises it (the window's own
    // query runs); it stays hidden until shown. The owners pass themselves twice: the window
    // and the interface that hears of the user's close (none for the kit component window).
    void Create(QWidget* pOwnerWindow, CPopupOwner* pOwner = nullptr);

    // What a window opened from a grid keeps clear of, in screen coordinates: the grid's view and
    // the strip of the clicked column, with the clicked row's top.
    struct Beside {
        QRect grid;
        QRect column;
        int nRowTop = 0;
    };
    // Moves the window beside the grid when the work area has room there, else beside the
    // column (on the right when it fits, else on the side with more room), its top level with
    // the row and all of it on the work area, so the column's cells in every row stay reachable.
    void PlaceBeside(const Beside& beside);

    CScreenHelper* GetHelper() const { return m_pHelper.get(); }
    // The font of every value label: Arial, bold, 14 pixels.
    static platform::FontDescription ValueFont();

protected:
    CDetailDlg(const platform::DialogTemplate& dialogTemplate, QWidget* pParent);

    // The start of every detail window's initialisation: the helper and the band, the window
    // centred, or at another resolution moved to `otherResolution` (its outer rectangle).
    void InitFrame(const QRect& otherResolution);
    // A white caption from the string table, shortened with "..." when it does not fit.
    std::unique_ptr<CLinkLabel> CreateCaption(int nStringId, const QRect& rect);
    // A yellow value label (control id 121) in the value font.
    std::unique_ptr<CLinkLabel> CreateValue(const QRect& rect, const QString& text);
    // "Component" and the number after it stand at their design x unless the code before them
    // would run into the caption: then both move right to leave a small gap. Call after each
    // new code.
    static void KeepClearOfValue(const CLinkLabel& value, CLinkLabel& caption, int nCaptionLeft, CLinkLabel& number,
                                 int nNumberLeft);
    // A new client size; the window keeps its place and cannot be resized by the user.
    void SetClientSize(const QSize& size);
    // The owner that hears of the close; null once it is gone, or for a window without one.
    CPopupOwner* Owner() const { return m_owner.Get(); }

private:
    void CentreOnWorkArea();
    void PlaceOuter(const QRect& outer);

    std::unique_ptr<CScreenHelper> m_pHelper;
    std::unique_ptr<platform::PictureView> m_pBand;  // child of this window, below everything
    CPopupOwner::Guard m_owner;
};
