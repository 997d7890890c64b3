// The main of every test program that makes widgets.
#include <gtest/gtest.h>

#include <QApplication>

#include "TestHome.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every data-source registration goes to this program's own home, never a person's, even when
    // the program runs outside CTest.
    TestHome::Enter();
    int result = 0;
    {
        QApplication app(argc, argv);
        // The program's artwork reaches the test through a static library; keep it linked in.
        Q_INIT_RESOURCE(pravello_bitmaps);
        testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    TestHome::Leave();
    return result;
}
