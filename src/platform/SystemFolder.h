#pragma once
#include <QString>

namespace platform {

// The per-user private folder that holds the working copy of the database and the instance lock:
// $PRAVELLO_SYSTEM_DIR when set, else $XDG_CACHE_HOME/pravello, else $HOME/.cache/pravello.
class SystemFolder {
public:
    // The folder with a trailing '/', created with mode 0700 when missing (an existing folder of
    // ours is narrowed to 0700). Returned even when it cannot be made; the file operations in it
    // then report the failure.
    static QString Path();
};

}  // namespace platform
