// The match code's random numbers. They come from the generator that decides results.
#pragma once

#include "engine/core/random.h"
#include "foundations/fwd.h"

namespace game {

struct MyRandom {
    MyRandom() = delete;

    // `b` is never drawn.
    static int Range(int a, int b) { return GameRandom().Range(a, b); }
    // Both ends included.
    static float Range(float a, float b) { return GameRandom().Range(a, b); }

    static Vec2 insideUnitCircle() { return GameRandom().InsideUnitCircle(); }
    static Vec3 insideUnitSphere() { return GameRandom().InsideUnitSphere(); }
    static Vec3 onUnitSphere() {
        Vec3 point;
        while (IsZero(point)) point = insideUnitSphere();
        return Normalized(point);
    }
};

}  // namespace game
