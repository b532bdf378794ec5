// With LAWS_PICTURES set to a folder, the restart, foul and shoot-out tests leave there a picture
// of the screen at the moments worth looking at.
#pragma once

#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/platform/window.h"

namespace game {

inline void LawsPicture(const std::string& name) {
    if (const char* folder = std::getenv("LAWS_PICTURES")) {
        engine::SavePicture(fmt::format("{}/{}.png", folder, name));
    }
}

}  // namespace game
