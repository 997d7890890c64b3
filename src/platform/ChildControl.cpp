/*
 * Sets the parent first, because the geometry is relative to it and setParent hides the widget,
 * which is why show comes last.
 */
#include "platform/ChildControl.h"

#include <QWidget>

#include "platform/Dialog.h"
#include "platform/ScreenDialog.h"

namespace platform {

void ChildControl::Attach(QWidget* control, QWidget* parent, int id, const QRect& rect) {
    control->setParent(parent);
    control->setGeometry(rect.translated(-ScreenDialog::ContentOffset(parent)));
    if (auto* dialog = qobject_cast<Dialog*>(parent)) dialog->RegisterControl(id, control);
    control->show();
}

}  // namespace platform
