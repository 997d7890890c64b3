#include "CatalogueRows.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "platform/SystemFolder.h"

namespace {

const qint64 kSignatureBytes = 10;

}  // namespace

QString CatalogueRows::DatabasePath() {
    // The program's own working copy: the windows read the same file through ODBC.
    return platform::SystemFolder::Path() + QStringLiteral("vbnxccop.dll");
}

bool CatalogueRows::WriteDatabase(const QString& path) {
    QFile source(QDir(qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE")).filePath(QStringLiteral("dati.prv")));
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll().mid(kSignatureBytes);
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly)) return false;
    return target.write(bytes) == bytes.size();
}

std::vector<QStringList> CatalogueRows::Query(const QString& sql) {
    std::vector<QStringList> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            rows.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

QStringList CatalogueRows::Column(const QString& sql) {
    QStringList values;
    for (const QStringList& row : Query(sql)) values << row.value(0);
    return values;
}

QString CatalogueRows::Value(const QString& sql) { return Column(sql).value(0); }

QString CatalogueRows::Quote(const QString& value) {
    QString quoted = value;
    return QLatin1Char('\'') + quoted.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}
