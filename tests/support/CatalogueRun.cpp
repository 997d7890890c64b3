/*
 * Puts a test into a temporary root with a system folder and, except for SampleInPlace, a
 * catalogue folder. The current folder and PRAVELLO_SYSTEM_DIR belong to the whole process, so the
 * constructor saves both and the destructor restores them. The program's own CopyDatabase makes
 * the working copy, which is why both are set before it is called.
 */
#include "CatalogueRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "TestFiles.h"
#include "framework/CAppContext.h"

// The old folder and variable are saved in the initialisers, before the body changes them. If the
// sample cannot be copied, m_bReady is false and no working copy is tried.
CatalogueRun::CatalogueRun(Start start)
    : m_catalogueDir(start == Start::SampleInPlace ? SampleCatalogue() : m_root.filePath(QStringLiteral("catalogue"))),
      m_oldDir(QDir::currentPath()),
      m_oldSystemDir(qgetenv("PRAVELLO_SYSTEM_DIR")) {
    QDir().mkpath(CatalogueDir());
    QDir().mkpath(SystemDir());
    qputenv("PRAVELLO_SYSTEM_DIR", QFile::encodeName(SystemDir()));
    if (start == Start::SampleCatalogue) m_bReady = CopySample();
    QDir::setCurrent(CatalogueDir());
    if (start != Start::EmptyFolder) {
        m_bReady = m_bReady && MakeWorkingCopy();
        EXPECT_TRUE(m_bReady) << "the sample catalogue could not be prepared from " << SampleCatalogue().toStdString();
    }
}

CatalogueRun::~CatalogueRun() {
    // Comes before m_root deletes the temporary folder, so the process is no longer inside it.
    QDir::setCurrent(m_oldDir);
    // A null array means the variable was not set before, so it is removed instead of being set to
    // an empty value.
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
    // QFile::copy does not overwrite, so an existing file has to go first.
    QFile::remove(data);
    return QFile::copy(QDir(SampleCatalogue()).filePath(QStringLiteral("dati.prv")), data) && MakeWorkingCopy();
}

QString CatalogueRun::SampleCatalogue() { return qEnvironmentVariable("PRAVELLO_TEST_CATALOGUE"); }

// Keeps the layout below the sample folder: img/a.png there becomes img/a.png in the catalogue.
// The first file that fails to copy ends it with false, leaving the earlier ones in place.
bool CatalogueRun::CopySample() const {
    const QString sample = SampleCatalogue();
    if (sample.isEmpty() || !QFileInfo(sample + QStringLiteral("/dati.prv")).isFile()) return false;
    QDirIterator files(sample, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(CatalogueDir()).filePath(QDir(sample).relativeFilePath(source));
        // QFile::copy does not create folders, so the target's folder is made first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target)) return false;
    }
    return true;
}
