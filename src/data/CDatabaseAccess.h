#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "data/CDatabaseFailure.h"
#include "data/CRecordRow.h"
#include "data/CRecordTable.h"

// The database interface each window's helper talks to: register the data source, open, close,
// run one SELECT at a time. The rows of the last statement stay until the next one replaces them.
// Nothing is shown here: a failed operation says what failed through GetFailure.
class CDatabaseAccess {
public:
    CDatabaseAccess() = default;
    // Virtual: an owner may hold the object through this base.
    virtual ~CDatabaseAccess();
    CDatabaseAccess(const CDatabaseAccess&) = delete;
    CDatabaseAccess& operator=(const CDatabaseAccess&) = delete;

    virtual bool CreateDataSource(const QString& driver, const QString& databasePath) = 0;
    virtual bool OpenDatabase() = 0;
    virtual void Close() = 0;
    virtual bool ExecuteQuery(const QString& sql, bool bFilter) = 0;

    // The rows of the last statement, in the order the driver returned them; the object keeps
    // them until the next statement on an open connection.
    const std::vector<CRecordRow>& GetRows() const;
    // The result of the last statement handed over as one table, so that a grid can share its
    // texts rather than copy them; the object then holds no rows.
    CRecordTable TakeResult();
    bool IsOpen() const { return m_bOpen; }
    bool IsDataSourceCreated() const { return m_bDsnCreated; }
    // The "key=value" attributes last passed to the data-source registration.
    const QStringList& GetAttributes() const { return m_strAttributes; }
    // What the last registration, open or statement that returned false failed on; none after a
    // success, and none for an open or a statement refused silently (nothing registered or open).
    const CDatabaseFailure& GetFailure() const { return m_failure; }

protected:
    // Replaces the result of the last statement.
    void SetResult(CRecordTable result);

    QStringList m_strAttributes;
    bool m_bOpen = false;
    bool m_bDsnCreated = false;
    CDatabaseFailure m_failure;

private:
    CRecordTable m_result;
    // The result as separate rows, made when first asked for.
    mutable std::vector<CRecordRow> m_rows;
    mutable bool m_rowsMade = false;
};
