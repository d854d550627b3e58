/*
 * Builds the phantom's body as one flat list of ellipsoids, placed by hand-set coordinates in
 * which x runs from side to side, y from front to back and z upwards. Each stage of Body appends
 * to the same list through blob and spindle. Later entries are painted over earlier ones, so large
 * masses come first, then what lies inside them. The scattered parts draw from one generator with
 * a fixed seed, so reordering stages or draws changes their shape as well as what covers what. The
 * list is built once and then shared.
 */
#include "Anatomy.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace standin {
namespace {

using enum Tissue;
// Factors for x, with which paired organs are built once and mirrored.
constexpr double SIDES[] = {-1, 1};

double length(Vector v)
{
    return std::sqrt(dot(v, v));
}
// The vector must not be zero: the division would make every component NaN.
Vector unit(Vector v)
{
    return v * (1 / length(v));
}
Vector cross(Vector a, Vector b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The spine bends backwards in the chest and forwards in the loins.
double spineDepth(double z)
{
    // Gives the spine's y at height z: 50 at z = -30, about 59 near z = 88 and about 41 near z =
    // -148. A larger y lies farther back.
    return 50 + 9 * std::sin((z + 30) / 75);
}

class Body {
public:
    // The order is the painting order. The lungs, for instance, must follow the trunk, whose
    // muscle would otherwise fill them, and the mediastinum must follow the lungs to take its
    // place between them.
    Body()
    {
        trunk();
        abdomen();
        lungs();
        upperAbdomen();
        mediastinum();
        ribs();
        spine();
    }

    std::vector<Organ> organs;

private:
    // An ellipsoid along the axes, cut flat at bottom and top. Dividing by the radii puts its
    // surface at length 1: with radii 65, 77 and 152, an offset of 65 along x maps to 1. No radius
    // may be zero. The centre may lie outside the two cuts.
    void blob(Tissue tissue, Vector center, Vector radii, double bottom = -1e4, double top = 1e4)
    {
        organs.push_back({tissue,
                          center,
                          {{{1 / radii.x, 0, 0}, {0, 1 / radii.y, 0}, {0, 0, 1 / radii.z}}},
                          std::max({radii.x, radii.y, radii.z}),
                          bottom,
                          top});
    }

    // Overshoots both ends, so that a chain of spindles reads as one tube.
    void spindle(Tissue tissue, Vector from, Vector to, double radius, double overshoot = 1.5)
    {
        const Vector along = unit(to - from);
        // The fixed vector is tilted so that a vertical spindle still has a usable cross product;
        // only a spindle parallel to it would give zero.
        const Vector across = unit(cross(along, {0.1, 0.2, 1}));
        // The ellipsoid would shrink to a point at both ends without the overshoot. At 1.5 a
        // spindle of length 40 gets a half-length of 30, and at its ends, 20 from the middle, it
        // keeps about 75% of its radius. The lower limit makes a short piece a ball and not a
        // disc.
        const double half = std::max(length(to - from) / 2 * overshoot, radius);
        organs.push_back(
            {tissue,
             (from + to) * 0.5,
             {along * (1 / half), across * (1 / radius), cross(along, across) * (1 / radius)},
             half});
    }

    // Steps through 1000 even values and never reaches the upper end: random(8, 12) yields 8,
    // 8.004 and so on up to 11.996.
    double random(double from, double to) { return from + (to - from) * (_dice() % 1000) / 1000; }

    // Draws one branch, then three thinner and shorter ones from its end, until forks is used up.
    // With forks = 4 that makes 1 + 3 + 9 + 27 + 81 = 121 spindles, so one more fork roughly
    // triples the count.
    void tree(Tissue tissue, Vector from, Vector heading, double reach, double radius, int forks)
    {
        const Vector to = from + unit(heading) * reach;
        spindle(tissue, from, to, radius, 1.2);
        for (int i = 0; forks > 0 && i < 3; ++i) {
            // Braces evaluate the three draws from left to right; as function arguments their
            // order would be open and the phantom could differ between compilers.
            const Vector turn{random(-0.7, 0.7), random(-0.8, 0.8), random(-0.8, 0.8)};
            tree(tissue, to, unit(heading) + turn, reach * 0.68, radius * 0.66, forks - 1);
        }
    }

    void trunk()
    {
        // All parts of one tissue are painted before the next, so the overlapping shapes merge:
        // fat covers the skin that lies inside the outline, and muscle does the same to the fat.
        for (auto [tissue, inset] : {std::pair{Skin, 0.0}, {Fat, 2.0}, {Muscle, 13.0}}) {
            const Vector in{inset, inset, inset};
            // Two half ellipsoids share the centre and meet at z = 40: a long one below it and a
            // short one above, which closes the shoulders.
            blob(tissue, {0, 0, 40}, Vector{163, 113, 520} - in, -1e4, 40);
            blob(tissue, {0, 0, 40}, Vector{163, 113, 150} - in, 40);
            blob(tissue, {0, -2, -260}, Vector{152, 103, 210} - in);
            blob(tissue, {0, 25, 200}, Vector{60, 60, 400} - in * 0.6, 120);
            for (double side : SIDES) {
                blob(tissue, {side * 62, 22, 60}, Vector{102, 87, 118} - in);
                blob(tissue, {side * 90, 25, 135}, Vector{100, 58, 45} - in * 0.7);
            }
        }
    }

    void abdomen()
    {
        blob(Fat, {0, -10, -130}, {126, 76, 230}, -1e4, 10);
        for (double side : SIDES) {
            blob(Muscle, {side * 35, 46, -215}, {16, 18, 120});
            blob(Muscle, {side * 32, 72, -130}, {30, 20, 190});
        }
        for (int i = 0; i < 110; ++i) {
            const Vector at{random(-85, 85), random(-56, -12), random(-270, -115)};
            const Vector to = at + Vector{random(-22, 22), random(-8, 8), random(-22, 22)};
            spindle(Bowel, at, to, random(8, 12));
            // The filling is thinner and shorter than the wall just painted, so it stays inside.
            // Every sixth loop, beginning with the first, holds air and the others fluid.
            spindle(i % 6 ? Fluid : Air, at, to, 5, 0.9);
        }
    }

    void lungs()
    {
        for (double side : SIDES) {
            blob(Lung, {side * 66, 4, 5}, {65, 77, 152}, -32);
            blob(Lung, {side * 62, 34, 15}, {53, 52, 125}, -42);
            blob(Lung, {side * 44, -32, 30}, {44, 50, 95}, -20);
        }
        // The vessels wait until both lungs are painted, since the second lung would cover
        // branches that cross the middle.
        for (double side : SIDES) {
            const Vector hilum{side * 36, 8, 52};
            for (Vector heading : {Vector{0.3, 0, 1},
                                   {1, 0.1, 0.3},
                                   {0.7, -0.8, 0},
                                   {0.6, 0.9, 0.1},
                                   {0.8, 0.1, -0.8},
                                   {0.5, 0.6, -1},
                                   {0.5, -0.5, 0.7}}) {
                // The heading is a copy, so mirroring it leaves the list intact for the other
                // side.
                heading.x *= side;
                tree(LungVessel, hilum, heading, 31, 4, 4);
            }
        }
        blob(Muscle, {-92, 30, 78}, {5, 5, 5}); // a nodule for the reports to speak of
    }

    void upperAbdomen()
    {
        blob(Fat, {62, 8, -58}, {68, 72, 56});
        blob(Fat, {-60, 8, -56}, {72, 76, 64});
        blob(Liver, {-62, 2, -52}, {68, 71, 61});
        blob(Liver, {-92, 0, -84}, {34, 54, 68});
        blob(Liver, {-4, -42, -42}, {66, 34, 33});
        for (Vector heading : {Vector{-1, 0.5, 0}, {-1, -0.5, 0.2}, {0.4, -1, 0.3}})
            tree(Blood, {-40, -2, -56}, heading, 26, 4.5, 2);
        blob(Fluid, {-56, -42, -102}, {13, 17, 25});
        blob(Spleen, {94, 36, -52}, {29, 36, 46});
        blob(Bowel, {58, -18, -52}, {36, 33, 44});
        blob(Fluid, {58, -18, -52}, {31, 28, 39});
        blob(Air, {58, -32, -40}, {22, 13, 20});
        spindle(Bowel, {-14, -12, -112}, {62, 10, -92}, 12, 1.1);
        for (double side : SIDES) {
            // The kidney on the liver's side, at negative x, sits lower: z is -148 there and -132
            // on the other side.
            const double z = -140 + side * 8;
            spindle(Kidney, {side * 58, 42, z + 52}, {side * 76, 30, z - 52}, 25, 1.02);
            blob(Fat, {side * 57, 30, z}, {16, 10, 24});
            spindle(Blood, {side * 8, 16, z + 6}, {side * 60, 30, z}, 4, 1.1);
        }
    }

    void mediastinum()
    {
        blob(Fat, {2, -8, 90}, {25, 52, 110}, -10);
        blob(Fat, {2, 40, 60}, {24, 34, 200}, -50, 160);
        spindle(Fat, {-34, -14, 40}, {78, -42, -12}, 50, 1.06);
        spindle(Muscle, {-30, -14, 38}, {75, -42, -11}, 46, 1.04);
        spindle(Blood, {22, -14, 22}, {64, -38, -4}, 19, 1.25);
        spindle(Blood, {-6, -42, 18}, {44, -62, 0}, 15, 1.2);
        blob(Blood, {-25, -22, 16}, {20, 23, 30});
        blob(Blood, {6, 6, 38}, {28, 15, 19});
        blob(Blood, {-6, -26, 70}, {15, 15, 60}, 30, 104);
        blob(Blood, {-29, -14, 80}, {9, 9, 70});
        spindle(Blood, {-6, -26, 102}, {22, 30, 102}, 14, 1.3);
        spindle(Blood, {22, -36, 58}, {26, 2, 68}, 12);
        spindle(Blood, {-38, 4, 58}, {40, 6, 64}, 9, 1.1);
        // A long z radius cut at both heights gives nearly a tube: its radius of 12 shrinks only
        // to about 10.6 at z = -70. The spindle two lines down bridges the sideways step to the
        // next tube.
        blob(Blood, {22, 29, 30}, {12, 12, 210}, -70, 104);
        blob(Blood, {11, 14, -130}, {10, 10, 400}, -1e4, -70);
        spindle(Blood, {22, 29, -40}, {11, 14, -95}, 11);
        blob(Blood, {-22, 12, -130}, {12, 9, 190}, -1e4, 0);
        blob(Air, {-3, 8, 150}, {9, 8, 400}, 84);
        for (double side : SIDES)
            spindle(Air, {-3, 8, 90}, {side * 36, 16, 56}, 6, 1.2);
    }

    void ribs()
    {
        constexpr int PIECES = 22;
        for (int rib = 0; rib < 11; ++rib) {
            const double z = 165 - rib * 23.5;
            // Narrows the cage towards the top: 1 up to z = 30 and about 0.52 for the first rib at
            // z = 165. The quotient stays below 1, so the root is real.
            const double fullness = std::sqrt(1 - std::pow(std::max(0.0, z - 30) / 158, 2));
            const double sweep = std::numbers::pi * (rib < 8 ? 0.8 : 1.7 - rib * 0.12);
            for (double side : SIDES) {
                // A point on the rib, from the back at piece 0 round to the front, sinking as it
                // goes. The angle ends at 2.63 or less, short of pi, so the sine stays positive; a
                // negative one would make pow return NaN.
                const auto at = [&](int piece) {
                    const double a = 0.12 + sweep * piece / PIECES;
                    const double round = std::pow(std::sin(a), 0.85);
                    const double inwards = 20 * std::exp(-a * a * 14);
                    return Vector{side * 139 * fullness * round,
                                  (35 + 56 * fullness) * std::cos(a) + 12 - 12 * fullness - inwards,
                                  z - 9 * a * a};
                };
                // The whole bone comes before the marrow. Piece by piece, the overshoot of the
                // next bone would cover the marrow already laid.
                for (auto [tissue, radius] : {std::pair{Bone, 5.2}, {Marrow, 3.0}})
                    for (int piece = 0; piece < PIECES; ++piece)
                        spindle(tissue, at(piece), at(piece + 1), radius, 2.4);
            }
        }
        for (auto [tissue, inset] : {std::pair{Bone, 0.0}, {Marrow, 2.2}}) {
            const Vector in{inset, inset, inset};
            blob(tissue, {0, -88, 45}, Vector{16, 6.5, 62} - in);
            for (double side : SIDES) {
                spindle(tissue, {side * 18, -42, 135}, {side * 135, 8, 160}, 7 - inset, 1.15);
                blob(tissue, {side * 152, 25, 135}, Vector{21, 21, 21} - in);
            }
        }
    }

    void spine()
    {
        // Builds one vertebra per turn, downwards, each 0.85 taller than the last. z drops by the
        // old height before it grows: the first spans 240 to 222, the second 222 to 203.15.
        for (double z = 240, height = 18; z > -290; z -= height, height += 0.85) {
            const double y = spineDepth(z - height / 2);
            const double size = 6 + height * 0.48;
            const double low = z - height, high = z - height * 0.22, middle = (low + high) / 2;
            const Vector body{size, size * 0.8, 80};
            blob(Disc, {0, y - 6, z}, body, high, z);
            blob(Bone, {0, y - 6, middle}, body, low, high);
            blob(Marrow, {0, y - 6, middle}, body - Vector{1.8, 1.8, 0}, low + 1.2, high - 1.2);
            const double canal = y + size * 0.8 + 2;
            blob(Bone, {0, canal, middle}, {14, 12, height * 0.36});
            spindle(Bone, {0, canal + 8, middle}, {0, canal + 27, middle - 9}, 4.5, 1.1);
            for (double side : SIDES)
                spindle(Bone, {side * 10, canal, middle}, {side * 31, canal + 8, middle}, 4, 1.1);
            // Hollows the canal out of the bone ring. It runs from low up to z, past the disc too,
            // so the pieces join without a gap.
            blob(Fluid, {0, canal, middle}, {8.5, 7.5, 400}, low, z);
            // The cord ends at z = -150. Below that the bottom lies above the top, so nothing of
            // it is left.
            blob(Cord, {0, canal, middle}, {4.5, 3.6, 400}, std::max(low, -150.0), z);
        }
    }

    // The standard fixes this engine's sequence, so the seed gives the same body everywhere.
    // Members are initialised before the constructor's body runs, so the stages can draw from it.
    std::minstd_rand _dice{7};
};

} // namespace

// Built on the first call, which is thread-safe for a local static. The reference stays valid
// until the program exits.
const std::vector<Organ>& anatomy()
{
    static const Body body;
    return body.organs;
}

} // namespace standin
