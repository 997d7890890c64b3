#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's artwork reaches the test through a static library; keep it linked in.
    Q_INIT_RESOURCE(pravello_bitmaps);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
