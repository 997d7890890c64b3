#pragma once
#include <QString>

// Where the picture of a drawing window is: a kit picture for the kit screens, the component's
// drawing for every other owner. The names come from the database and from the user's choices,
// so a name that would leave its folder stands for no file at all.
class CDetailPicture {
public:
    static const char kKitFolder[];        // "Immagini Kit\"
    static const char kComponentFolder[];  // "Immagini Tenditori\"

    // "Immagini Kit\immagine kit " + image + ".jpg" for the kit screens' owner kinds,
    // "Immagini Tenditori\" + code + ".jpg" otherwise; empty when the name in use holds '/', '\'
    // or "..".
    static QString FileName(int nOwnerKind, const QString& code, const QString& image);
    static QString KitPicture(const QString& image);
    static QString ComponentDrawing(const QString& code);
};
