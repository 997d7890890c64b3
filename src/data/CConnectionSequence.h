#pragma once
#include <QString>

#include "data/CDatabaseFailure.h"

class CDatabaseAccess;

// How a window's helper connects: find the working copy, register the data source, open, hide
// the lock file. Without a working copy nothing else runs, and every later statement on the
// object gives no rows and no failure. Nothing is shown here: the caller shows what failed.
class CConnectionSequence {
public:
    // Caption of the framework's own boxes: the application's name.
    static const char* const kApplicationName;

    // What failed, the first failure of the steps; none when the database ended up open. A driver
    // manager that gives no handles throws platform::OdbcError, for the caller's dispatcher to report.
    static CDatabaseFailure Run(CDatabaseAccess& database, const QString& driver, const QString& workingCopyPath,
                                const QString& lockPath);

private:
    // A lock file exists only beside a database whose driver makes one; keeping it to its owner
    // is this platform's way of hiding it. One attempt: nothing waits for it.
    static void HideLockFile(const QString& lockPath);
};
