// Small operations on text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Letter case is that of ASCII; other bytes pass unchanged.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
// "Málaga" becomes "Malaga". Text that is not UTF-8 comes back unchanged.
std::string RemoveAccents(std::string_view text);

}  // namespace engine
