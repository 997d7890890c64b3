/*
 * Converts user data to and from one separator-delimited text and keeps it on disk. Save refuses
 * data that hold a separator, then writes what Encode builds; Load reads the bytes and lets Decode
 * take four tokens in writing order. The blank that Encode puts after each value and ValueOf
 * removes keeps empty values in their place.
 */
#include "data/CUserDataFile.h"

#include "platform/FileSystem.h"

using platform::FileSystem;

namespace {

const QChar kNameEnd = QLatin1Char('#');
const QChar kAddressEnd = QLatin1Char('$');
const QChar kPostcodeEnd = QLatin1Char('#');
const QChar kVatNumberEnd = QLatin1Char('$');

}  // namespace

const char CUserDataFile::kFileName[] = "utente.dat";
const char CUserDataFile::kMalformedMessage[] = "Error in loading utente.dat";

CUserDataFile::LoadResult CUserDataFile::Load(const QString& path) {
    // Asked before reading, so that an absent file is told apart from one that cannot be read.
    if (!FileSystem::Exists(path)) return {{}, Status::Missing};
    const std::optional<QByteArray> bytes = FileSystem::ReadAll(path);
    if (!bytes) return {{}, Status::Unreadable};
    const std::optional<CUserData> data = Decode(*bytes);
    if (!data) return {{}, Status::Malformed};
    return {*data, Status::Ok};
}

QString CUserDataFile::Save(const QString& path, const CUserData& data) {
    if (data.FindRefusedField() != CUserData::Field::None)
        return QStringLiteral("The user data hold \"#\" or \"$\" and cannot be stored");
    return FileSystem::SaveFile(path, Encode(data));
}

std::optional<CUserData> CUserDataFile::Decode(const QByteArray& bytes) {
    const QString text = FileSystem::DecodeText(bytes);
    qsizetype from = 0;
    // The four calls share `from`, each starting where the last one ended, so their order must be
    // the file's order. Text after the fourth separator is ignored.
    const std::optional<QString> name = NextToken(text, from, kNameEnd);
    const std::optional<QString> address = NextToken(text, from, kAddressEnd);
    const std::optional<QString> postcode = NextToken(text, from, kPostcodeEnd);
    const std::optional<QString> vatNumber = NextToken(text, from, kVatNumberEnd);
    if (!name || !address || !postcode || !vatNumber) return std::nullopt;

    CUserData data;
    data.m_strName = ValueOf(*name);
    data.m_strAddress = ValueOf(*address);
    data.m_strPostcode = ValueOf(*postcode);
    data.m_strVatNumber = ValueOf(*vatNumber);
    return data;
}

QByteArray CUserDataFile::Encode(const CUserData& data) {
    // Shop, Main St 1, 00100 and 123 become "Shop #Main St 1 $00100 #123 $". An empty address
    // still gives " $"; without that blank, NextToken would pass over the "$" and take the text
    // after it as the address.
    const QString text = data.m_strName + QLatin1Char(' ') + kNameEnd + data.m_strAddress + QLatin1Char(' ') +
                         kAddressEnd + data.m_strPostcode + QLatin1Char(' ') + kPostcodeEnd + data.m_strVatNumber +
                         QLatin1Char(' ') + kVatNumberEnd;
    return text.toUtf8();
}

// The text from `from` up to the next separator, after passing over separators at its start; the
// rest of the text when no separator follows. Nothing when only separators are left.
std::optional<QString> CUserDataFile::NextToken(const QString& text, qsizetype& from, QChar separator) {
    while (from < text.size() && text.at(from) == separator) ++from;
    if (from >= text.size()) return std::nullopt;
    qsizetype end = text.indexOf(separator, from);
    if (end < 0) end = text.size();
    const QString token = text.mid(from, end - from);
    // Lands one past the text's length when no separator was found; the next call then returns
    // nothing.
    from = end + 1;
    return token;
}

// The writer puts one blank after every value; a token without it (a file edited by hand) is
// taken whole.
QString CUserDataFile::ValueOf(QString token) {
    if (token.endsWith(QLatin1Char(' '))) token.chop(1);
    return token;
}
