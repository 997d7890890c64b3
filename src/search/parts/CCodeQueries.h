#pragma once
#include <QString>
#include <QStringList>

#include "search/parts/CCodeScreenProfile.h"

// The SQL texts of the screens searching by code, cross reference or EAN. Every value put between
// quotes is escaped here; only column names and the barcode suffix go in as they are. A look-up
// that could find several codes is narrowed to the screen's part types (and, for a reference, to
// the chosen maker and kind) and takes the lowest code, so the same choice always shows the same
// part and never one that the screen does not list.
class CCodeQueries {
public:
    using References = CCodeScreenProfile::References;

    // The lists.
    static QString Codes(const QStringList& types);
    static QString Makers(References references, const QStringList& types);
    static QString MakerReferences(const QString& maker, References references, const QStringList& types);
    static QString Barcodes(const QString& suffix, const QStringList& types);

    // The maker's code an entry stands for, spelt as the catalogue spells it.
    static QString CodeOfCode(const QString& code, const QStringList& types);
    static QString CodeOfReference(const QString& maker, const QString& reference, References references,
                                   const QStringList& types);
    static QString CodeOfBarcode(const QString& suffix, const QString& barcode, const QStringList& types);

    // A value of the code; the barcode and profile columns carry the language suffix.
    static QString ValueOfCode(CCodeScreenProfile::Value value, const QString& suffix, const QString& code);
    // Whether OE references exist: any row of the code saying so decides.
    static QString OeFlag(const QString& oeColumn, const QString& code);

private:
    static QString Quoted(const QString& value);
    static QString TypeCondition(const QStringList& types);
    static QString ReferenceCondition(References references);
    static QString FirstCode(const QString& from, const QString& condition);
};
