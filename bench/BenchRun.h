#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A benchmark's run in folders of its own: a temporary HOME, so that the data source it registers
// never reaches the user's ODBC files, and in it the system folder that holds the working copy of
// the catalogue's database.
class BenchRun {
public:
    // Points HOME and the system folder at the new folders for the rest of the program.
    BenchRun();
    BenchRun(const BenchRun&) = delete;
    BenchRun& operator=(const BenchRun&) = delete;

    // The full catalogue's folder from PRAVELLO_BENCH_CATALOGUE; empty when it is not set.
    static QString CatalogueFolder();
    // The peak resident memory of this process so far (VmHWM), in MB; -1 when it cannot be read.
    static double PeakMb();
    // A cart file of lines of the shape a person keys in: a belt code, a 13-digit barcode, a quantity.
    static QByteArray CartFile(int lines);
    // Where the program keeps the working copy of the database.
    QString WorkingCopy() const;
    // Makes the working copy of the catalogue's database as the program's start-up does, in the
    // catalogue folder; says on stderr why when it cannot.
    bool MakeWorkingCopy() const;

private:
    QTemporaryDir m_home;
    QString m_system;
};
