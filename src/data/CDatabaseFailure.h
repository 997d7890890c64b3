#pragma once
#include <QString>

// What failed in a database operation. The data layer shows nothing: the layer that owns the
// screen turns this into the message in the interface language.
struct CDatabaseFailure {
    enum class Kind {
        None,
        // The working copy is not there; nothing was registered or opened.
        MissingWorkingCopy,
        // The driver manager refused the data source: a driver that is not installed, a text that
        // would break the file's lines.
        DataSource,
        // The program's own odbc.ini (strFile) could not be written; strReason is the system's error.
        DataSourceFile,
        // The driver refused the connection.
        Connection,
        // The driver refused the statement.
        Statement,
    };

    Kind kind = Kind::None;
    // What the driver manager or the system said; may be empty.
    QString strReason;
    QString strFile;

    bool Failed() const { return kind != Kind::None; }
};
