#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "platform/rtf/RtfReader.h"

// Any bytes must read without a crash, a sanitizer report or a hang.

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt gets arguments of its own: the fuzzer's flags are none of its business.
    static int argc = 1;
    static char name[] = "fuzz_rtf_reader";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray rtf = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    platform::RtfReader::Read(rtf, document);
    // Walking the result checks that the document the reader built holds together.
    static_cast<void>(document.toPlainText());
    return 0;
}
