// The shapes that shields, emblems and covers are painted from.
#pragma once

#include <string>

#include "engine/render/painter.h"

namespace bake {

// Outlines of a shield, in a square of 100 units.
enum class Outline { Heater, Roundel, Spanish, Swiss, Pennant, Oval };
constexpr int kOutlineCount = 6;
engine::Shape ShieldOutline(Outline outline);

// anchor, ball, bolt, cross, crown, diamond, disc, star, sun, tower, tree, trophy, waves or wing.
// It reaches `radius` from its centre.
engine::Shape Emblem(const std::string& name, engine::Vec2 centre, float radius);

float Brightness(engine::Color color);
engine::Color Shaded(engine::Color color, float factor);

}  // namespace bake
