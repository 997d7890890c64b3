#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "platform/ScreenDialog.h"

// The base of the full-screen screens, designed for a client area of 850 x 605 pixels at 96 dots
// per inch. At 96 dots per inch it fits the window into the work area and scrolls the contents
// when the work area is smaller; at any other resolution the screen rescales its controls
// instead (RescaleControls) and never scrolls.
class CScrollDialog : public platform::ScreenDialog {
    Q_OBJECT

public:
    static constexpr int kDesignDpi = 96;
    static const QSize kDesignClient;  // 850 x 605
    static constexpr int kCaptionOffset = 31;

    // One control to move at another resolution: its id, whether its size is scaled too, and a
    // fixed offset added afterwards.
    struct RescaleItem {
        int id;
        bool scaleSize;
        QPoint offset;
    };

    CScrollDialog(int nTemplateId, QWidget* pParent);
    ~CScrollDialog() override;

    int GetTemplateId() const { return m_nTemplateId; }

    // The base initialisation: fitting at the design resolution. Subclasses call it first.
    virtual bool OnInitDialog();
    // Fits the window into the work area; false when there is none.
    bool FitToWorkArea();
    static bool GetWorkArea(QRect& rcWork);
    // The bar's range (content - client, 0 when the client is large enough) and page; the
    // position is kept within the new range and the contents follow it.
    void SetupScrollBar(int nClient, int nContent, Qt::Orientation bar);
    void OnVScroll(ScrollCode code, int nThumb);
    void OnHScroll(ScrollCode code, int nThumb);
    // The size handler of the main menu and the search screens: the base handling, then the
    // backdrop hidden while the screen is minimised. Such a screen overrides OnSize to call it.
    void OnSharedSize(SizeType type, int cx, int cy);

    // Whether the screen's horizontal resolution is the design one.
    static bool IsDesignResolution();
    // At another resolution: the window to (0, 0) with the design client size, then each
    // listed control moved and maybe resized by the ratio of the design client to the client
    // before the move.
    void RescaleControls(const std::vector<RescaleItem>& items, const QSize& designClient = kDesignClient);

    // How far one scroll message moves the contents, or nothing when it does not act.
    static std::optional<int> ScrollStep(ScrollCode code, int nPos, int nRange, int nThumb);
    // The outer rectangle that fits a window (the client with its frame) into the work area, or
    // nothing when it fits already.
    static std::optional<QRect> FittedRect(const QSize& window, const QRect& workArea, int nVBarWidth, int nHBarHeight);
    // Where a control goes at another resolution, from its rectangle in screen coordinates.
    static QRect RescaledRect(const QRect& screenRect, const QSize& oldClient, const QSize& designClient,
                              bool bScaleSize, const QPoint& offset = QPoint());

    int m_cyClient = 0;
    int m_cxClient = 0;
    int m_nHScrollPos = 0;
    int m_nVScrollPos = 0;
    QRect m_rcOriginal;  // client rectangle when fitted; empty when no fitting took place

protected:
    void OnInit() final;
    void OnSize(SizeType type, int cx, int cy) override;
    void OnScroll(Qt::Orientation bar, ScrollCode code, int nThumb) override;

private:
    void Scroll(Qt::Orientation bar, ScrollCode code, int nThumb, int nContent, int nClient, int& nPos);

    int m_nTemplateId;
};
