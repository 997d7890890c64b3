/*
 * Runs the tests inside the test home, entered before GoogleTest starts and left after the last
 * test.
 */
#include <gtest/gtest.h>

#include "support/TestHome.h"

int main(int argc, char** argv) {
    TestHome::Enter();
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    TestHome::Leave();
    return result;
}
