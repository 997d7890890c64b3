#include "cart/CDialogFit.h"

#include <QRect>
#include <vector>

#include "framework/CScrollDialog.h"
#include "platform/ScreenMetrics.h"

void CDialogFit::FitToScreen(QWidget* dialog, const QSize& designClient, std::initializer_list<QWidget*> controls) {
    if (!dialog || platform::ScreenMetrics::Current().LogicalDpi() == kDesignDpi) return;
    const QSize before = dialog->size();
    dialog->move(0, 0);
    dialog->setFixedSize(designClient);
    for (QWidget* control : controls) {
        if (!control) continue;
        // Where the control stands on a screen with the window in its corner: its client
        // position below the caption, which the rescaling takes off again.
        const QRect onScreen = control->geometry().translated(0, CScrollDialog::kCaptionOffset);
        control->setGeometry(CScrollDialog::RescaledRect(onScreen, before, designClient, true));
    }
}
