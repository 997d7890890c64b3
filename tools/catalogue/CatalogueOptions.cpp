/*
 * Turns the argument list into a folder and a size, or into an error text that the caller must
 * check before using either. Arguments are taken in order and the first problem ends the reading.
 */
#include "CatalogueOptions.h"

CatalogueOptions CatalogueOptions::parse(const QStringList& arguments) {
    CatalogueOptions options;
    for (int i = 0; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--size")) {
            // The following argument is consumed whatever it looks like, so "--size --x" reports
            // --x as an unknown size.
            if (i + 1 >= arguments.size())
                options.error = QStringLiteral("--size needs small, full or double");
            else if (!options.takeSize(arguments[++i]))
                options.error = QStringLiteral("unknown size: ") + arguments[i];
        } else if (argument.startsWith(QStringLiteral("--size="))) {
            // Seven is the length of "--size=", so "--size=full" yields "full".
            if (!options.takeSize(argument.mid(7))) options.error = QStringLiteral("unknown size: ") + argument.mid(7);
        } else if (argument.startsWith(QStringLiteral("-"))) {
            options.error = QStringLiteral("unknown option: ") + argument;
        } else if (options.outDir.isEmpty()) {
            options.outDir = argument;
        } else {
            options.error = QStringLiteral("only one folder may be given");
        }
    }
    // Checked last, so an earlier error is not replaced by this one.
    if (options.error.isEmpty() && options.outDir.isEmpty())
        options.error = QStringLiteral("the folder to fill is missing");
    return options;
}

QString CatalogueOptions::usage() {
    return QStringLiteral("usage: pravello-catalogue OUTDIR [--size small|full|double]");
}

// Matches exact lower-case words; on any other value it returns false and leaves the size as it
// was.
bool CatalogueOptions::takeSize(const QString& value) {
    if (value == QStringLiteral("small"))
        size = CatalogueSize::Small;
    else if (value == QStringLiteral("full"))
        size = CatalogueSize::Full;
    else if (value == QStringLiteral("double"))
        size = CatalogueSize::Double;
    else
        return false;
    return true;
}
