#pragma once
#include <QString>

namespace platform {

// Copies a file from a byte offset to its end into another file, streamed: the kernel copies
// between the files where it can do so page by page (no bytes pass through this process), else a
// page-aligned buffer carries them piece by piece. The target appears only complete: the bytes go to a temporary
// file beside it that is renamed over the target at the end and removed on every failure.
class FileTailCopy {
public:
    enum class Result {
        Copied,
        // The source is missing, unreadable, not longer than the offset, or ended early.
        SourceUnreadable,
        // The temporary file could not be created, written, closed or renamed.
        TargetUnwritable,
    };
    enum class Method {
        // copy_file_range from an offset on a page boundary, falling back to Chunks where the files
        // do not allow it; from any other offset Chunks, which is then the faster.
        Kernel,
        Chunks,
    };

    // The target is created owner-only.
    static Result Copy(const QString& source, qint64 offset, const QString& target, Method method = Method::Kernel);
};

}  // namespace platform
