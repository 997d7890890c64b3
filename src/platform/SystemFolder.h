#pragma once
#include <QString>

namespace platform {

// The per-user private folder that holds the working copy of the database and the instance lock:
// $PRAVELLO_SYSTEM_DIR when set, else $XDG_CACHE_HOME/pravello, else ~/.cache/pravello.
class SystemFolder {
public:
    // Whether the folder can hold the program's files.
    enum class State {
        Usable,      // a folder of this user that nobody else can write to
        NotMade,     // missing and could not be made; the reason says why
        NotPrivate,  // another user's, or writable by group or others: links may be planted in it
    };

    // The folder with a trailing '/', created with mode 0700 when missing (an existing folder of
    // ours that others may read is narrowed to 0700). Returned even when it cannot be used; the
    // start-up refuses it (Check) before any file goes into it.
    static QString Path();
    // Path(), then its state; the system's reason when it could not be made.
    static State Check(QString* reason = nullptr);
    // $HOME, or when it is unset or relative the home folder of the password database.
    static QString Home();
};

}  // namespace platform
