#include "CatalogueRows.h"

#include <QDir>
#include <QFile>

#include "common/SqliteRows.h"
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
    return SqliteRows::Query(DatabasePath(), sql);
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
