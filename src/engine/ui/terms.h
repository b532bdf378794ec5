// The game's texts by term, from the shipped file "Terms/English.txt": one `term = text` a line.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// A term without a text is logged as a warning and stands for itself.
std::string Translate(std::string_view term);

}  // namespace engine::ui
