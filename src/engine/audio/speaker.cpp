/*
 * Plays clips on a fixed pool of OpenAL sources, held with their device and context in one
 * optional output. Open fills it for a real device or for one that renders into memory, and Close
 * empties it. Play takes a voice that is not sounding and attaches the clip's buffer, which
 * BufferOf loads on first use and leaves in the shared ClipData.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/audio/wave.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

constexpr int kVoiceCount = 32;
// A roar, a whistle and a kick at once must still fit; the output's limiter catches the rest.
constexpr float kHeadroom = 0.7f;

struct Voice {
    ALuint id = 0;
    // Only compared, never followed. It stays set after the sound has ended, until Stop or the
    // voice's next use.
    const AudioSource* source = nullptr;
};

struct Output {
    ALCdevice* device;
    ALCcontext* context;
    std::array<Voice, kVoiceCount> voices = {};
    // The clips whose buffer belongs to this output, so that Close can delete the buffers and
    // clear their ids.
    std::vector<ClipData*> loadedClips = {};
};

std::optional<Output> output;
// Kept outside the output, so a level set while closed applies at the next opening.
float masterGain = 1;

bool Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return false;
    // The attributes are pairs ended by a zero, so these must come last.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    output = Output{device, context};
    for (Voice& voice : output->voices) alGenSources(1, &voice.id);
    alListenerf(AL_GAIN, kHeadroom * masterGain);
    return true;
}

// Probing a machine with no sound at all fills the terminal with the sound libraries' complaints,
// so the device is opened only where a sound server or a playback device is to be found.
bool MayHaveSound() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (std::getenv("PULSE_SERVER")) return true;
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR")) {
        const fs::path runtime(folder);
        // With an error code, a folder that cannot be read counts as absent instead of throwing.
        if (fs::exists(runtime / "pulse/native", error) ||
            fs::exists(runtime / "pipewire-0", error))
            return true;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator("/dev/snd", error)) {
        const std::string name = entry.path().filename();
        // ALSA names playback devices like pcmC0D0p; those that record end in c.
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

Voice* VoiceOf(const AudioSource* source) {
    // Unused voices have a null source too, so searching for null would find one that belongs to
    // nobody.
    if (!output || !source) return nullptr;
    const auto found = std::ranges::find(output->voices, source, &Voice::source);
    return found == output->voices.end() ? nullptr : &*found;
}

Voice* SilentVoice() {
    for (Voice& voice : output->voices) {
        ALint state = 0;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) return &voice;
    }
    return nullptr;
}

}  // namespace

unsigned Speaker::BufferOf(AudioClip clip) {
    ClipData& data = *clip.data;
    // The caller must have an open output and a clip that is not empty.
    if (data.buffer) return data.buffer;
    const std::string file = Storage::ReadBytes(data.address, Location::Shipped).value_or("");
    // Buffer 0 means none to OpenAL, so the voice stays silent. Nothing is stored, and the next
    // play reads the file again.
    if (file.size() <= kWaveHeaderBytes) return 0;
    alGenBuffers(1, &data.buffer);
    alBufferData(data.buffer, AL_FORMAT_MONO16, file.data() + kWaveHeaderBytes,
                 static_cast<ALsizei>(file.size() - kWaveHeaderBytes), Audio::kSampleRate);
    output->loadedClips.push_back(&data);
    return data.buffer;
}

void Speaker::Play(const AudioSource* source, AudioClip clip, float volume, bool loop) {
    if (!output) return;
    // Stopping first keeps a source to one voice, and frees that voice for the search below.
    Stop(source);
    Voice* voice = SilentVoice();
    // With all 32 voices sounding, the new sound is dropped and the old ones play on.
    if (!voice) return;
    voice->source = source;
    alSourcei(voice->id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(voice->id, AL_LOOPING, loop);
    alSourcef(voice->id, AL_GAIN, volume);
    alSourcePlay(voice->id);
}

void Speaker::Stop(const AudioSource* source) {
    if (Voice* voice = VoiceOf(source)) {
        alSourceStop(voice->id);
        voice->source = nullptr;
    }
}

void Speaker::SetVolume(const AudioSource* source, float volume) {
    if (const Voice* voice = VoiceOf(source)) alSourcef(voice->id, AL_GAIN, volume);
}

void Audio::SetMasterDecibels(float decibels) {
    // 0 decibels give a gain of 1, and -20 give 0.1.
    masterGain = std::pow(10.0f, decibels / 20);
    if (output) alListenerf(AL_GAIN, kHeadroom * masterGain);
}

bool Audio::OpenDevice() {
    Close();
    if (!MayHaveSound()) return false;
    // What goes wrong is told once, by the caller; the library's own errors only repeat it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return Open(alcOpenDevice(nullptr), {});
}

bool Audio::OpenMemory() {
    Close();
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                 ALC_FREQUENCY, kSampleRate});
}

void Audio::Render(int sampleCount, std::vector<float>& samples) {
    const size_t start = samples.size();
    // The new samples start as zeros, so with no output the caller gets silence of the right
    // length.
    samples.resize(start + sampleCount);
    if (output) alcRenderSamplesSOFT(output->device, samples.data() + start, sampleCount);
}

void Audio::Close() {
    if (!output) return;
    // The order matters: a buffer cannot be deleted while a source uses it, the context must not
    // be current when destroyed, and the device closes last.
    for (const Voice& voice : output->voices) alDeleteSources(1, &voice.id);
    for (ClipData* clip : output->loadedClips) {
        alDeleteBuffers(1, &clip->buffer);
        clip->buffer = 0;
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output->context);
    alcCloseDevice(output->device);
    output.reset();
}

}  // namespace engine
