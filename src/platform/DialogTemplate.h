#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace platform {

// How a template's numbers are meant: dialog units of the program's dialog font, or pixels.
enum class Units { DialogUnits, Pixels };

// Dialog units to pixels: x px = dlu * 6 / 4, y px = dlu * 13 / 8 (integer division).
int DluToPixelsX(int dlu);
int DluToPixelsY(int dlu);

enum class ControlKind { Picture, Label, Button, Edit, ComboBox, RadioButton, CheckBox, RichEdit, Grid, Custom };

// Style flags of a template control, or-ed into ControlTemplate::style.
enum ControlStyle : unsigned {
    kSorted = 1u << 0,  // combo box: entries inserted in sorted order
    kReadOnly = 1u << 1,
    kMultiline = 1u << 2,
    kBorder = 1u << 3,
    kVerticalScroll = 1u << 4,
};

// One control of a template.
struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Custom;
    QRect rect{};  // left, top, width, height in `units`
    Units units = Units::DialogUnits;
    unsigned style = 0;
    int bitmap = 0;  // picture controls: the bitmap shown
    QString text{};

    bool Has(ControlStyle flag) const { return (style & flag) != 0; }
    QRect PixelRect() const;

    // Controls of the screens' templates, in dialog units.
    static ControlTemplate Make(int id, ControlKind kind, const QRect& rect, int bitmap = 0, unsigned style = 0);
    // A picture; with a bitmap, the picture takes the bitmap's size.
    static ControlTemplate Picture(int id, const QRect& rect, int bitmap = 0);
    // A drop-down list with an edit field and a vertical scroll bar.
    static ControlTemplate List(int id, const QRect& rect, bool bSorted);
};

// A dialog described as data: its id, client size, caption and the controls it starts with.
struct DialogTemplate {
    int id = 0;
    QSize size{};  // client size in `units`
    Units units = Units::DialogUnits;
    QString caption{};
    bool hasCaption = true;  // false: a pop-up window without title bar
    std::vector<ControlTemplate> controls{};

    QSize PixelSize() const;
    // The first control with that id, or nullptr.
    const ControlTemplate* Find(int controlId) const;
};

}  // namespace platform
