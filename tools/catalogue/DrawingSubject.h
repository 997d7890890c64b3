#pragma once

#include <string>
#include <vector>

// What one generated picture shows: a single part, or a kit laid out with its belts and
// components. The code seeds the small differences between two parts of one kind, so the
// same part always looks the same.
struct DrawingSubject {
    enum class Kind { Tensioner, Idler, AutoTensioner, Damper, WaterPump, TimingBelt, RibbedBelt, RawBelt, Kit };

    struct Item {
        Kind kind = Kind::Idler;
        std::string code;
    };

    Kind kind = Kind::Idler;
    std::string code;
    std::vector<Item> items;  // a kit's contents, belts first
};
