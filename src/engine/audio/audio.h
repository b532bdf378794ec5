// Sound. Sources keep time by the frame clock, so the game behaves the same with no device; the
// device, when there is one, only follows them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ClipData;

// A shipped sound, by the address of its WAV file. Cheap to copy; may be empty.
class AudioClip {
public:
    AudioClip() = default;
    // A file that cannot be read is logged, and gives an empty clip.
    explicit AudioClip(std::string_view address);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;
    std::string_view Address() const;
    float Seconds() const;

private:
    friend class Speaker;
    ClipData* data = nullptr;
};

// Plays one clip at a time, at the same speed whatever the time scale.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClip clip = {}) : clip(clip) {}

    AudioClip clip;
    bool loop = false;

    // Starts from the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Play(AudioClip newClip) {
        clip = newClip;
        Play();
    }
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    // Held within 0 to 1.
    void SetVolume(float value);

private:
    void OnDisable() override { Stop(); }

    float volume = 1;
    bool playing = false;
    int64_t endFrame = 0;
};

class Audio {
public:
    static constexpr int kSampleRate = 44100;

    // Whenever a clip starts, heard or not.
    static inline Event<AudioClip> played;

    // A sound of no object, which plays on through scene changes: a menu's click.
    static void Play(AudioClip clip, float volume = 1);
    static void SetMasterDecibels(float decibels);

    // Until one of these succeeds, all is silent. The output closes with the runtime.
    static bool OpenDevice();
    static bool OpenMemory();
    // After OpenMemory: mixes the next samples, mono, and appends them.
    static void Render(int sampleCount, std::vector<float>& samples);
    static void Close();
};

}  // namespace engine
