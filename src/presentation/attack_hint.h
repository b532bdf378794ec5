// Tells a human side, while the match waits for a kick-off, which goal it plays towards: the
// ends change at half-time, and nothing on the pitch says which one is whose.
#pragma once

#include <string>

#include "foundations/fwd.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Text;
}

namespace game {

class AttackHint : public Component {
public:
    // The line for a side attacking along `attack`, as that camera shows the pitch.
    static std::string TextFor(const Camera& camera, Vec3 attack);

    // Set by the scene.
    Handle<InGameState_Script> inGame;
    Handle<ui::Text> label;
    bool isLocal = true;

private:
    void OnUpdate() override;
};

}  // namespace game
