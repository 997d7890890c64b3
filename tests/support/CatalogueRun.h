#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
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
        // The generated sample catalogue, with the working copy made by the program's own start-up
        // code: its files (data file, layout, language files) copied, its folders of pictures and
        // help linked, shared with every other run (OwnFolder gives a test its own copy).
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
    // Replaces the link to one of the sample's folders ("Help", "Immagini Kit") by a copy of its
    // own, for a test that changes, damages or removes what the folder holds.
    void OwnFolder(const QString& name) const;

private:
    bool CopySample() const;
    // Every file under the sample's shared folders with its size and time, to catch a test that
    // changed them through a link.
    static QStringList SharedFiles();

    QTemporaryDir m_root;
    QString m_catalogueDir;
    QString m_oldDir;
    QByteArray m_oldSystemDir;
    QStringList m_sharedFiles;
    bool m_bReady = true;
};
