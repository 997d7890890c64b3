// The layout file: any text read without a crash, a found position written back as a line of
// its own is found again the same, and the design-area check decides every position.
#include <QStringList>

#include "FuzzSupport.h"
#include "framework/CLayoutFile.h"

namespace {

const char* const kKeys[] = {"IDB_MENU_HOME",
                             "IDB_MENU_CHIUDI",
                             "IDB_ITALIANO",
                             "IDB_OK",
                             "IDB_CANCEL",
                             "IDB_CHIUDI_CARRELLO",
                             "IDB_MENU_STAMPA_CARRELLO",
                             "A",
                             "IDB"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    CLayoutFile layout;
    FUZZ_CHECK(layout.Load(fuzz::WriteFile(QStringLiteral("config.ini"), bytes)));
    CLayoutFile given;
    given.SetText(bytes);
    for (const char* key : kKeys) {
        const std::optional<QPoint> position = layout.Find(QString::fromLatin1(key));
        FUZZ_CHECK(position == given.Find(QString::fromLatin1(key)));
        if (!position) continue;
        const bool inside = CLayoutFile::IsInDesignArea(*position);
        FUZZ_CHECK(inside == (position->x() >= 0 && position->x() < CLayoutFile::kDesignWidth && position->y() >= 0 &&
                              position->y() < CLayoutFile::kDesignHeight));
        CLayoutFile line;
        line.SetText(QByteArray(key) + ' ' + QByteArray::number(position->x()) + ' ' +
                     QByteArray::number(position->y()) + "\r\n");
        FUZZ_CHECK(line.Find(QString::fromLatin1(key)) == position);
    }
    return 0;
}
