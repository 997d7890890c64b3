/*
 * Gives a test its own system folder and, unless it reads the sample in place, its own catalogue
 * folder. The constructor fills that folder, points PRAVELLO_SYSTEM_DIR and the current folder at
 * the run, then makes the working copy. Both settings belong to the whole process, so runs that
 * overlap must end in reverse order. The destructor checks the sample's linked folders against the
 * list taken at the start and puts both settings back.
 */
#include "CatalogueRun.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "TestFiles.h"
#include "framework/CAppContext.h"

namespace {

// Only files are visited, so an empty subfolder is not recreated. A file "en/a.htm" below `from`
// lands at "en/a.htm" below `to`.
bool CopyTree(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    if (!QDir().mkpath(to)) return false;
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target)) return false;
    }
    return true;
}

}  // namespace

// m_root must stay declared before m_catalogueDir, whose path comes from it. The old folder and
// variable are read here, before the body changes them.
CatalogueRun::CatalogueRun(Start start)
    : m_catalogueDir(start == Start::SampleInPlace ? SampleCatalogue() : m_root.filePath(QStringLiteral("catalogue"))),
      m_oldDir(QDir::currentPath()),
      m_oldSystemDir(qgetenv("PRAVELLO_SYSTEM_DIR")) {
    QDir().mkpath(CatalogueDir());
    // Private whatever the umask, as the program makes it: one that others may write to is refused.
    QDir().mkpath(SystemDir());
    QFile::setPermissions(SystemDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PRAVELLO_SYSTEM_DIR", QFile::encodeName(SystemDir()));
    if (start == Start::SampleCatalogue) {
        m_bReady = CopySample();
        m_sharedFiles = SharedFiles();
    }
    // MakeWorkingCopy starts from the current folder, so this has to come first.
    QDir::setCurrent(CatalogueDir());
    if (start != Start::EmptyFolder) {
        m_bReady = m_bReady && MakeWorkingCopy();
        EXPECT_TRUE(m_bReady) << "the sample catalogue could not be prepared from " << SampleCatalogue().toStdString();
    }
}

CatalogueRun::~CatalogueRun() {
    // The list stays empty for the starts that link nothing, which skips the check.
    if (!m_sharedFiles.isEmpty()) {
        EXPECT_TRUE(SharedFiles() == m_sharedFiles)
            << "a test changed the sample's pictures or help through its links; it needs OwnFolder";
    }
    // Leaves the temporary folder before m_root, destroyed after this body, deletes it.
    QDir::setCurrent(m_oldDir);
    // Null means the variable was not set before, so it is removed instead of being left behind
    // empty.
    if (m_oldSystemDir.isNull())
        qunsetenv("PRAVELLO_SYSTEM_DIR");
    else
        qputenv("PRAVELLO_SYSTEM_DIR", m_oldSystemDir);
}

QString CatalogueRun::CatalogueDir() const { return m_catalogueDir; }

QString CatalogueRun::SystemDir() const { return m_root.filePath(QStringLiteral("system")); }

// Spelled out rather than asked of the program, so a test sees where the program really writes it.
QString CatalogueRun::WorkingCopy() const { return SystemDir() + QStringLiteral("/vbnxccop.dll"); }

QString CatalogueRun::Path(const QString& name) const { return QDir(CatalogueDir()).filePath(name); }

void CatalogueRun::WriteFile(const QString& name, const QByteArray& bytes) const {
    TestFiles::Write(Path(name), bytes);
}

QByteArray CatalogueRun::ReadFile(const QString& name) const { return TestFiles::Read(Path(name)); }

bool CatalogueRun::Exists(const QString& name) const { return QFileInfo::exists(Path(name)); }

bool CatalogueRun::MakeWorkingCopy() { return CAppContext::CopyDatabase(); }

bool CatalogueRun::UseSampleDatabase() const {
    const QString data = Path(QStringLiteral("dati.prv"));
    // QFile::copy does not overwrite, so a data file already there has to go first.
    QFile::remove(data);
    return QFile::copy(QDir(SampleCatalogue()).filePath(QStringLiteral("dati.prv")), data) && MakeWorkingCopy();
}

QString CatalogueRun::SampleCatalogue() { return qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE"); }

// Removing the link leaves the sample's folder itself untouched. A failed ASSERT_TRUE returns from
// this function only; the calling test goes on.
void CatalogueRun::OwnFolder(const QString& name) const {
    const QString link = Path(name);
    ASSERT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString() << " is no shared folder";
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(CopyTree(QDir(SampleCatalogue()).filePath(name), link)) << link.toStdString();
}

// The files are copied, since tests change them; the folders only hold what tests read.
bool CatalogueRun::CopySample() const {
    const QString sample = SampleCatalogue();
    // With an empty sample path the second test would look for "/dati.prv" in the root folder.
    if (sample.isEmpty() || !QFileInfo(sample + QStringLiteral("/dati.prv")).isFile()) return false;
    const QFileInfoList entries = QDir(sample).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                                             QDir::NoDotAndDotDot);
    return std::ranges::all_of(entries, [this](const QFileInfo& entry) {
        const QString target = Path(entry.fileName());
        return entry.isDir() ? QFile::link(entry.absoluteFilePath(), target)
                             : QFile::copy(entry.absoluteFilePath(), target);
    });
}

QStringList CatalogueRun::SharedFiles() {
    const QDir sample(SampleCatalogue());
    QStringList files;
    QDirIterator entries(sample.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = sample.relativeFilePath(entries.next());
        // Plain files at the top are copied for a run, not linked, so "dati.prv" is left out while
        // "Help" and "Help/a.htm" are listed.
        if (!path.contains(QLatin1Char('/')) && !entries.fileInfo().isDir()) continue;
        const QFileInfo& info = entries.fileInfo();
        files << QStringLiteral("%1 %2 %3").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and the destructor compares the lists entry by entry.
    files.sort();
    return files;
}
