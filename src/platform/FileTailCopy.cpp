#include "platform/FileTailCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>

namespace platform {

namespace {

// Measured on ext4 from offset 10: the kernel's copy then splits every page in two and takes about
// 60 % more time than reading into an aligned buffer and writing whole pages; 256 KiB stays in
// the processor's caches, larger buffers were slower.
const size_t kChunkBytes = size_t(256) << 10;
const size_t kPageBytes = 4096;
// copy_file_range moves at most about 2 GiB per call; asking for less keeps each call short.
const size_t kKernelStepBytes = size_t(1) << 30;

// Closes on every path out of the copy.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes now; false when the system reports that buffered data could not be written.
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

using Result = FileTailCopy::Result;

// Where the bytes travel: from `in` at `inOffset` to `out` at `outOffset`, `remaining` of them.
struct Transfer {
    int in;
    int out;
    off_t inOffset;
    off_t outOffset;
    off_t remaining;
};

// Copies what the kernel accepts; true when it took everything. A refusal (another file system,
// a kernel without the call, a special file) leaves the rest to the chunked copy.
bool CopyInKernel(Transfer& transfer) {
    while (transfer.remaining > 0) {
        const size_t step = static_cast<size_t>(std::min<off_t>(transfer.remaining, kKernelStepBytes));
        const ssize_t copied = ::copy_file_range(transfer.in, &transfer.inOffset, transfer.out, &transfer.outOffset,
                                                 step, 0);
        if (copied < 0 && errno == EINTR) continue;
        if (copied <= 0) return false;
        transfer.remaining -= copied;
    }
    return true;
}

bool WriteAll(int fd, const char* data, size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
        offset += written;
    }
    return true;
}

struct FreeBuffer {
    void operator()(void* buffer) const { std::free(buffer); }
};

Result CopyInChunks(Transfer& transfer) {
    const std::unique_ptr<char, FreeBuffer> buffer(static_cast<char*>(std::aligned_alloc(kPageBytes, kChunkBytes)));
    if (!buffer) return Result::TargetUnwritable;
    ::posix_fadvise(transfer.in, transfer.inOffset, 0, POSIX_FADV_SEQUENTIAL);
    while (transfer.remaining > 0) {
        const size_t want = static_cast<size_t>(std::min<off_t>(transfer.remaining, kChunkBytes));
        const ssize_t got = ::pread(transfer.in, buffer.get(), want, transfer.inOffset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return Result::SourceUnreadable;
        if (!WriteAll(transfer.out, buffer.get(), static_cast<size_t>(got), transfer.outOffset))
            return Result::TargetUnwritable;
        transfer.inOffset += got;
        transfer.outOffset += got;
        transfer.remaining -= got;
    }
    return Result::Copied;
}

Result CopyOpenFiles(int in, off_t offset, off_t size, int out, FileTailCopy::Method method) {
    Transfer transfer{in, out, offset, 0, size - offset};
    const bool wholePages = offset % static_cast<off_t>(kPageBytes) == 0;
    if (method == FileTailCopy::Method::Kernel && wholePages && CopyInKernel(transfer)) return Result::Copied;
    return CopyInChunks(transfer);
}

// The source ends at the size it had when opened: a file that grew meanwhile is not the one
// that was measured.
bool EndsWhereMeasured(int in, off_t size) {
    char probe = 0;
    struct stat info {};
    return ::fstat(in, &info) == 0 && info.st_size == size && ::pread(in, &probe, 1, size) == 0;
}

}  // namespace

FileTailCopy::Result FileTailCopy::Copy(const QString& source, qint64 offset, const QString& target, Method method) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer that never comes.
    const FileDescriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!in.IsOpen() || ::fstat(in.Get(), &info) != 0 || !S_ISREG(info.st_mode) || offset < 0 || info.st_size <= offset)
        return Result::SourceUnreadable;

    QByteArray temporary = QFile::encodeName(target) + ".XXXXXX";
    // mkostemp creates the file with mode 0600.
    FileDescriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!out.IsOpen()) return Result::TargetUnwritable;
    Result result = CopyOpenFiles(in.Get(), static_cast<off_t>(offset), info.st_size, out.Get(), method);
    if (result == Result::Copied && !EndsWhereMeasured(in.Get(), info.st_size)) result = Result::SourceUnreadable;
    if (!out.Close() && result == Result::Copied) result = Result::TargetUnwritable;
    if (result == Result::Copied && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        result = Result::TargetUnwritable;
    if (result != Result::Copied) ::unlink(temporary.constData());
    return result;
}

}  // namespace platform
