// The interface service as a whole. Layout, selection and clicks need no window.
#pragma once

#include <string_view>

#include "engine/render/graphics.h"
#include "engine/ui/popup.h"
#include "engine/ui/scene_loader.h"
#include "engine/ui/terms.h"

namespace engine::ui {

// Plays the clip `name` of a sound database.
void PlaySound(std::string_view database, std::string_view name);

// Input, then the views' fades. The runtime calls it ahead of the components' updates.
void Update();
void Draw(DrawList& list);
// The canvases that are drawn into textures, for the renderer to draw before the cameras.
std::vector<Graphics::FlatSurface> Surfaces();

}  // namespace engine::ui
