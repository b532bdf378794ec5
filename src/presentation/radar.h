// The little map of the pitch, with a dot for every player and one for the ball.
#pragma once

#include <vector>

#include "foundations/fwd.h"

namespace engine::ui {
class Element;
}

namespace game {

class Radar : public Component {
public:
    // Where a point of the pitch lies on the map, for a canvas of that many pixels.
    static Vec3 MapPoint(Vec3 world, Vec2 canvasSize);

    // Set by the scene. Each dot carries a ui::Image, and they are in the order of `arrayPlayers`.
    Handle<InGameState_Script> inGame;
    std::vector<Handle<SceneObject>> players1, players2;
    Handle<SceneObject> ball;
    Handle<ui::Element> pitch;  // the markings under the dots; its size is set to match them

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnLoadedAllActions();

    bool initialized = false;
};

}  // namespace game
