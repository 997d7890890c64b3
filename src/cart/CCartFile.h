#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "cart/CCartItem.h"

// The cart file "carrello.dat": the number of lines in decimal and "$", then for every line its
// code, barcode and quantity, each followed by "$"; no line ends. An empty cell is written "0" and
// a field that is exactly "0" (or empty) reads back as an empty cell. A "$" or "\" inside a value
// is written with a "\" before it, so that a value can never shift the fields after it; a "\"
// before any other character is an ordinary character. Written as UTF-8; a file that is not
// valid UTF-8 is read as Windows-1252.
//
// The cart window and the add-to-cart of every search screen read and write it only through here.
class CCartFile {
public:
    enum class Status {
        Ok,
        Missing,     // no file: an empty cart
        Damaged,     // fewer fields than the count promises, or no count: the lines read are kept
        Unreadable,  // the file is there but cannot be read: an empty cart
        TooLarge,    // over kMaxBytes: only the lines complete within its first kMaxBytes are read
    };
    struct LoadResult {
        std::vector<CCartItem> items;
        Status status = Status::Ok;
    };

    static const char kFileName[];        // "carrello.dat"
    static const char kDamagedMessage[];  // shown with the caption "Warning" for Status::Damaged
    // Far beyond any order a person keys in (about 150,000 lines of real codes); a bigger file is
    // something else and is never read whole.
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

    // The whole file, never trusting its count: a count beyond the lines present shows only
    // those (Status::Damaged); a count that is not a decimal number (random bytes, a negative
    // count) is an empty, damaged cart.
    static LoadResult Load(const QString& path);
    // Replaces the file with the cart; the error text, empty on success (the old file stays).
    static QString Save(const QString& path, const std::vector<CCartItem>& items);
    // Why Append left the file as it was.
    enum class Refusal {
        None,
        Full,        // the line would take the file over kMaxBytes
        Unreadable,  // the file cannot be read, or is over kMaxBytes already
        NotWritten,  // the system refused the write; the error text says why
    };
    // Adds one line at the end of the cart the file holds (an absent file is an empty cart) and
    // replaces the file; the error text, empty on success, and why it was refused when asked.
    // An unreadable or oversized file is left alone: writing it back would drop the lines that
    // were not read. A line that would take the file over kMaxBytes is refused before anything
    // is written, as a file over it would no longer show all of itself.
    static QString Append(const QString& path, const CCartItem& item, Refusal* refusal = nullptr);
    // Whether the cart's file stays within kMaxBytes.
    static bool Fits(const std::vector<CCartItem>& items);

    // The codec itself; Decode gives Status::Ok or Status::Damaged. A cut-off text (the first
    // bytes of a longer file) keeps only the fields ended by a "$" and always reads as damaged.
    static LoadResult Decode(const QByteArray& bytes, bool cutOff = false);
    static QByteArray Encode(const std::vector<CCartItem>& items);

private:
    static std::vector<QString> SplitFields(const QString& text, bool keepUnended);
    static bool IsCount(const QString& field);
    static QString CellOf(const QString& field);
    static QString FieldOf(const QString& cell);
};
