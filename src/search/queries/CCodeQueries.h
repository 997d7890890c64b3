#pragma once
#include <QString>
#include <QStringList>

// The SQL texts of the screens searching by code, cross reference or EAN. Every value put between
// quotes is escaped here; only column names and the barcode suffix go in as they are. A look-up
// that could find several codes is narrowed to the screen's part types (and, for a reference, to
// the chosen maker and kind) and takes the lowest code, so the same choice always shows the same
// part and never one that the screen does not list.
class CCodeQueries {
public:
    // Which references of [Corrispondenza Tutta] a maker list offers.
    enum class References { Competitor, OriginalEquipment, Every };
    // A value of the shown part beside its code.
    enum class Value { Barcode, Profile, Size };
    // The table that lists a screen's codes: the columns of the code, of its kind and of its
    // barcode; the defaults are those of the part screens.
    struct CodeTable {
        QString strTable = QStringLiteral("Componente");
        QString strCode = QStringLiteral("[Codice Zelvo]");
        QString strType = QStringLiteral("[Tipo Componente]");
        QString strBarcode = QStringLiteral("Barcode");
        bool bBarcodeSuffix = true;  // the barcode column carries the language suffix
    };

    // The lists. The types of a code table are its kinds, those of a reference the part types
    // of [Corrispondenza Tutta].
    static QString Codes(const CodeTable& table, const QStringList& types);
    static QString Makers(References references, const QStringList& types);
    static QString MakerReferences(const QString& maker, References references, const QStringList& types);
    static QString Barcodes(const CodeTable& table, const QString& suffix, const QStringList& types);

    // The maker's code an entry stands for, spelt as the catalogue spells it.
    static QString CodeOfCode(const CodeTable& table, const QString& code, const QStringList& types);
    static QString CodeOfReference(const QString& maker, const QString& reference, References references,
                                   const QStringList& types);
    static QString CodeOfBarcode(const CodeTable& table, const QString& suffix, const QString& barcode,
                                 const QStringList& types);

    // A value of the code: the barcode from the code table (with the suffix given), the
    // profile (with the suffix) and the size from Componente.
    static QString ValueOfCode(Value value, const CodeTable& table, const QString& suffix, const QString& code);
    // Whether OE references exist: any row of the code saying so decides.
    static QString OeFlag(const QString& oeColumn, const QString& codeColumn, const QString& code);

private:
    static QString TypeCondition(const QString& column, const QStringList& types);
    static QString ReferenceCondition(References references);
    static QString FirstCode(const QString& column, const QString& from, const QString& condition);
};
