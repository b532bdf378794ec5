// A small synthesiser: a track, and the instruments that are layered onto it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace bake {

using engine::Curve;

// The two resonances of the mouth that make a vowel, in hertz.
struct Vowel {
    float low;
    float high;
};
constexpr Vowel kAh{760, 1200};
constexpr Vowel kEh{560, 1750};
constexpr Vowel kOh{500, 880};
constexpr Vowel kOo{330, 760};

struct Crowd {
    int voices;
    Vowel vowel;
    Curve loudness;          // over the track's seconds
    Curve pitch = {{0, 1}};  // over its seconds, as a factor on each voice's own
    float chatter = 0;       // 0 holds one note, 1 breaks it wholly into syllables
    float pitchSpread = 0.45f;
    float lateness = 0.25f;  // the slowest voice joins in this many seconds late
};

// Times are seconds and pitches hertz. `decay` is the time in which a sound falls to a third.
class Track {
public:
    Track(float seconds, uint64_t seed);

    // A sine that slides from one pitch to the other as it dies away.
    Track& Tone(float at, float fromPitch, float toPitch, float decay, float gain);
    // Noise around a pitch, struck and dying away.
    Track& Hit(float at, float pitch, float decay, float gain);
    // Noise whose pitch and loudness follow curves.
    Track& Wash(const Curve& pitch, const Curve& loudness);
    Track& Bell(float at, float pitch, float decay, float gain);
    // A pea whistle.
    Track& Blast(float at, float seconds);
    Track& Voices(const Crowd& crowd);
    Track& Applause(const Curve& clapsPerSecond, float gain);
    // The echo of the stands.
    Track& Stadium(float amount);

    // The WAV file, with soft ends and its loudest sample at `peak`.
    std::string Once(float peak);
    // The same for a loop: its last second is blended into its first.
    std::string Looped(float peak);

private:
    template <class Source>
    void Layer(float at, float seconds, Source source);
    float Noise() { return random.Range(-1.0f, 1.0f); }
    float Seconds() const;
    std::string Encode(float peak);

    std::vector<float> samples;
    engine::Random random;
};

}  // namespace bake
