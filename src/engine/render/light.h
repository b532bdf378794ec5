// A source of light. A camera's picture is lit by the newest live sun whose mask shares a layer
// with the camera's (or else by a plain light from behind the camera), and by the newest point
// light.
#pragma once

#include "engine/core/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Light : public Component {
public:
    enum class Kind {
        Sun,  // shines along its object's forward direction
        Point
    };

    Kind kind = Kind::Sun;
    Color color{0.56f, 0.51f, 0.42f, 1};
    float intensity = 1;
    LayerMask cullingMask = kAllLayers;

    // A sun brings the fill light that comes from above and from below.
    Color skyFill{0.58f, 0.63f, 0.72f, 1};
    Color groundFill{0.46f, 0.48f, 0.44f, 1};
    bool castsShadows = true;

    float range = 10;  // of a point light

    static Roster<Light>& Live();

    void OnEnable() override { Live().Add(this); }
    void OnDisable() override { Live().Remove(this); }
};

}  // namespace engine
