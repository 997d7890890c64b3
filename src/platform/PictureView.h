#pragma once
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

#include "platform/ColorRef.h"
#include "platform/Picture.h"

namespace platform {

// A picture control: an optional solid fill of its whole area and one picture drawn into a
// rectangle of it (parts outside the control are cut off). Mouse input passes through to whatever
// lies below it, as over a static picture.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);
    ~PictureView() override;

    void SetFill(ColorRef colour);
    std::optional<ColorRef> Fill() const { return m_fill; }

    // Shows the picture stretched into `target` (control coordinates).
    void ShowPicture(const Picture& picture, const QRect& target);
    // Shows the picture at its own size with its top-left corner at `origin`.
    void ShowPicture(const Picture& picture, const QPoint& origin);
    void ClearPicture();
    bool HasPicture() const { return !m_picture.IsEmpty(); }
    // Where the picture is drawn; empty when there is none.
    QRect PictureRect() const { return HasPicture() ? m_target : QRect(); }

    // Keeps the control as large as its parent's client area, as a window's backdrop is.
    void FollowParentSize();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<ColorRef> m_fill;
    Picture m_picture;
    QRect m_target;
};

}  // namespace platform
