#include <gtest/gtest.h>
#include <QGuiApplication>

// Fonts and layout need the application object; the tests run on the offscreen platform.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
