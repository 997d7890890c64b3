#include "platform/odbc/EmbeddedSqlite.h"

#include <sqlite3.h>

namespace platform {

void EmbeddedSqlite::PrepareForFirstUse() {
    // Once only: SQLite's configuration must not change while a connection may be in use.
    static const bool prepared = [] {
        // Refused (SQLITE_MISUSE) once SQLite is initialised; the statistics then stay as they are.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // Every connection is used by the one thread that opened it: no lock around each call.
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        return true;
    }();
    (void)prepared;
}

}  // namespace platform
