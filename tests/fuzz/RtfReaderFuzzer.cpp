#include <QByteArray>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/rtf/RtfReader.h"

// Any bytes must read without a crash, a sanitizer report or a hang.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray rtf = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    platform::RtfReader::Read(rtf, document);
    // Walking the result checks that the document the reader built holds together.
    static_cast<void>(document.toPlainText());
    return 0;
}
