#pragma once
#include <QString>

class CDatabaseAccess;

// How a window's helper connects: find the working copy, register the data source, open, hide
// the lock file. Each step reports its own failure; without a working copy nothing else runs,
// and every later statement on the object gives no rows without a message.
class CConnectionSequence {
public:
    // Caption of the framework's own boxes: the application's name.
    static const char* const kApplicationName;

    // True when the database ended up open. A driver manager that gives no handles throws
    // platform::OdbcError, for the caller's dispatcher to report.
    static bool Run(CDatabaseAccess& database, const QString& driver, const QString& workingCopyPath,
                    const QString& lockPath);

private:
    // A lock file exists only beside a database whose driver makes one; keeping it to its owner
    // is this platform's way of hiding it. One attempt: nothing waits for it.
    static void HideLockFile(const QString& lockPath);
};
