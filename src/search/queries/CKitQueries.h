#pragma once
#include <QString>

// The SQL texts of the kit screens beside those of the code-screen frame: the water pump's kit
// and picture, the plain kit's belts and pictures, and its composition. Every value put between
// quotes is escaped here; only column names go in as they are.
class CKitQueries {
public:
    // The plain kit of a kit with water pump.
    static QString WaterPumpKit(const QString& code);
    // The picture of the water pump of a kit with water pump.
    static QString WaterPumpPicture(const QString& code);
    // The two belts of a plain kit.
    static QString Belts(const QString& baseKit);
    // A picture column of the plain kit ("Image", "Image a", ... in brackets).
    static QString PictureOfKit(const QString& column, const QString& baseKit);
    // The picture names the plain kit's components are listed under (the components of one
    // picture are CKitComponentQuery's, shared with the component window).
    static QString Composition(const QString& baseKit);
};
