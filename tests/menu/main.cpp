#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The screens register their data source in the user's odbc.ini: a home of the test's own.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pravello-menu-XXXXXX"));
    setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    unsetenv("ODBCINI");
    QApplication app(argc, argv);
    // The program's artwork reaches the test through a static library; keep it linked in.
    Q_INIT_RESOURCE(pravello_bitmaps);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
