/*
 * Builds the sample database from a fixed script and runs extra SQL for single tests. Both go
 * through SqliteRows::Execute, where an empty result counts as success.
 */
#include "TestCatalogue.h"

#include <QFile>

#include "support/SqliteRows.h"

namespace {

// TB100 exists for both vehicles, so a query for a single row must also name Veicolo.
const char* const kSchema = R"sql(
CREATE TABLE Componente (
  Veicolo TEXT COLLATE NOCASE,
  [Codice Zelvo] TEXT COLLATE NOCASE,
  Funzione TEXT COLLATE NOCASE,
  Note TEXT COLLATE NOCASE);
CREATE INDEX ComponenteVeicolo ON Componente (Veicolo);
INSERT INTO Componente VALUES ('1', 'TB100', 'Rozrząd', NULL);
INSERT INTO Componente VALUES ('1', 'PV200', 'Ремень генератора', 'Żółć');
INSERT INTO Componente VALUES ('1', 'CO300', 'Napinacz', 'O''Brien');
INSERT INTO Componente VALUES ('2', 'TB100', 'Distribuzione', '');
)sql";

}  // namespace

bool TestCatalogue::Create(const QString& path) {
    // The script's CREATE TABLE would fail on an old catalogue. The result is ignored because the
    // file is often not there.
    QFile::remove(path);
    return Execute(path, QString::fromUtf8(kSchema));
}

bool TestCatalogue::Execute(const QString& path, const QString& sql) {
    return SqliteRows::Execute(path, sql).isEmpty();
}
