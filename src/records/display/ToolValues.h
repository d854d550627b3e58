// The small values that travel between the tools, the display and conference peers.
#pragma once

#include <QString>

#include <array>

/// A window and level.
struct WLVO {
    double windowWidth = 0;
    double windowCenter = 0;

    static WLVO fromVector(const std::array<double, 2>& values) { return {values[0], values[1]}; }
    bool operator==(const WLVO&) const = default;
};

/// Each factor is 1, or -1 for flipped.
struct Flip {
    int xFlip = 1;
    int yFlip = 1;

    bool operator==(const Flip&) const = default;
};

/// Asks for a tool to be on or off.
struct CATCData {
    QString name;
    bool activity = false;
};

/// Asks for a rotation to, or by, `value` degrees.
struct TransformData {
    double value = 0;
    bool absolute = false;
};

/// A colour matrix that treats red, green and blue alike and leaves alpha alone: each channel
/// becomes scale × value + offset, held between 0 and 255.
struct ColorMatrix {
    double scale = 1;
    double offset = 0;

    bool operator==(const ColorMatrix&) const = default;
};
