/*
 * Builds the relative path of a picture as folder, name and ".jpg". The owner kind selects which
 * name is used: kind 5 with image "3" gives "Immagini Kit\immagine kit 3.jpg", while kind 0 with
 * code "A12" gives "Immagini Tenditori\A12.jpg" and ignores the image.
 */
#include "details/CDetailPicture.h"

#include "details/COwnerKind.h"
#include "platform/FileSystem.h"

const char CDetailPicture::kKitFolder[] = "Immagini Kit\\";
const char CDetailPicture::kComponentFolder[] = "Immagini Tenditori\\";

QString CDetailPicture::FileName(int nOwnerKind, const QString& code, const QString& image) {
    return COwnerKind::IsKitPictureOwner(nOwnerKind) ? KitPicture(image) : ComponentDrawing(code);
}

QString CDetailPicture::KitPicture(const QString& image) {
    if (!platform::FileSystem::IsSafeName(image)) return QString();
    return QLatin1String(kKitFolder) + QStringLiteral("immagine kit ") + image + QStringLiteral(".jpg");
}

QString CDetailPicture::ComponentDrawing(const QString& code) {
    if (!platform::FileSystem::IsSafeName(code)) return QString();
    return QLatin1String(kComponentFolder) + code + QStringLiteral(".jpg");
}
