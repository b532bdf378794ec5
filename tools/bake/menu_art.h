// The menus' art that the intro film shows too.
#pragma once

#include "engine/render/image.h"

namespace bake {

engine::Image Logo();

}  // namespace bake
