#include "DatabaseStep.h"

#include "CatalogueContext.h"
#include "CatalogueSchema.h"
#include "CatalogueTables.h"
#include "SqliteDatabase.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <stdexcept>

const QByteArray& DatabaseStep::signature() {
    static const QByteArray bytes("PRAVDATI\x01\x1a", 10);
    return bytes;
}

QString DatabaseStep::write(const CatalogueContext& context) {
    QTemporaryFile scratch(context.outDir.filePath(QStringLiteral(".dati-XXXXXX.sqlite")));
    if (!scratch.open()) return QStringLiteral("cannot create a temporary file: ") + scratch.errorString();
    scratch.close();
    try {
        buildDatabase(QFile::encodeName(scratch.fileName()).toStdString(), context.catalogue);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return writeWithSignature(scratch.fileName(), context.outDir.filePath(fileName()));
}

void DatabaseStep::buildDatabase(const std::string& path, const SampleCatalogue& catalogue) {
    SqliteDatabase db(path);
    // A scratch file: no journal, no syncing; it is thrown away if anything fails.
    db.exec(
        "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
        "PRAGMA temp_store=MEMORY; PRAGMA cache_size=-262144");
    db.exec("BEGIN");
    for (const CatalogueSchema::Table& table : CatalogueSchema::tables())
        db.exec(CatalogueSchema::createTableSql(table));
    CatalogueTables(db, catalogue).writeAll();
    // Indexes after the rows: one sort per index instead of a tree grown row by row.
    for (const CatalogueSchema::Index& index : CatalogueSchema::indexes())
        db.exec(CatalogueSchema::createIndexSql(index));
    // Statistics for the query planner: with them the screens' OR and DISTINCT
    // queries take the narrow composite indexes instead of scanning a wide one.
    db.exec("ANALYZE");
    db.exec("COMMIT");
    db.close();
}

QString DatabaseStep::writeWithSignature(const QString& databasePath, const QString& targetPath) {
    QFile source(databasePath);
    if (!source.open(QIODevice::ReadOnly)) return source.errorString();
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly)) return target.errorString();
    target.write(signature());
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(4 << 20);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return QStringLiteral("copy failed: ") + (chunk.isEmpty() ? source.errorString() : target.errorString());
        }
    }
    if (!target.commit()) return target.errorString();
    return QString();
}
