#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A run of the program in a temporary folder of its own, so that a test touches neither the
// user's files nor those of a test beside it: the catalogue folder, which is the current folder
// while the run lives, and the system folder beside it, where the working copy of the database
// goes. The previous current folder and system folder come back at its end.
class CatalogueRun {
public:
    enum class Start {
        // The catalogue folder starts empty, as for a test of the start-up itself.
        EmptyFolder,
        // A copy of the generated sample catalogue, with the working copy made by the program's
        // own start-up code.
        SampleCatalogue,
        // The generated sample catalogue itself as the current folder, for tests that only read
        // it; the working copy is made as for a copy.
        SampleInPlace,
    };

    explicit CatalogueRun(Start start = Start::SampleCatalogue);
    ~CatalogueRun();
    CatalogueRun(const CatalogueRun&) = delete;
    CatalogueRun& operator=(const CatalogueRun&) = delete;

    // Whether the sample was copied and its working copy made (always for an empty folder).
    bool IsReady() const { return m_bReady; }
    QString CatalogueDir() const;
    QString SystemDir() const;
    QString WorkingCopy() const;
    // A file of the catalogue folder (the current folder).
    QString Path(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;
    bool Exists(const QString& name) const;

    // Makes the working copy from the current folder's "dati.prv", as every run of the program starts.
    static bool MakeWorkingCopy();
    // Puts the sample's "dati.prv" alone into the catalogue folder and makes its working copy.
    bool UseSampleDatabase() const;
    // The folder of the sample catalogue generated for this test run.
    static QString SampleCatalogue();

private:
    bool CopySample() const;

    QTemporaryDir m_root;
    QString m_catalogueDir;
    QString m_oldDir;
    QByteArray m_oldSystemDir;
    bool m_bReady = true;
};
