#pragma once
#include <array>

namespace platform {

// The paragraph properties in force; lengths are in twips (1/1440 inch) as the file gives them.
struct RtfParagraphStyle {
    enum class Alignment { Left, Centre, Right, Justify };
    static constexpr int kMaxTabStops = 16;

    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;  // relative to leftIndent; negative for a hanging first line
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool inTable = false;
    int tabCount = 0;
    std::array<int, kMaxTabStops> tabs{};  // from the left margin, as \tx gives them
};

}  // namespace platform
