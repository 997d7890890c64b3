#pragma once

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// One image source and the variables it is rendered with ("tile.svg?state=hover").
struct SourceRef {
    QString file;
    QMap<QString, QString> vars;
};

// One line of the artwork list: what to render, at which size, onto what.
struct ArtworkEntry {
    enum class Kind { Bitmap, Strip, Cursor, Icon, Backdrop };

    Kind kind = Kind::Bitmap;
    QString id;
    QSize size;
    QSize cell;                  // strips only: the size of one image of the strip
    QVector<SourceRef> sources;  // one for a picture, one per image for a strip
    bool keyed = false;          // an opaque picture whose key colour the program treats as transparent
    QColor key;
    QColor under;       // the colour that sits under a keyed picture on screen
    QColor background;  // opaque pictures: filled before the art is drawn
    bool hasBackground = false;
    QString baseId;  // opaque pictures drawn over a crop of another picture
    QPoint baseOffset;
    QPoint hotSpot;          // cursors only
    QColor sheetBackground;  // what the contact sheet shows behind the picture
    QString note;            // what the picture is, for the contact sheet
    QMap<QString, QString> vars;
    int line = 0;

    // Relative to the output folder, also the resource path; a picture rendered at twice the
    // size carries "@2x" before its extension.
    QString outputPath(int scale = 1) const;
    // Whether the picture also comes at twice the size (every kind but the cursor and the icon,
    // which has its own sizes).
    bool HasDoubleSize() const { return kind != Kind::Cursor && kind != Kind::Icon; }
};

struct Manifest {
    QMap<QString, QString> globals;  // "set NAME VALUE" lines: the palette
    QVector<ArtworkEntry> entries;
    QStringList errors;

    static Manifest read(const QString& path);
    const ArtworkEntry* find(const QString& id) const;
};

// Replaces ${NAME} by its value and {{file}} by that file's text (itself expanded), so that
// one source can serve several pictures. Unknown names are reported in `missing`.
QString expandTemplate(const QString& text, const QMap<QString, QString>& vars, const QString& sourceDir,
                       QStringList& missing, int depth = 0);
