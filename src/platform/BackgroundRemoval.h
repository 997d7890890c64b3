#pragma once
#include <QString>

namespace platform {

// Removes files on a thread of its own: freeing the blocks of a large file (a working copy that
// a killed run left behind, hundreds of MB) keeps the file system busy for a tenth of a second
// and more, which the start-up must not wait for. A file is first renamed aside at once, so that
// its name is free and nothing else in the program meets it again.
class BackgroundRemoval {
public:
    // The file renamed to `asidePrefix` and six letters or digits, then removed on the thread;
    // false when there is no file or it could not be renamed (it is then left as it was).
    static bool SetAside(const QString& path, const QString& asidePrefix);
    // Removes on the thread the files of `folder` whose names start with `asidePrefix`: what an
    // earlier run set aside and had no time to remove.
    static void RemoveSetAside(const QString& folder, const QString& asidePrefix);
    // Waits for the removals under way; the end of the run calls it.
    static void Finish();
};

}  // namespace platform
