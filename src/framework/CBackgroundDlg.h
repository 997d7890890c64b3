#pragma once
#include <QPoint>
#include <QSize>
#include <memory>

#include "framework/CPicture.h"
#include "platform/ColorRef.h"
#include "platform/Dialog.h"

namespace platform {
class PictureView;
}

// The backdrop behind every screen: the application's main window for the whole run, a
// borderless window in the backdrop colour with the backdrop picture centred on the screen.
// The application creates it, places it and makes it the owner of the message boxes.
class CBackgroundDlg : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 216;
    static constexpr platform::ColorRef kBackdropColour = 0x937863;
    static constexpr int kPictureResource = 346;

    explicit CBackgroundDlg(QWidget* pParent = nullptr);
    ~CBackgroundDlg() override;

    // Creates the window modeless, with no owner and no task-bar entry of its own.
    void Create();
    // Where a picture of that size is drawn: centred on the whole screen, which is taller than the
    // backdrop's own client area.
    static QPoint PictureOrigin(const QSize& picture, const QSize& screen);

    const CPicture* GetPicture() const { return m_pPicture.get(); }
    const platform::PictureView* GetView() const { return m_pView; }

    int m_cxScreen = 0;
    int m_cyScreen = 0;

protected:
    void OnInit() override;

private:
    std::unique_ptr<CPicture> m_pPicture;
    platform::PictureView* m_pView = nullptr;  // child of this window
};
