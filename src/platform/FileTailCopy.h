#pragma once
#include <QString>

namespace platform {

// Copies a file from a byte offset to its end into another file, streamed: the kernel copies
// between the files where it can (no bytes pass through this process), else a small buffer
// carries them piece by piece. The target appears only complete: the bytes go to a temporary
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
        Kernel,  // copy_file_range, falling back to Chunks where the files do not allow it
        Chunks,
    };

    // The target is created owner-only.
    static Result Copy(const QString& source, qint64 offset, const QString& target, Method method = Method::Kernel);
};

}  // namespace platform
