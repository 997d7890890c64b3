/*
 * Answers questions about the primary screen through Qt, with fixed values when the application
 * object is of too basic a kind to ask. Callers go through Current(), which prefers an installed
 * replacement over the built-in service. The replacement is a bare pointer, so it must outlive its
 * use or be reset with nullptr.
 */
#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <cmath>

namespace platform {

namespace {

// The primary screen through Qt; without one (no GUI application) the design screen.
class QtScreenMetrics : public ScreenMetrics {
public:
    QSize ScreenSize() const override {
        const QScreen* screen = Primary();
        return screen ? screen->size() : QSize(1024, 768);
    }

    QRect WorkArea() const override {
        const QScreen* screen = Primary();
        return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), ScreenSize());
    }

    int LogicalDpi() const override {
        const QScreen* screen = Primary();
        return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 96;
    }

    int ScrollBarExtent() const override {
        // Styles belong to QApplication; a plain QGuiApplication has a screen but no style to ask.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 17;
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }

private:
    static const QScreen* Primary() {
        // The cast is also null when no application object exists yet.
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                            : nullptr;
    }
};

ScreenMetrics* g_replacement = nullptr;

}  // namespace

ScreenMetrics& ScreenMetrics::Current() {
    static QtScreenMetrics real;
    return g_replacement ? *g_replacement : real;
}

void ScreenMetrics::Install(ScreenMetrics* replacement) { g_replacement = replacement; }

}  // namespace platform
