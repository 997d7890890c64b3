/*
 * Gives the whole application one fixed look that does not depend on the desktop. Apply sets the
 * style, clears the style sheet and then installs the palette, which Palette builds from a table
 * of role colours plus placeholder colours derived from it.
 */
#include "platform/ProgramLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace platform {

namespace {

// One palette role with its colours, written 0xRRGGBB. The alpha byte stays zero, yet the colours
// come out opaque, because QColor's constructor from a QRgb ignores alpha.
struct RoleColour {
    QPalette::ColorRole role;
    QRgb active;
    QRgb disabled;
};

// A classic light desktop: grey faces, white fields, black text, a blue selection.
const RoleColour kColours[] = {
    {QPalette::WindowText, 0x000000, 0xBEBEBE},    {QPalette::Button, 0xEFEFEF, 0xEFEFEF},
    {QPalette::Light, 0xFFFFFF, 0xFFFFFF},         {QPalette::Midlight, 0xCACACA, 0xCACACA},
    {QPalette::Dark, 0x9F9F9F, 0xBEBEBE},          {QPalette::Mid, 0xB8B8B8, 0xB8B8B8},
    {QPalette::Text, 0x000000, 0xBEBEBE},          {QPalette::BrightText, 0xFFFFFF, 0xFFFFFF},
    {QPalette::ButtonText, 0x000000, 0xBEBEBE},    {QPalette::Base, 0xFFFFFF, 0xEFEFEF},
    {QPalette::Window, 0xEFEFEF, 0xEFEFEF},        {QPalette::Shadow, 0x767676, 0xB1B1B1},
    {QPalette::Highlight, 0x308CC6, 0x919191},     {QPalette::HighlightedText, 0xFFFFFF, 0xFFFFFF},
    {QPalette::Link, 0x0000FF, 0x0000FF},          {QPalette::LinkVisited, 0xFF00FF, 0xFF00FF},
    {QPalette::AlternateBase, 0xF7F7F7, 0xF7F7F7}, {QPalette::ToolTipBase, 0xFFFFDC, 0xFFFFDC},
    {QPalette::ToolTipText, 0x000000, 0x000000},
};

// Placeholder texts are the text colour, half transparent.
const int kPlaceholderAlpha = 128;

}  // namespace

QPalette ProgramLook::Palette() {
    QPalette palette;
    for (const RoleColour& colour : kColours) {
        // Inactive repeats the active colour, so a window that loses the focus keeps its look:
        // Highlight is 0x308CC6 in both groups and 0x919191 only when disabled.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, colour.role, QColor(colour.active));
        palette.setColor(QPalette::Disabled, colour.role, QColor(colour.disabled));
    }
    // Runs after the table is applied, because it reads each group's Text colour back: black at
    // alpha 128 for Active, 0xBEBEBE at the same alpha for Disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QColor placeholder = palette.color(group, QPalette::Text);
        placeholder.setAlpha(kPlaceholderAlpha);
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
    }
    return palette;
}

// Without a QApplication, as in a console program, this does nothing. If the Fusion style cannot
// be created, the current style stays, but the style sheet and palette are still set.
void ProgramLook::Apply() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    // The style first: setting a style brings back the palette of the desktop.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    app->setStyleSheet(QString());
    QApplication::setPalette(Palette());
}

}  // namespace platform
