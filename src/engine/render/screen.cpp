/*
 * Holds the picture's size and the quality level within valid ranges, so that Screen::Aspect can
 * divide and Quality::Current can index the table unchecked.
 */
#include "engine/render/screen.h"

namespace engine {
namespace {

// A level is an index into this table, so the order counts.
constexpr QualityLevel kLevels[Quality::kLevelCount] = {
    {.name = "Low", .shadowMapSize = 0, .samples = 1},
    {.name = "Medium", .shadowMapSize = 1024, .samples = 1},
    {.name = "High", .shadowMapSize = 2048, .samples = 4},
};

int WithinLevels(int level) { return std::clamp(level, 0, Quality::kLevelCount - 1); }

}  // namespace

void Screen::Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

void Quality::SetLevel(int newLevel) { level = WithinLevels(newLevel); }

std::string_view Quality::Name(int ofLevel) { return kLevels[WithinLevels(ofLevel)].name; }

const QualityLevel& Quality::Current() { return kLevels[level]; }

}  // namespace engine
