#pragma once
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: Qt started without the fuzzer's arguments, a private folder
// to hold the files a reader takes by name, and a check that stops the run on a broken
// property, so that libFuzzer keeps the input.
namespace fuzz {

// The process's own temporary folder, made the current folder on first use.
QString Folder();
// Replaces a file in the folder with the bytes; the file's path.
QString WriteFile(const QString& name, const QByteArray& bytes);
QByteArray Bytes(const std::uint8_t* data, std::size_t size);
// Prints what broke and aborts.
[[noreturn]] void Fail(const char* what, const char* file, int line);

}  // namespace fuzz

#define FUZZ_CHECK(condition)                                         \
    do {                                                              \
        if (!(condition)) fuzz::Fail(#condition, __FILE__, __LINE__); \
    } while (false)
