/*
 * Draws repeatable numbers from two separate generators, one for results and one for dressing.
 * Every draw goes through Next, which advances the state, so adding, dropping or reordering draws
 * changes all that follow from that generator.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

Random gameRandom;
Random dressingRandom;

}  // namespace

// SplitMix64: neighbouring seeds give unrelated sequences.
uint32_t Random::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float Random::Value() {
    constexpr uint32_t kLargest = (1 << 24) - 1;  // a float holds 24 bits exactly
    return static_cast<float>(Next() & kLargest) / kLargest;
}

int Random::Range(int from, int to) {
    const int64_t span = int64_t{to} - from;
    // Scales 32 random bits to the span without a division: for 0 to 10, a draw of 2^31 gives 5.
    // An empty span still uses up a draw.
    const auto offset = static_cast<int64_t>(uint64_t{Next()} * std::abs(span) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        // Points in the square's corners are drawn again, which keeps the spread even. Braces fix
        // the order, x before y.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Random& GameRandom() { return gameRandom; }

Random& DressingRandom() { return dressingRandom; }

void SeedRandom(uint64_t seed) {
    gameRandom = Random(seed);
    // The complement gives the second generator a different start from the same seed.
    dressingRandom = Random(~seed);
}

}  // namespace engine
