// The main of every test program that makes widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every data-source registration goes to this program's own home, never a person's, even when
    // the program runs outside CTest; a developer's ODBCINI would otherwise take precedence.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pravello-test-XXXXXX"));
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("ODBCINI");
    QApplication app(argc, argv);
    // The program's artwork reaches the test through a static library; keep it linked in.
    Q_INIT_RESOURCE(pravello_bitmaps);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
