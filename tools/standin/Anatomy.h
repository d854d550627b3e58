// The phantom's organs: ellipsoids of one tissue each, painted over one another in order.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace standin {

enum class Tissue : std::uint8_t {
    Air,
    Skin,
    Fat,
    Muscle,
    Lung,
    LungVessel,
    Blood,
    Liver,
    Spleen,
    Kidney,
    Bowel,
    Fluid,
    Cord,
    Disc,
    Marrow,
    Bone,
};

struct Vector {
    double x = 0, y = 0, z = 0;

    friend Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector operator*(Vector a, double k) { return {a.x * k, a.y * k, a.z * k}; }
    friend double dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

struct Organ {
    Tissue tissue;
    Vector center;
    std::array<Vector, 3> toUnit; // maps an offset from the centre into the unit sphere
    double reach;                 // no part is farther from the centre
    double bottom = -1e4;         // the organ is cut off outside these two heights
    double top = 1e4;
};

const std::vector<Organ>& anatomy();

} // namespace standin
