#include "cart/CDialogFit.h"

#include <QRect>
#include <vector>

#include "framework/CScrollDialog.h"
#include "platform/ScreenMetrics.h"

void CDialogFit::FitToScreen(QWidget* dialog, const QSize& designClient, std::initializer_list<QWidget*> controls) {
    if (!dialog || platform::ScreenMetrics::Current().LogicalDpi() == kDesignDpi) return;
    const QSize before = dialog->size();
    std::vector<QRect> screenRects;
    for (QWidget* control : controls)
        screenRects.push_back(control ? QRect(control->mapToGlobal(QPoint(0, 0)), control->size()) : QRect());
    dialog->move(0, 0);
    dialog->resize(designClient);
    size_t i = 0;
    for (QWidget* control : controls) {
        const QRect& screenRect = screenRects[i++];
        if (control) control->setGeometry(CScrollDialog::RescaledRect(screenRect, before, designClient, true));
    }
}
