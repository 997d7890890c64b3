#include "framework/CLanguageManager.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "platform/ProgramFolder.h"
#include "platform/QtTranslations.h"

namespace {

using StringTable = QHash<unsigned, QString>;

// The screens were laid out for texts of at most this length; callers rely on the bound.
constexpr int kMaxTextLength = 511;
// Far beyond any real language file: a bigger file is something else and is not read.
constexpr qint64 kMaxFileSize = qint64{4} * 1024 * 1024;
// String ids are 16-bit numbers.
constexpr unsigned kMaxStringId = 0xFFFF;

constexpr int kEnglish = 9;

bool ParseId(const QString& digits, unsigned* id) {
    if (digits.isEmpty() || digits.size() > 5) return false;
    unsigned value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        value = value * 10 + unsigned(c.unicode() - '0');
    }
    if (value > kMaxStringId) return false;
    *id = value;
    return true;
}

// \n, \t and \\ stand for a line break, a tab and a backslash; any other backslash is kept.
QString Unescape(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const QChar next = text[i + 1];
        if (next == QLatin1Char('n'))
            result += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            result += QLatin1Char('\t');
        else if (next == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        else {
            result += c;
            continue;
        }
        ++i;
    }
    return result;
}

// Never leaves half of a surrogate pair at the end.
QString CutToLength(QString text) {
    if (text.size() <= kMaxTextLength) return text;
    int length = kMaxTextLength;
    if (text.at(length - 1).isHighSurrogate()) --length;
    text.truncate(length);
    return text;
}

// A line that is not clean UTF-8 text (broken sequences, NUL bytes) is not a line of texts.
// The decoder drops a byte order mark at the start, as editors may write one.
bool DecodeLine(const QByteArray& bytes, QString* line) {
    if (bytes.contains('\0')) return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *line = decoder(bytes);
    return !decoder.hasError();
}

// Lines "<id><TAB><text>"; '#' starts a comment line. Bad lines are skipped one by one, so a
// damaged file keeps whatever is still readable in it.
StringTable ParseTable(const QByteArray& content) {
    StringTable table;
    for (QByteArray raw : content.split('\n')) {
        if (raw.endsWith('\r')) raw.chop(1);
        QString line;
        if (!DecodeLine(raw, &line) || line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        unsigned id = 0;
        if (tab < 0 || !ParseId(line.left(tab), &id)) continue;
        table.insert(id, CutToLength(Unescape(QStringView(line).mid(tab + 1))));
    }
    return table;
}

// A file that holds no valid line at all is not a language file.
std::optional<StringTable> ReadTable(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray content = file.read(kMaxFileSize + 1);
    if (content.size() > kMaxFileSize) return std::nullopt;
    StringTable table = ParseTable(content);
    if (table.isEmpty()) return std::nullopt;
    return table;
}

// The program folder comes first so that a file installed beside the program wins over one in
// the catalogue; a file that does not load is passed over for the next place.
std::optional<StringTable> ReadLanguageFile(int id) {
    if (id < 0) return std::nullopt;
    const QString name = QString::asprintf("language%02x.lng", unsigned(id));
    const QString programFolder = platform::ProgramFolder::Path();
    if (!programFolder.isEmpty()) {
        if (std::optional<StringTable> table = ReadTable(programFolder + name)) return table;
    }
    return ReadTable(name);
}

// The program's own table of a language, parsed once; English (9) serves every lookup without
// a language file.
const StringTable& OwnTable(int language = 9) {
    static QHash<int, StringTable> tables;
    const auto found = tables.constFind(language);
    if (found != tables.constEnd()) return *found;
    const QString name = QString::asprintf(":/strings/language%02x.txt", unsigned(language));
    return *tables.insert(language, ReadTable(name).value_or(StringTable()));
}

}  // namespace

CLanguageManager::CLanguageManager() { SetLanguage(9); }

CLanguageManager::~CLanguageManager() = default;

bool CLanguageManager::SetLanguage(int id) {
    if (id == m_nLanguage) return true;
    m_library = ReadLanguageFile(id);
    // Qt's own dialogs speak the language the texts now come in: English when the file failed.
    platform::QtTranslations::Use(QtLocales(m_library ? id : kEnglish));
    if (!m_library) return false;
    m_nLanguage = id;
    return true;
}

QStringList CLanguageManager::QtLocales(int id) {
    switch (id) {
    case 7:
        return {QStringLiteral("de")};
    case 10:
        return {QStringLiteral("es")};
    case 12:
        return {QStringLiteral("fr")};
    case 16:
        return {QStringLiteral("it")};
    case 21:
        return {QStringLiteral("pl")};
    // Qt ships Brazilian texts only; they read far better to a Portuguese clerk than English.
    case 22:
        return {QStringLiteral("pt_PT"), QStringLiteral("pt"), QStringLiteral("pt_BR")};
    case 25:
        return {QStringLiteral("ru")};
    default:
        return {};
    }
}

// A damaged language file may have lost single lines: their texts come from the program's own
// table of the same language, then of English.
QString CLanguageManager::LoadString(unsigned id) const {
    if (!m_library) return OwnTable().value(id);
    const auto found = m_library->constFind(id);
    if (found != m_library->constEnd()) return *found;
    const StringTable& own = OwnTable(m_nLanguage);
    const auto builtIn = own.constFind(id);
    return builtIn != own.constEnd() ? *builtIn : OwnTable().value(id);
}
