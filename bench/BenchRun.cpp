#include "BenchRun.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

const int kHeaderBytes = 10;
const qint64 kPieceBytes = 1 << 20;

}  // namespace

BenchRun::BenchRun()
    : m_home(QDir::tempPath() + QStringLiteral("/pravello-bench-XXXXXX")),
      m_system(m_home.filePath(QStringLiteral("system"))) {
    QDir().mkpath(m_system);
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("PRAVELLO_SYSTEM_DIR", QFile::encodeName(m_system));
    // A developer's own ODBCINI would otherwise take precedence over HOME.
    qunsetenv("ODBCINI");
}

QString BenchRun::CatalogueFolder() { return qEnvironmentVariable("PRAVELLO_BENCH_CATALOGUE"); }

QString BenchRun::WorkingCopy() const { return m_system + QStringLiteral("/vbnxccop.dll"); }

bool BenchRun::MakeWorkingCopy() const {
    const QString folder = CatalogueFolder();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "PRAVELLO_BENCH_CATALOGUE must name a full catalogue folder\n");
        return false;
    }
    const QString data = folder + QStringLiteral("/dati.prv");
    if (!CopyWithoutHeader(data, WorkingCopy())) {
        std::fprintf(stderr, "cannot make the working copy of %s\n", qPrintable(data));
        return false;
    }
    return true;
}

bool BenchRun::CopyWithoutHeader(const QString& source, const QString& target) {
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || in.size() < kHeaderBytes || !out.open(QIODevice::WriteOnly)) return false;
    in.seek(kHeaderBytes);
    while (!in.atEnd()) {
        const QByteArray piece = in.read(kPieceBytes);
        if (piece.isEmpty() || out.write(piece) != piece.size()) return false;
    }
    return true;
}
