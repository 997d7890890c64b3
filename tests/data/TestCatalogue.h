#pragma once
#include <QString>

// A tiny product database made with the SQLite C API, shaped like the catalogue: every value is
// TEXT, compared columns are COLLATE NOCASE, some values are NULL and some are Polish or Russian.
//
// Componente (Veicolo, [Codice Zelvo], Funzione, Note):
//   '1', 'TB100', 'Rozrząd',            NULL
//   '1', 'PV200', 'Ремень генератора',   'Żółć'
//   '1', 'CO300', 'Napinacz',            'O''Brien'
//   '2', 'TB100', 'Distribuzione',       ''
class TestCatalogue {
public:
    // Writes the database to `path` (replacing a file there); false when SQLite fails.
    static bool Create(const QString& path);
    // Runs extra SQL on an existing database (for a test's own table); false on failure.
    static bool Execute(const QString& path, const QString& sql);
};
