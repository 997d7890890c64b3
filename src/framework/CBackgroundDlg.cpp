/*
 * Sets up the backdrop window and draws its picture. The constructor applies a template without a
 * caption and then lifts the size limits, Create makes the window modeless, and OnInit adds the
 * child view, stores the screen size in the two public members and draws the loaded picture into
 * that view.
 */
#include "framework/CBackgroundDlg.h"

#include "platform/DialogTemplate.h"
#include "platform/PictureView.h"
#include "platform/ScreenMetrics.h"

namespace {

platform::DialogTemplate BackdropTemplate() {
    platform::DialogTemplate backdrop;
    backdrop.id = CBackgroundDlg::kTemplateId;
    backdrop.size = QSize(186, 94);
    backdrop.hasCaption = false;
    return backdrop;
}

}  // namespace

CBackgroundDlg::CBackgroundDlg(QWidget* pParent) : platform::Dialog(pParent) {
    ApplyTemplate(BackdropTemplate());
    // The backdrop is sized to the screen, not held at its template's size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

CBackgroundDlg::~CBackgroundDlg() = default;

void CBackgroundDlg::Create() {
    CreateModeless(nullptr);
    setWindowFlag(Qt::Tool, true);
}

void CBackgroundDlg::OnInit() {
    m_pView = new platform::PictureView(this);
    m_pView->SetFill(kBackdropColour);
    m_pView->FollowParentSize();
    m_pView->show();

    const QSize screen = platform::ScreenMetrics::Current().ScreenSize();
    m_cxScreen = screen.width();
    m_cyScreen = screen.height();
    m_pPicture = std::make_unique<CPicture>();
    // On failure the view keeps its plain fill, and GetPicture() still returns the CPicture
    // object, not null.
    if (!m_pPicture->LoadFromResource(QStringLiteral("JPG"), kPictureResource)) return;
    const QSize size = m_pPicture->GetSizeInPixels();
    const QPoint origin = PictureOrigin(size, screen);
    m_pPicture->Draw(*m_pView, origin.x(), origin.y(), size.width(), size.height());
}

QPoint CBackgroundDlg::PictureOrigin(const QSize& picture, const QSize& screen) {
    // A 1280 x 1024 picture on a 1024 x 768 screen starts at (-128, -128), so an oversized picture
    // loses equal strips at opposite edges.
    return QPoint((screen.width() - picture.width()) / 2, (screen.height() - picture.height()) / 2);
}
