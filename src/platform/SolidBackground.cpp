/*
 * Sets the window's palette colour and turns on automatic filling, so Qt paints the background
 * before the window's own painting.
 */
#include "platform/SolidBackground.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void SolidBackground::Apply(QWidget* window, ColorRef colour) {
    if (!window) return;
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ToColor(colour));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

}  // namespace platform
