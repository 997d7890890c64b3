#pragma once
#include <cstdio>

#include "platform/testing/RecordingMessageBoxes.h"

// Tells what a box would have shown on the error output, where a death test can read it: the
// box of a run that ends the process is never seen by the test itself.
class PrintingMessageBoxes : public platform::RecordingMessageBoxes {
public:
    void Inform(const QString& text, const QString& caption) override {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(caption), qPrintable(text));
        std::fflush(stderr);
    }
};
