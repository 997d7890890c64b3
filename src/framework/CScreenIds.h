#pragma once

// The next-screen values of the screen loop. Each is the dialog id of the screen it opens, so a
// screen's kTemplateId and the value that leads to it are one number.
struct CScreenIds {
    static constexpr int kMainMenu = 102;
    static constexpr int kCars = 144;
    static constexpr int kLightCommercial = 156;
    static constexpr int kTrucks = 158;
    static constexpr int kBuses = 160;
    static constexpr int kTractors = 162;
    static constexpr int kScooters = 305;
    static constexpr int kBelts = 164;
    static constexpr int kBeltsByDimension = 165;
    static constexpr int kComponents = 167;
    static constexpr int kKits = 217;
    static constexpr int kMiniKits = 303;
    static constexpr int kKitsWithPump = 304;
};
