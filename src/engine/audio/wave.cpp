/*
 * Writes the game's WAV files, and recognises them by building the header that it would have
 * written itself and comparing the bytes.
 */
#include "engine/audio/wave.h"

#include <cstdint>

#include "engine/audio/audio.h"

namespace engine {
namespace {

constexpr uint32_t kSampleBytes = 2;

void Put(std::string& bytes, uint32_t value, int width) {
    // Lowest byte first, as WAV requires: 44100 is 0xAC44 and goes out as 44 AC 00 00.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
}

std::string Header(uint32_t dataBytes) {
    std::string bytes = "RIFF";
    // Counts everything after the first 8 bytes: 100 samples are 200 bytes of data, which gives
    // 236.
    Put(bytes, kWaveHeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);  // the length of the format block
    Put(bytes, 1, 2);   // uncompressed
    Put(bytes, 1, 2);   // one channel
    Put(bytes, Audio::kSampleRate, 4);
    Put(bytes, Audio::kSampleRate * kSampleBytes, 4);
    Put(bytes, kSampleBytes, 2);
    Put(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    return bytes;
}

}  // namespace

std::string EncodeWave(std::span<const float> samples) {
    std::string bytes = Header(static_cast<uint32_t>(samples.size() * kSampleBytes));
    // Without the clamp a loud sample would wrap round to the opposite sign; 1 becomes 32767.
    for (float sample : samples) Put(bytes, RoundToInt(Clamp(sample, -1, 1) * INT16_MAX), 2);
    return bytes;
}

std::optional<int> WaveSampleCount(std::string_view header) {
    if (header.size() < kWaveHeaderBytes) return std::nullopt;
    uint32_t dataBytes = 0;
    // The data size fills the header's last four bytes, so reading backwards takes its highest
    // byte first.
    for (size_t i = 1; i <= 4; ++i) {
        dataBytes = dataBytes << 8 | static_cast<uint8_t>(header[kWaveHeaderBytes - i]);
    }
    if (!header.starts_with(Header(dataBytes))) return std::nullopt;
    return static_cast<int>(dataBytes / kSampleBytes);
}

}  // namespace engine
