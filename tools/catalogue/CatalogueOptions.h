#pragma once

#include "CatalogueSize.h"

#include <QString>
#include <QStringList>

// The command line: OUTDIR [--size small|full|double].
class CatalogueOptions {
public:
    QString outDir;
    CatalogueSize size = CatalogueSize::Small;
    QString error;  // empty when the arguments were understood

    // The arguments after the program name.
    static CatalogueOptions parse(const QStringList& arguments);
    static QString usage();

private:
    bool takeSize(const QString& value);
};
