#pragma once

#include "CatalogueStep.h"

#include <QImage>
#include <QString>

// The pictures of the catalogue folder (see PictureList): component drawings, kit pictures and
// their thumbnails, drawn as technical illustrations. Each file replaces the old one in one
// rename; the same catalogue gives the same bytes.
class PictureStep : public CatalogueStep {
public:
    QString name() const override { return QStringLiteral("pictures"); }
    QString write(const CatalogueContext& context) override;

    // JPEG at a fixed quality, or BMP; returns an empty string on success.
    static QString save(const QImage& image, const QString& path, bool jpeg);
};
