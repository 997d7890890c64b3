/*
 * Gives the process a temporary home and system folder through environment variables, then fills
 * the system folder by running the program's own copy step from inside the catalogue folder. The
 * object must exist before any code that reads those variables, and it must outlive every use of
 * the working copy, because its temporary folder is removed with it.
 */
#include "BenchRun.h"

#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/CPravelloApp.h"
#include "platform/testing/RecordingMessageBoxes.h"

BenchRun::BenchRun()
    : m_home(QDir::tempPath() + QStringLiteral("/pravello-bench-XXXXXX")),
      m_system(m_home.filePath(QStringLiteral("system"))) {
    // Private whatever the umask, as the program makes it: one that others may write to is refused.
    QDir().mkpath(m_system);
    QFile::setPermissions(m_system, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("PRAVELLO_SYSTEM_DIR", QFile::encodeName(m_system));
    // A developer's own ODBCINI would otherwise take precedence over HOME.
    qunsetenv("ODBCINI");
}

QString BenchRun::CatalogueFolder() { return qEnvironmentVariable("PRAVELLO_BENCH_CATALOGUE"); }

double BenchRun::PeakMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // The kernel gives the figure in kB, so "VmHWM: 20480 kB" becomes 20.0.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return -1;
}

// CartFile(1) gives "1$6PK1000$8010000000000$1$": the line count, then three fields for each line.
// Codes repeat after 9,000 lines and quantities run from 1 to 9, while the barcode grows with
// every line.
QByteArray BenchRun::CartFile(int lines) {
    QByteArray text = QByteArray::number(lines) + '$';
    for (int i = 0; i < lines; ++i)
        text += "6PK" + QByteArray::number(1000 + i % 9000) + "$80" + QByteArray::number(10000000000LL + i) + '$' +
                QByteArray::number(i % 9 + 1) + '$';
    return text;
}

QString BenchRun::WorkingCopy() const { return m_system + QStringLiteral("/vbnxccop.dll"); }

bool BenchRun::MakeWorkingCopy() const {
    const QString folder = CatalogueFolder();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "PRAVELLO_BENCH_CATALOGUE must name a catalogue folder\n");
        return false;
    }
    // The copy step runs in the catalogue folder, so the caller's folder is kept and restored
    // whether or not the copy worked.
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(folder)) {
        std::fprintf(stderr, "cannot enter %s\n", qPrintable(folder));
        return false;
    }
    // The start-up's message would wait for a person; it goes to stderr instead.
    const platform::RecordingMessageBoxes boxes;
    const bool copied = CPravelloApp::CopyDatabase();
    for (const QString& text : boxes.Texts()) std::fprintf(stderr, "%s\n", qPrintable(text));
    QDir::setCurrent(previous);
    return copied;
}
