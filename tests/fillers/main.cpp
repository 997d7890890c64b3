#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every helper registers its data source in the user's odbc.ini: HOME is a folder of the run.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pravello-fillers-XXXXXX"));
    qputenv("HOME", QFile::encodeName(home.path()));
    unsetenv("ODBCINI");
    QApplication app(argc, argv);
    // The program's artwork reaches the test through a static library; keep it linked in.
    Q_INIT_RESOURCE(pravello_bitmaps);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
