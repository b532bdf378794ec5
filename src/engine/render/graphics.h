// Draws the scenes. It is on while a window, on or off screen, is open.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/fwd.h"
#include "engine/render/image.h"

namespace engine {

class Graphics {
public:
    static bool IsOn();
    // Of the last drawn frame, for every camera and the overlays.
    static int DrawCalls();

    // Flat drawing, over all cameras. Overlays paint in the order given here.
    enum class Overlay { Interface, Debug };
    static void SetOverlay(Overlay overlay, std::function<void(DrawList&)> paint);
    // Flat drawing into textures, ahead of the cameras that show them.
    struct FlatSurface {
        TexturePtr texture;  // from Texture::RenderTarget
        std::function<void(DrawList&)> paint;
    };
    static void SetSurfaces(std::function<std::vector<FlatSurface>()> surfaces);

    // For the window, with its context current.
    static void Start();
    static void Stop();
    static void DrawFrame();
    static Image ReadFrame();

    // For Camera::Photograph.
    static Image DrawAndRead(const Camera& camera);
};

}  // namespace engine
