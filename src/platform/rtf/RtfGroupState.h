#pragma once
#include "platform/rtf/RtfCharStyle.h"
#include "platform/rtf/RtfParagraphStyle.h"

namespace platform {

// What a group saves on entry and gives back on exit.
struct RtfGroupState {
    // Where the text of the group goes.
    enum class Destination { Document, Skip, FontTable, ColourTable };

    RtfCharStyle chars;
    RtfParagraphStyle paragraph;
    int unicodeFallback = 1;  // \ucN: characters that stand in for each \uN
    Destination destination = Destination::Document;
};

}  // namespace platform
