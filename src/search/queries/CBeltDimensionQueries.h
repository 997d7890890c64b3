#pragma once
#include <QString>

// The SQL texts of the belts-by-dimension screen. Every value put between quotes is escaped here;
// only column names and the barcode suffix go in as they are. Every list of a dimension pair is
// narrowed to the belt type on show, so another type's belt that happens to carry the same values
// never appears, and a dimension list never offers a missing (NULL or empty) value.
class CBeltDimensionQueries {
public:
    // The two dimension columns and the part type of a belt type (0 timing, 1 poly-V, 2 raw-edge).
    struct Columns {
        const char* szType;
        const char* szFirst;
        const char* szSecond;
    };
    static constexpr int kBeltTypes = 3;
    static const Columns& ColumnsOf(int nBeltType);

    // Every value of the first or second dimension of the type.
    static QString AllFirst(int nBeltType);
    static QString AllSecond(int nBeltType);
    // The values of one dimension that belts of the type have together with a value of the other.
    static QString SecondOfFirst(int nBeltType, const QString& first);
    static QString FirstOfSecond(int nBeltType, const QString& second);
    // The codes and profiles of the belts of the type with both dimensions.
    static QString Codes(int nBeltType, const QString& first, const QString& second);
    static QString Profiles(int nBeltType, const QString& first, const QString& second, const QString& suffix);
    // The first code, as the code list orders them, of the pair with that profile.
    static QString CodeOfProfile(int nBeltType, const QString& first, const QString& second, const QString& profile,
                                 const QString& suffix);

    // The values of the code on show; the barcode and profile columns carry the language suffix.
    static QString Barcode(const QString& code, const QString& suffix);
    static QString Dimensions(const QString& code);
    static QString Profile(const QString& code, const QString& suffix);
    // Whether OE references exist: any row of the code saying so decides.
    static QString OeFlag(const QString& code);

private:
    static QString Present(const char* szColumn);
    static QString OfType(int nBeltType);
    static QString Pair(int nBeltType, const QString& first, const QString& second);
    static QString OfCode(const QString& code);
    static QString FirstOf(const QString& sql);
};
