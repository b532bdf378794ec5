// Loose numbers that outlast a run, kept together in one file of the save folder.
#pragma once

#include <string_view>

namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

// Writes what has changed to disk. The runtime does so when it shuts down.
void Flush();

}  // namespace engine::Preferences
