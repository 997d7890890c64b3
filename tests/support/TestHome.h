#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>

// The temporary HOME of this test program, set before any ODBC call so that the user's own ODBC
// files are never touched.
class TestHome {
public:
    // Makes the folder and points HOME (and with it the user odbc.ini) and the program's system
    // folder (and with it the program's own odbc.ini) into it.
    static void Enter();
    // Removes the folder.
    static void Leave();

    static QString Path();
    // The odbc.ini that the registration must write: the program's own.
    static QString OdbcIni();
    // The user's own odbc.ini under HOME, which the program must never write.
    static QString UserOdbcIni();
    // The odbc.ini of the account running the tests, from the password database.
    static QString AccountOdbcIni();
    // The keys of one section of the program's odbc.ini (names as written, values trimmed); empty
    // when the file or the section is missing.
    static QMap<QString, QString> OdbcIniSection(const QString& section);
    // The whole odbc.ini of the program; empty when it is missing.
    static QByteArray OdbcIniText();
    // A fresh empty folder under HOME for one test.
    static QString NewFolder(const QString& name);
};
