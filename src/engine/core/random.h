// Seedable random numbers.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    uint32_t Next();
    // 0 to 1, both included.
    float Value();
    // Both ends included.
    float Range(float from, float to) { return from + (to - from) * Value(); }
    // `to` is never drawn, unless it equals `from`.
    int Range(int from, int to);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    // The list must not be empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    uint64_t state;
};

// For whatever decides a result.
Random& GameRandom();
// For what is only seen or heard, so that the results never depend on what is drawn.
Random& DressingRandom();
void SeedRandom(uint64_t seed);

}  // namespace engine
