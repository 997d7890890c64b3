// The settings file Pravello.ini: any bytes read without a crash; a value written is read back
// as written, and a key of another section keeps the value it had.
#include "FuzzSupport.h"
#include "platform/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    platform::ProfileFile settings(fuzz::WriteFile(QStringLiteral("Pravello.ini"), bytes));
    const QString otherBefore = settings.GetString(QStringLiteral("Font1"), QStringLiteral("Name"), QStringLiteral("-"),
                                                   256);
    static_cast<void>(settings.GetInt(QStringLiteral("Font0"), QStringLiteral("Size"), 14));
    static_cast<void>(settings.GetString(QStringLiteral("Database"), QStringLiteral("Driver"), QString(), 256));

    const QString value = QStringLiteral("Liberation Sans 14");
    if (!settings.WriteString(QStringLiteral("Font0"), QStringLiteral("Name"), value)) return 0;
    FUZZ_CHECK(settings.GetString(QStringLiteral("Font0"), QStringLiteral("Name"), QString(), 256) == value);
    FUZZ_CHECK(settings.GetInt(QStringLiteral("Font0"), QStringLiteral("Name"), 7) == 0);
    FUZZ_CHECK(settings.GetString(QStringLiteral("Font1"), QStringLiteral("Name"), QStringLiteral("-"), 256) ==
               otherBefore);
    return 0;
}
