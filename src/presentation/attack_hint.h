// Tells a human side, at each kick-off and a few seconds into the play, which goal it plays
// towards: the ends change at half-time, and nothing on the pitch says which one is whose.
#pragma once

#include <string>

#include "foundations/fwd.h"

namespace engine {
class Camera;
class InputDevice;
}  // namespace engine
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

    float secondsLeft = 0;  // of showing, once the kick-off is no longer waited for
};

// A person's side kicks off when he passes, at the start, after a goal it conceded and in free
// training, and takes its throw-ins, corners, goal kicks and free kicks so too: play waits for him,
// and this line says so in the words of the device in his hands.
class KickOffHint : public Component {
public:
    static std::string TextFor(const InputDevice& device);

    // Set by the scene.
    Handle<InGameState_Script> inGame;
    Handle<ui::Text> label;
    bool isLocal = true;

private:
    void OnUpdate() override;
};

}  // namespace game
