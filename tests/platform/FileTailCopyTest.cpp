/*
 * Checks that FileTailCopy::Copy writes a source's bytes from a given offset to a target, or
 * reports a failure and leaves the earlier target as it was. Each test works in a fresh temporary
 * folder, then checks the result code and, where a target stood there before, its bytes and the
 * names left. Pattern gives the same bytes for the same size, so the expected copy is simply
 * computed again. Two tests run over both entries of kMethods; the other two leave the method to
 * Copy's default.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cart/FileSizeLimit.h"
#include "platform/FileTailCopy.h"

using platform::FileTailCopy;

namespace {

const qint64 kHeader = 10;
const qint64 kMiB = 1 << 20;
const qint64 kPage = 4096;

// Bytes that never repeat in step with a chunk, so a piece copied twice or skipped shows.
QByteArray Pattern(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    // The top byte of the state is taken because the low bits of such a generator repeat soon: its
    // lowest byte comes round every 256 steps.
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A failed ASSERT_ leaves only this helper, not the test that called it. The file is closed, and
// so flushed, on return, before Copy reads it.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int ModeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Hidden files are listed so that a temporary file with a leading dot shows too. Folders are left
// out, and sorting by name fixes the order the tests compare with.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

const struct {
    const char* name;
    FileTailCopy::Method method;
} kMethods[] = {{"kernel copy", FileTailCopy::Method::Kernel}, {"chunked copy", FileTailCopy::Method::Chunks}};

TEST(FileTailCopy, CopyIsTheSourceFromTheOffsetByteForByteAndOwnerOnly) {
    const qint64 sizes[] = {kHeader + 1, 3 * kMiB + 7};
    // The header's offset, and one on a page boundary, where the kernel copies.
    const qint64 offsets[] = {kHeader, kPage};
    for (const auto& method : kMethods) {
        for (const qint64 offset : offsets) {
            for (const qint64 size : sizes) {
                // An 11-byte source has nothing after offset 4096, so that pair is left out; from
                // offset 10 it gives a copy of one byte.
                if (size <= offset) continue;
                SCOPED_TRACE(std::string(method.name) + ", " + std::to_string(size) + " bytes from " +
                             std::to_string(offset));
                QTemporaryDir folder;
                const QString source = folder.filePath(QStringLiteral("source"));
                const QString target = folder.filePath(QStringLiteral("target"));
                Write(source, Pattern(size));
                // A stale, longer copy of an earlier run.
                Write(target, QByteArray(static_cast<int>(size + kMiB), 'x'));

                EXPECT_EQ(FileTailCopy::Copy(source, offset, target, method.method), FileTailCopy::Result::Copied);
                EXPECT_TRUE(Read(target) == Pattern(size).mid(offset)) << "the copy differs from the source";
                EXPECT_EQ(ModeOf(target), 0600);
                EXPECT_EQ(FilesIn(folder.path()), (QStringList{"source", "target"})) << "a temporary file was left";
            }
        }
    }
}

TEST(FileTailCopy, SourceWithoutBytesAfterTheOffsetFailsAndTouchesNoFile) {
    struct Case {
        const char* name;
        int size;  // -1: no source; -2: a folder of that name
    };
    const Case cases[] = {
        {"missing", -1}, {"folder", -2}, {"empty", 0}, {"shorter than the offset", 7}, {"offset only", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("source"));
        const QString target = folder.filePath(QStringLiteral("target"));
        if (c.size >= 0) Write(source, Pattern(c.size));
        if (c.size == -2) {
            ASSERT_TRUE(QDir().mkdir(source));
        }
        Write(target, "earlier copy");

        EXPECT_EQ(FileTailCopy::Copy(source, kHeader, target), FileTailCopy::Result::SourceUnreadable);
        EXPECT_EQ(Read(target), QByteArray("earlier copy"));
        // A source that is a file counts beside the target, giving 2; a missing source, or a
        // folder, which FilesIn skips, leaves 1.
        EXPECT_EQ(FilesIn(folder.path()).size(), c.size >= 0 ? 2 : 1) << "a temporary file was left";
    }
}

TEST(FileTailCopy, TargetInAMissingFolderFails) {
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("source"));
    Write(source, Pattern(100));
    EXPECT_EQ(FileTailCopy::Copy(source, kHeader, folder.filePath(QStringLiteral("missing/target"))),
              FileTailCopy::Result::TargetUnwritable);
}

TEST(FileTailCopy, WriteThatFailsPartWayLeavesTheOldTargetAndNoTemporaryFile) {
    for (const auto& method : kMethods) {
        for (const qint64 offset : {kHeader, kPage}) {
            SCOPED_TRACE(std::string(method.name) + " from " + std::to_string(offset));
            QTemporaryDir folder;
            const QString source = folder.filePath(QStringLiteral("source"));
            const QString target = folder.filePath(QStringLiteral("target"));
            Write(source, Pattern(3 * kMiB));
            Write(target, "earlier copy");
            // Declared outside the block so that the limit object is destroyed before the checks
            // and before the next round writes its 3 MiB source. From offset 10 there are 3145718
            // bytes to copy, so the 1048576-byte limit is met part way.
            FileTailCopy::Result result;
            {
                // Writing past 1 MiB fails as on a full disk, whoever runs the test.
                const FileSizeLimit limit(static_cast<rlim_t>(kMiB));
                ASSERT_TRUE(limit.IsSet());
                result = FileTailCopy::Copy(source, offset, target, method.method);
            }
            EXPECT_EQ(result, FileTailCopy::Result::TargetUnwritable);
            EXPECT_EQ(Read(target), QByteArray("earlier copy"));
            EXPECT_EQ(FilesIn(folder.path()), (QStringList{"source", "target"})) << "a temporary file was left";
        }
    }
}

}  // namespace
