#pragma once

#include "Manifest.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// Pictures for people to look at, never embedded: every picture on a contact sheet, and whole
// screens put together from the pictures at the places a layout file would give them.
namespace sheet {

// Small pictures at twice their size, large ones at their own size, each on the colour it
// will sit on (a keyed picture's key colour shown as that colour).
void writeContactSheets(const Manifest& manifest, const QMap<QString, QImage>& images, const QString& folder);

// Reads a list of screens ("screen NAME WxH", then "pic", "rect", "text" lines) and writes one
// picture per screen. Problems are added to `warnings`.
void writeMockups(const QString& mockupFile, const Manifest& manifest, const QMap<QString, QImage>& images,
                  const QString& folder, QStringList& warnings);

}  // namespace sheet
