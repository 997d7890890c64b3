/*
 * Turns the line-based artwork list into checked entries, and expands the ${NAME} and {{file}}
 * markers used by both the list and the SVG sources. Manifest::read handles one line at a time:
 * strip the comment, replace names, split into words, then store a set line in globals or parse an
 * entry. The order of the list matters, because a line sees just the names set above it. A refused
 * line adds a message to errors and reading goes on. An entry is kept once completeEntry has
 * accepted it, so the renderer can count on a positive size and at least one source.
 */
#include "Manifest.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Splits a line at blanks; a value may be quoted to hold blanks (note="a b").
QStringList tokenize(const QString& line) {
    QStringList tokens;
    QString current;
    bool quoted = false;
    // Tells a word that has begun from no word at all: "" still gives an empty token, while a run
    // of blanks gives none.
    bool any = false;
    for (QChar c : line) {
        if (c == '"') {
            // Quotes are dropped and may open inside a word, so note="a b" becomes the single
            // token note=a b. A quote left open takes in the rest of the line.
            quoted = !quoted;
            any = true;
        } else if (!quoted && c.isSpace()) {
            if (any) tokens << current;
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) tokens << current;
    return tokens;
}

// Accepts a lower-case x between two positive whole numbers, such as 24x16. `size` may already be
// overwritten when this returns false, so callers must drop the entry on failure.
bool parseSize(const QString& text, QSize& size) {
    const QStringList parts = text.split('x');
    if (parts.size() != 2) return false;
    bool okW = false;
    bool okH = false;
    size = QSize(parts[0].toInt(&okW), parts[1].toInt(&okH));
    return okW && okH && size.width() > 0 && size.height() > 0;
}

bool parseColour(const QString& text, QColor& colour) {
    // Checked before QColor sees the text, because QColor would also take colour names and other
    // hex lengths.
    static const QRegularExpression hex("^#[0-9A-Fa-f]{6}$");
    if (!hex.match(text).hasMatch()) return false;
    colour = QColor(text);
    return colour.isValid();
}

// Splits "tile.svg?state=hover&n=2" into the file tile.svg and the variables state and n. A pair
// without a name or without '=' is skipped, and a repeated name keeps its last value.
SourceRef parseSource(const QString& text) {
    SourceRef ref;
    const qsizetype q = text.indexOf('?');
    ref.file = q < 0 ? text : text.left(q);
    if (q >= 0) {
        for (const QString& pair : text.mid(q + 1).split('&', Qt::SkipEmptyParts)) {
            const qsizetype eq = pair.indexOf('=');
            if (eq > 0) ref.vars.insert(pair.left(eq), pair.mid(eq + 1));
        }
    }
    return ref;
}

}  // namespace

QString ArtworkEntry::outputPath(int scale) const {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    switch (kind) {
    case Kind::Bitmap:
    case Kind::Strip:
        // Both values go into one arg() call, so a percent sign followed by a digit inside the id
        // is not taken for a placeholder.
        return QStringLiteral("bitmaps/%1%2.png").arg(id, suffix);
    case Kind::Cursor:
        return QStringLiteral("cursors/%1%2.png").arg(id, suffix);
    case Kind::Icon:
        return QStringLiteral("icons/%1%2.png").arg(id, suffix);
    case Kind::Backdrop:
        return QStringLiteral("backdrop/%1%2.jpg").arg(id, suffix);
    }
    return QString();
}

// Looks at bitmaps and strips alone, so a cursor, icon or backdrop with the same id does not get
// in the way. The first match wins; the pointer leads into `entries` and holds until that vector
// changes.
const ArtworkEntry* Manifest::find(const QString& id) const {
    for (const ArtworkEntry& e : entries)
        if (e.id == id && (e.kind == ArtworkEntry::Kind::Bitmap || e.kind == ArtworkEntry::Kind::Strip)) return &e;
    return nullptr;
}

// Works in two passes: names over the whole text, then includes over the result. A value put in by
// the first pass is not searched for further ${NAME} markers, but a {{file}} marker inside it is
// followed by the second.
QString expandTemplate(const QString& text, const QMap<QString, QString>& vars, const QString& sourceDir,
                       QStringList& missing, int depth) {
    static const QRegularExpression var(R"(\$\{([A-Za-z_][A-Za-z0-9_]*)\})");
    static const QRegularExpression include(R"(\{\{([^}]+)\}\})");

    // Variables first, so that an include may be named by a variable: {{frag/${glyph}.frag}}.
    QString out;
    qsizetype last = 0;
    for (auto it = var.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        if (vars.contains(name)) {
            out += vars.value(name);
        } else {
            // An unknown name leaves nothing in its place and is listed once, however often it
            // occurs. The text is still returned, so callers must look at `missing` before using
            // it.
            if (!missing.contains(name)) missing << name;
        }
        last = m.capturedEnd();
    }
    out += text.mid(last);

    // Ends the recursion when a file includes itself. Depths 0 to 6 follow their includes; text at
    // depth 7 has its names replaced but keeps its {{file}} markers.
    if (depth > 6) return out;
    QString result;
    last = 0;
    for (auto it = include.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        result += out.mid(last, m.capturedStart() - last);
        QFile f(sourceDir + '/' + m.captured(1).trimmed());
        if (f.open(QIODevice::ReadOnly)) {
            // The included text gets the same variables and the same base folder, so nested
            // includes are also named relative to sourceDir, not to the file that holds them.
            result += expandTemplate(QString::fromUtf8(f.readAll()), vars, sourceDir, missing, depth + 1);
        } else {
            missing << ("file " + m.captured(1).trimmed());
        }
        last = m.capturedEnd();
    }
    result += out.mid(last);
    return result;
}

namespace {

bool parseKind(const QString& kind, ArtworkEntry::Kind& out) {
    static const QMap<QString, ArtworkEntry::Kind> kinds = {
        {"bitmap", ArtworkEntry::Kind::Bitmap},     {"strip", ArtworkEntry::Kind::Strip},
        {"cursor", ArtworkEntry::Kind::Cursor},     {"icon", ArtworkEntry::Kind::Icon},
        {"backdrop", ArtworkEntry::Kind::Backdrop},
    };
    const auto it = kinds.find(kind);
    if (it == kinds.end()) return false;
    out = *it;
    return true;
}

// One name=value of an entry line; false when the value does not fit the name.
bool applyOption(const QString& name, const QString& value, ArtworkEntry& e) {
    if (name == "src") {
        // Replaces the whole list, as cells= does, so the last of several src= or cells= options
        // on a line counts.
        e.sources = {parseSource(value)};
    } else if (name == "cells") {
        e.sources.clear();
        for (const QString& s : value.split(';', Qt::SkipEmptyParts)) e.sources << parseSource(s);
    } else if (name == "cell") {
        return parseSize(value, e.cell);
    } else if (name == "key") {
        e.keyed = true;
        return parseColour(value, e.key);
    } else if (name == "under") {
        return parseColour(value, e.under);
    } else if (name == "bg") {
        e.hasBackground = true;
        return parseColour(value, e.background);
    } else if (name == "sheet") {
        return parseColour(value, e.sheetBackground);
    } else if (name == "base") {
        // Three parts, picture id and offset: panel+10+20 starts the crop 10 to the right and 20
        // down in the picture panel.
        const QStringList parts = value.split('+');
        if (parts.size() != 3) return false;
        e.baseId = parts[0];
        e.baseOffset = QPoint(parts[1].toInt(), parts[2].toInt());
    } else if (name == "hotspot") {
        const QStringList parts = value.split(',');
        if (parts.size() != 2) return false;
        e.hotSpot = QPoint(parts[0].toInt(), parts[1].toInt());
    } else if (name == "note") {
        e.note = value;
    } else {
        // A name that is not an option becomes a variable for the SVG source, so a misspelt option
        // raises no error here.
        e.vars.insert(name, value);
    }
    return true;
}

// The name=value words after an entry's id and size; the first that is wrong is the error.
QString applyOptions(const QStringList& tokens, ArtworkEntry& e) {
    // Tokens 0 to 2 are the kind, the id and the size, already checked by parseEntry.
    for (int i = 3; i < tokens.size(); ++i) {
        // Splitting at the first '=' keeps later ones in the value: src=tile.svg?state=hover gives
        // src and tile.svg?state=hover.
        const qsizetype eq = tokens[i].indexOf('=');
        if (eq <= 0) return "expected name=value: " + tokens[i];
        const QString name = tokens[i].left(eq);
        const QString value = tokens[i].mid(eq + 1);
        if (!applyOption(name, value, e)) return "bad value for " + name + ": " + value;
    }
    return QString();
}

// Checks a complete entry and fills in the colours it leaves to their defaults.
QString completeEntry(ArtworkEntry& e) {
    if (e.sources.isEmpty()) return QStringLiteral("no source (src= or cells=)");
    // Must come before the sheet colour is chosen below, which reads `under` for a keyed picture.
    if (e.keyed && !e.under.isValid()) e.under = e.key;
    // Four cells of 16x16 need a size of 64x16. A strip without cell= fails too, as a default
    // QSize is not valid.
    if (e.kind == ArtworkEntry::Kind::Strip && (!e.cell.isValid() || e.cell.height() != e.size.height() ||
                                                e.cell.width() * e.sources.size() != e.size.width()))
        return QStringLiteral("a strip's size must be its cell size times the number of cells");
    if (!e.sheetBackground.isValid())
        e.sheetBackground = e.keyed ? e.under : e.hasBackground ? e.background : QColor("#FFFFFF");
    return QString();
}

// A bitmap, strip, cursor, icon or backdrop line; the error when it is not one.
QString parseEntry(const QStringList& tokens, int lineNo, ArtworkEntry& e) {
    e.line = lineNo;
    // Reading tokens[0] relies on the caller having skipped lines without tokens.
    if (!parseKind(tokens[0], e.kind)) return "unknown kind " + tokens[0];
    if (tokens.size() < 3 || !parseSize(tokens[2], e.size)) return QStringLiteral("needs an id and a size WxH");
    e.id = tokens[1];
    const QString error = applyOptions(tokens, e);
    return error.isEmpty() ? completeEntry(e) : error;
}

// The line without its " # " comment; a comment never starts inside a quoted value's line.
QString withoutComment(const QString& raw) {
    // The blanks on both sides are part of the match, so a colour such as key=#102030 is not cut
    // off as a comment.
    const qsizetype hash = raw.indexOf(QStringLiteral(" # "));
    return hash >= 0 && !raw.left(hash).contains('"') ? raw.left(hash) : raw;
}

}  // namespace

Manifest Manifest::read(const QString& path) {
    Manifest manifest;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        manifest.errors << QStringLiteral("cannot read %1").arg(path);
        return manifest;
    }
    QTextStream in(&file);
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString raw = in.readLine();
        ++lineNo;
        // Skipped before expansion, so a commented-out line may mention names that are not set.
        if (raw.trimmed().startsWith('#')) continue;
        QStringList missing;
        // Expansion comes before the split into words, so one name can stand for several options:
        // after "set BTN key=#102030 state=up", ${BTN} on an entry line gives two tokens.
        const QString line = expandTemplate(withoutComment(raw), manifest.globals, QString(), missing);
        const QStringList tokens = tokenize(line);
        if (tokens.isEmpty()) continue;
        auto fail = [&](const QString& why) {
            manifest.errors << QStringLiteral("%1:%2: %3").arg(QFileInfo(path).fileName()).arg(lineNo).arg(why);
        };
        if (!missing.isEmpty()) {
            fail("unknown names " + missing.join(", "));
            continue;
        }
        // The value has been expanded by now, so it keeps the meaning its names had on this line.
        // Setting a name again changes later lines of the list, but the SVG sources see the last
        // value, since rendering starts after the whole list is read.
        if (tokens[0] == "set") {
            if (tokens.size() < 3) {
                fail("set needs a name and a value");
                continue;
            }
            // Several words make a group of name=value pairs to reuse on entry lines.
            manifest.globals.insert(tokens[1], tokens.mid(2).join(' '));
            continue;
        }
        ArtworkEntry e;
        const QString error = parseEntry(tokens, lineNo, e);
        if (error.isEmpty())
            manifest.entries << e;
        else
            fail(error);
    }
    return manifest;
}
