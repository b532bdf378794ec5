// The one sound format of the game: a plain WAV file of 16-bit mono samples at Audio::kSampleRate.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

constexpr size_t kWaveHeaderBytes = 44;

// Samples are -1 to 1.
std::string EncodeWave(std::span<const float> samples);
// Nothing if these first bytes of a file are of any other format.
std::optional<int> WaveSampleCount(std::string_view header);

}  // namespace engine
