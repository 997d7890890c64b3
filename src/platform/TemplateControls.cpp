/*
 * Builds the widget for one template entry, chosen by its kind, and attaches it to the parent
 * under the entry's id. The helpers may use or change the pixel rectangle, so attaching comes
 * last, once the size is final.
 */
#include "platform/TemplateControls.h"

#include "platform/ChildControl.h"
#include "platform/ComboBox.h"
#include "platform/PictureView.h"
#include "platform/RadioButton.h"

namespace platform {

namespace {

const int kComboHeight = 21;
const int kComboItemHeight = 16;

std::unique_ptr<QWidget> MakeList(const ControlTemplate& control, QRect rect) {
    auto list = std::make_unique<ComboBox>();
    list->setEditable(true);
    list->SetSorted(control.Has(kSorted));
    // The template's height covers the field and the open list: 101 pixels give (101 - 21) / 16 =
    // 5 rows. Create must therefore cut the height to the field's 21 only after this.
    list->setMaxVisibleItems(qMax(1, (rect.height() - kComboHeight) / kComboItemHeight));
    return list;
}

std::unique_ptr<QWidget> MakePicture(const ControlTemplate& control, QRect& rect) {
    auto picture = std::make_unique<PictureView>();
    if (control.bitmap != 0) {
        const Picture bitmap = Picture::Bitmap(control.bitmap);
        picture->ShowPicture(bitmap, QPoint(0, 0));
        // An empty bitmap leaves the template's size in place.
        if (!bitmap.IsEmpty()) rect.setSize(bitmap.Size());
    }
    return picture;
}

}  // namespace

std::unique_ptr<QWidget> TemplateControls::Create(const ControlTemplate& control, QWidget* parent) {
    QRect rect = control.PixelRect();
    std::unique_ptr<QWidget> made;
    switch (control.kind) {
    case ControlKind::ComboBox:
        made = MakeList(control, rect);
        rect.setHeight(kComboHeight);
        break;
    case ControlKind::Picture:
        made = MakePicture(control, rect);
        break;
    case ControlKind::RadioButton:
        made = std::make_unique<RadioButton>();
        break;
    default:
        return nullptr;
    }
    ChildControl::Attach(made.get(), parent, control.id, rect);
    return made;
}

}  // namespace platform
