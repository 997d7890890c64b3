#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "platform/Dialog.h"

class QScrollBar;

namespace platform {

// A full-screen screen: a Dialog with a horizontal and a vertical scroll bar of its own that
// scroll its controls. The client area is the dialog less the bars on show. How far to step
// is the subclass's: each action of the user on a bar arrives in OnScroll, and the subclass
// answers with SetScrollPos and ScrollContents.
class ScreenDialog : public Dialog {
    Q_OBJECT

public:
    enum class SizeType { Restored, Minimized, Maximized };
    // What the user did on a bar; "up" is left for the horizontal one.
    enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Other };

    explicit ScreenDialog(QWidget* parent = nullptr);
    ~ScreenDialog() override;

    // The client area: the dialog less the scroll bars on show.
    QSize ClientSize() const;
    // The bar's range 0..range with a page of `page`; a bar with range 0 is hidden.
    void SetScrollRange(Qt::Orientation orientation, int range, int page);
    void SetScrollPos(Qt::Orientation orientation, int position);
    int ScrollPos(Qt::Orientation orientation) const;
    bool IsScrollBarShown(Qt::Orientation bar) const;
    QScrollBar* ScrollBar(Qt::Orientation bar) const;
    // Moves every control of the dialog (not the bars) by dx, dy pixels.
    void ScrollContents(int dx, int dy);
    // How far the controls have been scrolled: a control made now at design position p goes to
    // p - offset. Zero for a window that is not a ScreenDialog.
    QPoint ContentOffset() const { return m_offset; }
    static QPoint ContentOffset(const QWidget* window);

    // How much the window system's frame adds to the client area (nothing when it is not known).
    QSize FrameExtent();
    // The outer rectangle of the window as its normal, shown placement.
    void PlaceWindow(const QRect& outer);
    // The frame's top-left corner at the screen's origin and the client of that size.
    void PlaceAtOrigin(const QSize& clientSize);
    // A control's rectangle in screen coordinates; nothing for an unknown id.
    std::optional<QRect> ControlScreenRect(int id) const;
    // Moves a control to a rectangle in client coordinates.
    void MoveControl(int id, const QRect& rect);

    static QRect WorkArea();
    static int LogicalDpi();
    static int ScrollBarExtent();
    // Shows or hides the backdrop, the window that owns the program's message boxes.
    static void ShowBackdrop(bool visible);

protected:
    virtual void OnSize(SizeType type, int cx, int cy);
    virtual void OnScroll(Qt::Orientation bar, ScrollCode code, int thumb);

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnBarAction(Qt::Orientation orientation, int action);
    void LayoutScrollBars();
    void ReportSize();

    QScrollBar* m_hBar = nullptr;  // children of the dialog
    QScrollBar* m_vBar = nullptr;
    QPoint m_offset;
    bool m_reporting = false;
    bool m_reportPending = false;
};

}  // namespace platform
