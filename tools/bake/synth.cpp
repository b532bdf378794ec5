/*
 * Builds sounds by adding layers of samples to one buffer and turns the result into a WAV file.
 * Each instrument gives Layer a small function that yields one sample at a time, and returns the
 * track so that calls can be chained. Stadium works on what is already there, so it belongs after
 * the instruments, and Once or Looped comes last, as both alter the buffer before they encode it.
 * All chance comes from the track's own generator, so the same seed and calls give the same sound.
 */
#include "bake/synth.h"

#include "engine/audio/audio.h"
#include "engine/audio/wave.h"

namespace bake {
namespace {

using namespace engine;

constexpr float kRate = Audio::kSampleRate;
constexpr float kTurn = 2 * kPi;
// After seven decays a sound is down to e^-7, less than a thousandth, and can be cut unheard.
constexpr float kDecaysHeard = 7;

size_t SamplesIn(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }

// Lets through what lies near a pitch; a higher sharpness makes the band narrower.
class BandPass {
public:
    // Keeps its state between calls, so each sound or voice needs a filter of its own, fed one
    // sample after another. Dividing by the sharpness holds the gain at the pitch near 1 however
    // narrow the band is. The step is an approximation that suits pitches far below the sample
    // rate.
    float operator()(float input, float pitch, float sharpness) {
        const float step = kTurn * pitch / kRate;
        low += step * band;
        band += step * (input - low - band / sharpness);
        return band / sharpness;
    }

private:
    float low = 0;
    float band = 0;
};

// A quick rise, so that nothing clicks, then the fall.
float Struck(float time, float decay) {
    constexpr float kRise = 0.0015f;
    return Clamp01(time / kRise) * std::exp(-time / decay);
}

}  // namespace

Track::Track(float seconds, uint64_t seed) : samples(SamplesIn(seconds)), random(seed) {}

float Track::Seconds() const { return samples.size() / kRate; }

template <class Source>
void Track::Layer(float at, float seconds, Source source) {
    const size_t first = SamplesIn(at);
    const size_t end = std::min(samples.size(), first + SamplesIn(seconds));
    for (size_t i = first; i < end; ++i) samples[i] += source((i - first) / kRate);
}

Track& Track::Tone(float at, float fromPitch, float toPitch, float decay, float gain) {
    float phase = 0;
    Layer(at, decay * kDecaysHeard, [&](float time) {
        // Starts at fromPitch and closes in on toPitch twice as fast as the sound fades. The phase
        // is summed up because the pitch moves, and kept below 1 so that a float stays precise.
        phase += Lerp(toPitch, fromPitch, std::exp(-2 * time / decay)) / kRate;
        phase -= std::floor(phase);
        return std::sin(kTurn * phase) * Struck(time, decay) * gain;
    });
    return *this;
}

Track& Track::Hit(float at, float pitch, float decay, float gain) {
    BandPass filter;
    Layer(at, decay * kDecaysHeard, [&](float time) {
        return filter(Noise(), pitch, 1.2f) * Struck(time, decay) * gain * 3;
    });
    return *this;
}

Track& Track::Wash(const Curve& pitch, const Curve& loudness) {
    BandPass filter;
    Layer(0, Seconds(), [&](float time) {
        return filter(Noise(), pitch.Evaluate(time), 1.1f) * loudness.Evaluate(time) * 3;
    });
    return *this;
}

// The octaves above are fainter and fade sooner, so the note starts bright and turns pure.
Track& Track::Bell(float at, float pitch, float decay, float gain) {
    return Tone(at, pitch, pitch, decay, gain)
        .Tone(at, 2 * pitch, 2 * pitch, decay / 2, gain / 4)
        .Tone(at, 4 * pitch, 4 * pitch, decay / 5, gain / 10);
}

Track& Track::Blast(float at, float seconds) {
    constexpr float kPitch = 2750;
    constexpr float kTrillsPerSecond = 38;
    constexpr float kEdge = 0.03f;
    BandPass breath;
    float phase = 0;
    Layer(at, seconds, [&](float time) {
        // Opens over 0.03 s and closes over 0.06 s. The force also bends the pitch, which climbs
        // to its height as the blast starts and sags as it ends.
        const float force = Clamp01(time / kEdge) * Clamp01((seconds - time) / (2 * kEdge));
        // The pea's flutter, about 38 a second but uneven because of the inner sine. It sways
        // pitch and loudness together.
        const float trill = std::sin(kTurn * kTrillsPerSecond * time + std::sin(23 * time));
        phase += kPitch * (0.94f + 0.06f * force + 0.035f * trill) / kRate;
        phase -= std::floor(phase);
        const float note = std::sin(kTurn * phase) + 0.12f * std::sin(2 * kTurn * phase);
        return (note * (0.7f + 0.3f * trill) + breath(Noise(), kPitch, 4)) * force;
    });
    return *this;
}

Track& Track::Voices(const Crowd& crowd) {
    constexpr float kMiddlePitch = 190;
    constexpr int kSamplesPerBreath = 128;  // pitch and loudness change slowly
    // Unrelated voices add up in power, so their sum grows with the root of their number: 36
    // voices get a third each, a single one 2.
    const float share = 2 / std::sqrt(static_cast<float>(crowd.voices));
    for (int voice = 0; voice < crowd.voices; ++voice) {
        // With a spread of 0.45 the voices lie between about 139 and 260 Hz.
        const float ownPitch = kMiddlePitch * std::exp2(Noise() * crowd.pitchSpread);
        const float mouth = random.Range(0.85f, 1.2f);
        const float delay = random.Range(0.0f, crowd.lateness);
        // A stretch of the noise for each voice, so that they do not waver and pause in step.
        const float lane = random.Range(0.0f, 200.0f);
        BandPass low, high;
        float phase = 0, pitch = 0, force = 0, wantedForce = 0, opening = 1;
        int sample = 0;
        Layer(delay, Seconds(), [&](float time) {
            if (sample++ % kSamplesPerBreath == 0) {
                const float syllable = Clamp01(4 * PerlinNoise(5 * time, lane) - 1.8f);
                const float waver = 0.9f + 0.2f * PerlinNoise(3 * time, lane + 50);
                opening = 1 + crowd.chatter * (PerlinNoise(6 * time, lane + 100) - 0.5f);
                pitch = ownPitch * crowd.pitch.Evaluate(time) * waver;
                wantedForce = crowd.loudness.Evaluate(time) * Lerp(1, syllable, crowd.chatter);
            }
            // Glides towards the force chosen every 128 samples; a sudden step would click.
            force += (wantedForce - force) / kSamplesPerBreath;
            phase += pitch / kRate;
            phase -= std::floor(phase);
            // A sawtooth with breath in it, rich in overtones, from which the two filters carve
            // the vowel.
            const float throat = 2 * phase - 1 + 0.9f * Noise();
            return (low(throat, crowd.vowel.low * mouth * opening, 4) +
                    0.5f * high(throat, crowd.vowel.high * mouth / opening, 5)) *
                   force * share;
        });
    }
    return *this;
}

Track& Track::Applause(const Curve& clapsPerSecond, float gain) {
    constexpr float kTick = 0.001f;
    for (float at = 0; at < Seconds(); at += kTick) {
        // At most one clap falls in each millisecond, so rates above 1000 a second add nothing. A
        // rate of 260 gives a chance of 0.26.
        if (!random.Chance(clapsPerSecond.Evaluate(at) * kTick)) continue;
        const float pitch = random.Range(900.0f, 2400.0f);
        Hit(at, pitch, 0.007f, gain * random.Range(0.3f, 1.0f));
    }
    return *this;
}

Track& Track::Stadium(float amount) {
    constexpr float kEchoSeconds[] = {0.0413f, 0.0671f, 0.0977f, 0.1391f, 0.1913f};
    constexpr float kRingSeconds = 0.35f;
    // The echoes are fed from a copy, so that one delay line does not pick up the output of
    // another.
    const std::vector<float> dry = samples;
    for (float seconds : kEchoSeconds) {
        std::vector<float> line(SamplesIn(seconds));
        // Makes every line fade at the same speed whatever its length: the shortest keeps 0.89 a
        // round, the longest 0.58, and both are down to a third after about 0.35 s.
        const float feedback = std::exp(-seconds / kRingSeconds);
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // Read before it is overwritten, the slot holds what went in one line's length ago.
            // The blend dulls it further on each round, as distant echoes are.
            float& slot = line[i % line.size()];
            dulled = Lerp(dulled, slot, 0.35f);
            samples[i] += dulled * amount / std::size(kEchoSeconds);
            slot = dry[i] + dulled * feedback;
        }
    }
    return *this;
}

std::string Track::Once(float peak) {
    const size_t tail = samples.size() / 8;
    // Fades the last eighth to exactly 0, so that a sound cut off by the track's end does not
    // click.
    for (size_t i = 0; i < tail; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / tail;
    return Encode(peak);
}

// Expects a track well over a second long, since the last second is cut off.
std::string Track::Looped(float peak) {
    const size_t overlap = SamplesIn(1);
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        const float angle = kPi / 2 * i / overlap;  // keeps the power of unrelated sounds level
        // The first sample becomes the one that followed the new last sample, so the loop closes
        // without a jump.
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
    return Encode(peak);
}

std::string Track::Encode(float peak) {
    // Starts above 0 so that a silent track is not divided by 0.
    float loudest = kTinyLength;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
    return EncodeWave(samples);
}

}  // namespace bake
