/*
 * Runs the connection steps in a fixed order and keeps the first failure, going on to the lock
 * file even when registering or opening failed.
 */
#include "data/CConnectionSequence.h"

#include <QFile>
#include <QFileInfo>

#include "data/CDatabaseAccess.h"

const char* const CConnectionSequence::kApplicationName = "Pravello";

CDatabaseFailure CConnectionSequence::Run(CDatabaseAccess& database, const QString& driver,
                                          const QString& workingCopyPath, const QString& lockPath) {
    if (!QFileInfo(workingCopyPath).isFile()) return {CDatabaseFailure::Kind::MissingWorkingCopy};
    // A registration that failed leaves the open to fail silently: its failure is the one to show.
    CDatabaseFailure failure;
    // Copied at once, because OpenDatabase may reset the object's own failure, as CAccessDatabase
    // does.
    if (!database.CreateDataSource(driver, workingCopyPath)) failure = database.GetFailure();
    if (!database.OpenDatabase() && !failure.Failed()) failure = database.GetFailure();
    HideLockFile(lockPath);
    return failure;
}

void CConnectionSequence::HideLockFile(const QString& lockPath) {
    if (lockPath.isEmpty() || !QFileInfo::exists(lockPath)) return;
    // The result is ignored: a refused permission change does not count as a connection failure.
    QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
}
