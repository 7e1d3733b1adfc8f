#pragma once

#include "Engine/core/Maths.h"

#include <vector>

/// The frame of a plinth's content node, in metres, with y up from the top of the plinth.
namespace zeph::ContentSpace {

/// The side of the square that data spreads over.
inline constexpr float Footprint = 0.85f;
/// Where a height of 0 lies.
inline constexpr float Floor = 0.06f;
/// The rise of a height of 1: in a height field, and among points that move freely.
inline constexpr float FieldHeight = 0.5f;
inline constexpr float VolumeHeight = 0.55f;

/// Fixed bounds of that size about the middle of a chart, which spare recomputing them.
constexpr Bounds BoundsOfSize(float size) {
    return {{0, 0.35f, 0}, Vec3(size)};
}

/// Places a data point whose coordinates lie in 0..1.
constexpr Vec3 Place(Vec3 unit, float height) {
    return {(unit.x - 0.5f) * Footprint, unit.y * height + Floor, (unit.z - 0.5f) * Footprint};
}

/// Places point `i` of a list that holds x, y and z in turn.
template <class List>
Vec3 Place(const List& xyz, int i, float height) {
    return Place({xyz.at(3 * i), xyz.at(3 * i + 1), xyz.at(3 * i + 2)}, height);
}

}  // namespace zeph::ContentSpace
