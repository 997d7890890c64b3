// Language files: any bytes load or are passed over without a crash; every text is at most 511
// characters; and the texts read, written back as a language file, read again the same.
#include <QFile>
#include <vector>

#include "FuzzSupport.h"
#include "framework/CLanguageManager.h"

namespace {

const int kFrench = 12;

std::vector<unsigned> ProbedIds() {
    std::vector<unsigned> ids = {0, 1, 9, 12, 65535};
    for (unsigned id = 1995; id <= 2110; ++id) ids.push_back(id);
    return ids;
}

QByteArray Escaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else
            escaped += c;
    }
    return escaped.toUtf8();
}

// Every text of one manager for the probed ids.
std::vector<QString> Texts(const CLanguageManager& manager) {
    std::vector<QString> texts;
    for (unsigned id : ProbedIds()) texts.push_back(manager.LoadString(id));
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile(QStringLiteral("language0c.lng"), fuzz::Bytes(data, size));
    CLanguageManager manager;
    const bool loaded = manager.SetLanguage(kFrench);
    FUZZ_CHECK(manager.m_nLanguage == (loaded ? kFrench : 0));
    const std::vector<QString> texts = Texts(manager);
    for (const QString& text : texts) FUZZ_CHECK(text.size() <= 511);

    // Line ends are CR LF so that a text ending in CR keeps it: one CR before the LF is dropped.
    QByteArray rewritten;
    const std::vector<unsigned> ids = ProbedIds();
    for (size_t i = 0; i < ids.size(); ++i) rewritten += QByteArray::number(ids[i]) + '\t' + Escaped(texts[i]) + "\r\n";
    fuzz::WriteFile(QStringLiteral("language0c.lng"), rewritten);
    CLanguageManager reread;
    FUZZ_CHECK(reread.SetLanguage(kFrench));
    FUZZ_CHECK(Texts(reread) == texts);
    return 0;
}
