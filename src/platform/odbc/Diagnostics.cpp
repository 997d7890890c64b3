/*
 * Collects the driver's records for a handle by asking for record 1, 2 and so on until a call
 * fails or the bound is reached. An invalid handle is not queried and gives the fallback.
 */
#include "platform/odbc/Diagnostics.h"

#include <sql.h>

#include <QStringList>
#include <vector>

#include "platform/odbc/Handle.h"

namespace platform {

namespace {

// A driver reports a handful of records at most; the bound keeps a misbehaving one from looping.
const SQLSMALLINT kMaxRecords = 16;

}  // namespace

QString Diagnostics::Read(const Handle& handle, const QString& fallback) {
    QStringList lines;
    if (handle.IsValid()) {
        std::vector<SQLCHAR> message(1024);
        for (SQLSMALLINT record = 1; record <= kMaxRecords; ++record) {
            SQLCHAR state[6] = {};
            SQLINTEGER nativeError = 0;
            SQLSMALLINT length = 0;
            SQLRETURN rc = SQLGetDiagRec(handle.Type(), handle.Get(), record, state, &nativeError, message.data(),
                                         static_cast<SQLSMALLINT>(message.size()), &length);
            // The length reported is that of the whole message without its terminator: a message
            // of 1500 bytes comes back cut, the buffer grows to 1501 and the same record is read
            // again. Reading a record does not use it up.
            if (rc == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(message.size())) {
                message.resize(static_cast<size_t>(length) + 1);
                rc = SQLGetDiagRec(handle.Type(), handle.Get(), record, state, &nativeError, message.data(),
                                   static_cast<SQLSMALLINT>(message.size()), &length);
            }
            if (!SQL_SUCCEEDED(rc)) break;
            // Keeps the decoded length within the buffer if the message is still cut after the
            // second read.
            const int shown = qMin<int>(length, static_cast<int>(message.size()) - 1);
            lines << QStringLiteral("[%1] %2").arg(QString::fromLatin1(reinterpret_cast<const char*>(state)),
                                                   QString::fromUtf8(reinterpret_cast<const char*>(message.data()),
                                                                     qMax(shown, 0)));
        }
    }
    return lines.isEmpty() ? fallback : lines.join(QLatin1Char('\n'));
}

}  // namespace platform
