#include "CatalogueRows.h"

#include "framework/CAppContext.h"
#include "support/SqliteRows.h"

// The program's own working copy: the windows read the same file through ODBC.
std::vector<QStringList> CatalogueRows::Query(const QString& sql) {
    return SqliteRows::Query(CAppContext::GetDatabaseCopyPath(), sql);
}

QStringList CatalogueRows::Column(const QString& sql) {
    return SqliteRows::Column(CAppContext::GetDatabaseCopyPath(), sql);
}

QString CatalogueRows::Value(const QString& sql) { return SqliteRows::Value(CAppContext::GetDatabaseCopyPath(), sql); }

QString CatalogueRows::Quote(const QString& value) { return SqliteRows::Quote(value); }
