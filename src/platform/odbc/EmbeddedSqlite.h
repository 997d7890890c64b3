#pragma once

namespace platform {

// The catalogue's ODBC driver runs SQLite inside this process. SQLite keeps allocation statistics
// by default, taking a global lock on every allocation; the driver allocates for every value of a
// result, so on a large result that lock costs as much as the query itself. Nothing in the
// program reads those statistics. It also locks every connection around every call, against
// threads sharing it; the program reads its database from the interface thread alone.
class EmbeddedSqlite {
public:
    // Turns the statistics and the per-connection locks off. Takes effect only before SQLite's first use in the process
    // and is harmless after it (or with another driver); safe to call more than once.
    static void PrepareForFirstUse();
};

}  // namespace platform
