#pragma once
#include <QString>

namespace platform {

// Single instance: an exclusive lock on the file "4Y207KVQ70" in the system folder, held for the
// rest of the process's life and released by the system when the process ends. The lock fails
// closed: a lock that cannot be taken lets no run go on beside another on the same files.
class InstanceLock {
public:
    enum class Result {
        Acquired,
        HeldElsewhere,  // another running copy holds it
        NotPrivate,     // the system folder is another user's, or others can write to it
        Failed,         // the folder or the lock file could not be made or locked; see the reason
    };

    // Takes the lock, opened without following a link in its place; Acquired again on later
    // calls once held. The system's reason for Failed.
    static Result Acquire(QString* reason = nullptr);
    // True only when the lock is held.
    static bool TryAcquire() { return Acquire() == Result::Acquired; }
};

}  // namespace platform
