/*
 * Connects one CDatabaseAccess to its working copy: checks the file, registers the data source,
 * opens it and then restricts the lock file. Run returns what OpenDatabase returned.
 */
#include "data/CConnectionSequence.h"

#include <QFile>
#include <QFileInfo>

#include "data/CDatabaseAccess.h"
#include "platform/MessageBoxes.h"

namespace {

const char* const kErrorOpeningDatabaseFile = "Error opening database file";

}  // namespace

const char* const CConnectionSequence::kApplicationName = "Pravello";

bool CConnectionSequence::Run(CDatabaseAccess& database, const QString& driver, const QString& workingCopyPath,
                              const QString& lockPath) {
    // A directory fails isFile() just as a missing path does, so neither reaches the driver.
    if (!QFileInfo(workingCopyPath).isFile()) {
        platform::MessageBoxes::Current().Inform(QString::fromLatin1(kErrorOpeningDatabaseFile),
                                                 QString::fromLatin1(kApplicationName));
        return false;
    }
    database.CreateDataSource(driver, workingCopyPath);
    const bool open = database.OpenDatabase();
    // Has to follow the open, which is when a driver may make the lock file; a failed open does
    // not skip it.
    HideLockFile(lockPath);
    return open;
}

void CConnectionSequence::HideLockFile(const QString& lockPath) {
    if (lockPath.isEmpty() || !QFileInfo::exists(lockPath)) return;
    QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
}
