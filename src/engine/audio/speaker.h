// The OpenAL output. Every call is a no-op while it is closed.
#pragma once

#include <string>

#include "engine/audio/audio.h"

namespace engine {

struct ClipData {
    std::string address;
    int sampleCount = 0;
    unsigned buffer = 0;  // in the open output, once the clip has been played there
};

class Speaker {
public:
    // A voice with no source plays to its end.
    static void Play(const AudioSource* source, AudioClip clip, float volume, bool loop);
    static void Stop(const AudioSource* source);
    static void SetVolume(const AudioSource* source, float volume);

private:
    static unsigned BufferOf(AudioClip clip);
};

}  // namespace engine
