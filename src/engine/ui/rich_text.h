// Text with tags, cut into runs of one style.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct TextRun {
    std::string text;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
};

// A tag that is never closed lasts to the end, one that closes nothing is dropped, and whatever is
// no known tag is text. A relative size counts from `baseSize`.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize);

}  // namespace engine::ui
