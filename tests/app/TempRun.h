/*
 * Sets up two folders under a temporary root, points PRAVELLO_SYSTEM_DIR at one and makes the
 * other current, so relative names such as dati.prv land there. The destructor puts both settings
 * back. They belong to the whole process, so two objects may only be nested, not overlap.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A run of the program inside a temporary catalogue folder, with its own system folder, so a
// test never touches the user's files.
class TempRun {
public:
    TempRun() : m_oldDir(QDir::currentPath()), m_oldSystem(qgetenv("PRAVELLO_SYSTEM_DIR")) {
        QDir(m_root.path()).mkpath("catalogue");
        QDir(m_root.path()).mkpath("system");
        qputenv("PRAVELLO_SYSTEM_DIR", SystemDir().toLocal8Bit());
        QDir::setCurrent(CatalogueDir());
    }
    ~TempRun() {
        // Leaves the temporary folder before m_root, destroyed after this body, removes it.
        QDir::setCurrent(m_oldDir);
        // Null means the variable was not set before.
        if (m_oldSystem.isNull())
            qunsetenv("PRAVELLO_SYSTEM_DIR");
        else
            qputenv("PRAVELLO_SYSTEM_DIR", m_oldSystem);
    }
    QString CatalogueDir() const { return m_root.path() + "/catalogue"; }
    QString SystemDir() const { return m_root.path() + "/system"; }
    QString WorkingCopy() const { return SystemDir() + "/vbnxccop.dll"; }

    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_root;
    QString m_oldDir;
    QByteArray m_oldSystem;
};
