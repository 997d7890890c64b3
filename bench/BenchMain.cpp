#include "BenchMain.h"

#include <QtGlobal>

#include "BenchApplication.h"
#include "platform/odbc/EmbeddedSqlite.h"

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(pravello_bitmaps);
    // Before any SQLite of the program or of a limit: both run it as the program's driver does.
    platform::EmbeddedSqlite::PrepareForFirstUse();
    if (BenchChild) {
        const int child = BenchChild(argc, argv);
        if (child >= 0) return child;
    }
    BenchApplication application(argc, argv);
    return BenchProgram(application);
}
