#pragma once

namespace platform {

// Single instance: an exclusive lock on the file "4Y207KVQ70" in the system folder, held for the
// rest of the process's life and released by the system when the process ends.
class InstanceLock {
public:
    // Takes the lock; false when another running copy holds it. True again on later calls once
    // held, and true when the lock file cannot be opened at all (the check cannot be made, so the
    // program runs).
    static bool TryAcquire();
};

}  // namespace platform
