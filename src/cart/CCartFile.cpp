#include "cart/CCartFile.h"

#include <algorithm>

#include "cart/CCartTotal.h"
#include "platform/FileSystem.h"

using platform::FileSystem;

namespace {

const QChar kSeparator = QLatin1Char('$');
const QChar kEscape = QLatin1Char('\\');
const QString kEmptyCell = QStringLiteral("0");
constexpr int kFieldsPerLine = 3;

}  // namespace

const char CCartFile::kFileName[] = "carrello.dat";
const char CCartFile::kDamagedMessage[] = "Errore nel file carrello.dat";

CCartFile::LoadResult CCartFile::Load(const QString& path) {
    if (!FileSystem::Exists(path)) return {{}, Status::Missing};
    std::optional<QByteArray> bytes = FileSystem::ReadAll(path, kMaxBytes + 1);
    if (!bytes) return {{}, Status::Unreadable};
    if (bytes->size() <= kMaxBytes) return Decode(*bytes);
    // A "$" byte never occurs inside a UTF-8 sequence, so the cut leaves whole characters.
    bytes->truncate(bytes->lastIndexOf('$', kMaxBytes - 1) + 1);
    LoadResult cart = Decode(*bytes, true);
    cart.status = Status::TooLarge;
    return cart;
}

QString CCartFile::Save(const QString& path, const std::vector<CCartItem>& items) {
    return FileSystem::SaveFile(path, Encode(items));
}

QString CCartFile::Append(const QString& path, const CCartItem& item, Refusal* refusal) {
    Refusal outcome = Refusal::None;
    QString error;
    LoadResult cart = Load(path);
    cart.items.push_back(item);
    // Writing over a file we could not read would throw away the cart it holds.
    if (cart.status == Status::Unreadable || cart.status == Status::TooLarge) {
        outcome = Refusal::Unreadable;
        error = QStringLiteral("%1 cannot be read").arg(path);
    } else if (const QByteArray bytes = Encode(cart.items); bytes.size() > kMaxBytes) {
        outcome = Refusal::Full;
        error = QStringLiteral("%1 would grow beyond %2 bytes").arg(path).arg(kMaxBytes);
    } else {
        error = FileSystem::SaveFile(path, bytes);
        if (!error.isEmpty()) outcome = Refusal::NotWritten;
    }
    if (refusal) *refusal = outcome;
    return error;
}

bool CCartFile::Fits(const std::vector<CCartItem>& items) { return Encode(items).size() <= kMaxBytes; }

CCartFile::LoadResult CCartFile::Decode(const QByteArray& bytes, bool cutOff) {
    const std::vector<QString> fields = SplitFields(FileSystem::DecodeText(bytes), !cutOff);
    if (fields.empty()) return {{}, cutOff ? Status::Damaged : Status::Ok};
    if (!IsCount(fields.front())) return {{}, Status::Damaged};

    // Of a cut-off text only whole lines count: the one the cut went through is not the user's.
    qint64 present = static_cast<qint64>(fields.size()) - 1;
    if (cutOff) present -= present % kFieldsPerLine;
    const qint64 count = CCartTotal::ValueOf(fields.front()).Clamp(0, present + 1);
    const qint64 started = (present + kFieldsPerLine - 1) / kFieldsPerLine;

    LoadResult cart;
    cart.status = cutOff || count > present / kFieldsPerLine ? Status::Damaged : Status::Ok;
    const qint64 lines = std::min(count, started);
    cart.items.reserve(static_cast<size_t>(lines));
    auto cell = [&](qint64 index) {
        return index < present ? CellOf(fields[static_cast<size_t>(index + 1)]) : QString();
    };
    for (qint64 line = 0; line < lines; ++line) {
        const qint64 first = line * kFieldsPerLine;
        cart.items.emplace_back(cell(first), cell(first + 1), cell(first + 2));
    }
    return cart;
}

QByteArray CCartFile::Encode(const std::vector<CCartItem>& items) {
    QString text = QString::number(items.size()) + kSeparator;
    qsizetype size = text.size();
    for (const CCartItem& item : items)
        size += item.m_strCode.size() + item.m_strBarcode.size() + item.m_strQuantity.size() +
                qsizetype{2} * kFieldsPerLine;
    text.reserve(size);
    for (const CCartItem& item : items) {
        for (const QString* cell : {&item.m_strCode, &item.m_strBarcode, &item.m_strQuantity}) {
            text += FieldOf(*cell);
            text += kSeparator;
        }
    }
    return text.toUtf8();
}

// Every field ends at an unescaped "$"; text after the last one is a field too (unless it was cut
// off), so a file whose final "$" was lost keeps its last value. A field is copied in runs between
// its escapes: a field without any is one copy.
std::vector<QString> CCartFile::SplitFields(const QString& text, bool keepUnended) {
    std::vector<QString> fields;
    fields.reserve(static_cast<size_t>(text.count(kSeparator)) + 1);
    const QChar* const end = text.constData() + text.size();
    const QChar* run = text.constData();
    QString field;
    auto appendRun = [&](const QChar* upTo) {
        if (field.isEmpty())
            field = QString(run, upTo - run);
        else
            field.append(run, upTo - run);
    };
    for (const QChar* at = run; at < end; ++at) {
        if (*at == kEscape && at + 1 < end && (at[1] == kSeparator || at[1] == kEscape)) {
            appendRun(at);
            run = ++at;  // the escaped character opens the next run
        } else if (*at == kSeparator) {
            appendRun(at);
            fields.push_back(std::move(field));
            field = QString();
            run = at + 1;
        }
    }
    appendRun(end);
    if (keepUnended && !field.isEmpty()) fields.push_back(std::move(field));
    return fields;
}

// Blanks, then decimal digits and nothing else: what every writer of the file puts first.
bool CCartFile::IsCount(const QString& field) {
    const QString digits = field.trimmed();
    if (digits.isEmpty()) return false;
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString CCartFile::CellOf(const QString& field) { return field == kEmptyCell ? QString() : field; }

QString CCartFile::FieldOf(const QString& cell) {
    if (cell.isEmpty()) return kEmptyCell;
    if (!cell.contains(kSeparator) && !cell.contains(kEscape)) return cell;
    QString field;
    field.reserve(cell.size() * 2);
    for (const QChar c : cell) {
        if (c == kSeparator || c == kEscape) field += kEscape;
        field += c;
    }
    return field;
}
