/*
 * Finds sounds by address and keeps track of what is playing by counting frames, while Speaker
 * makes it audible. Clips of one address share one ClipData, so they compare equal by pointer and
 * share a loaded buffer.
 */
#include "engine/audio/audio.h"

#include <fstream>
#include <map>

#include "engine/audio/speaker.h"
#include "engine/audio/wave.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

// Only the length is read here: the samples wait until somebody can hear them.
std::optional<int> ReadSampleCount(std::string_view address) {
    const std::optional<std::string> path = Storage::FindShipped(address);
    if (!path) return std::nullopt;
    std::string header(kWaveHeaderBytes, 0);
    std::ifstream(*path, std::ios::binary).read(header.data(), kWaveHeaderBytes);
    return WaveSampleCount(header);
}

}  // namespace

AudioClip::AudioClip(std::string_view address) {
    // Entries are never erased, and a std::map does not move them as it grows, so clips can hold
    // plain pointers into it. A failed address is not stored: asking again reads and logs again.
    static std::map<std::string, ClipData, std::less<>> known;
    if (const auto found = known.find(address); found != known.end()) {
        data = &found->second;
    } else if (const std::optional<int> sampleCount = ReadSampleCount(address)) {
        data = &(known[std::string(address)] = {std::string(address), *sampleCount});
    } else {
        LogError("the sound \"{}\" is missing or damaged", address);
    }
}

std::string_view AudioClip::Address() const {
    return data ? std::string_view(data->address) : std::string_view{};
}

float AudioClip::Seconds() const {
    return data ? static_cast<float>(data->sampleCount) / Audio::kSampleRate : 0;
}

void AudioSource::Play() {
    if (!clip || !IsEnabled() || !Object().IsActive()) return;
    playing = true;
    // Rounded up to whole frames: 0.51 s is 30.6 frames, so the source counts as playing for 31.
    endFrame = Time::Frame() + static_cast<int64_t>(std::ceil(clip.Seconds() / Time::kFrame));
    Speaker::Play(this, clip, volume, loop);
    Audio::played.Raise(clip);
}

void AudioSource::Stop() {
    playing = false;
    Speaker::Stop(this);
}

// A looping source plays until it is stopped; any other ends by the clock, with playing still
// true.
bool AudioSource::IsPlaying() const { return playing && (loop || Time::Frame() < endFrame); }

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Speaker::SetVolume(this, volume);
}

void Audio::Play(AudioClip clip, float volume) {
    if (!clip) return;
    Speaker::Play(nullptr, clip, Clamp01(volume), false);
    played.Raise(clip);
}

}  // namespace engine
