// Judges by distance, after each frame, which players touch: a tackle that does becomes a possible
// foul, and a steal a stumble.
#pragma once

#include <vector>

#include "foundations/fwd.h"

namespace game {

class CollisionManager : public Component {
public:
    Handle<InGameState_Script> inGame;

private:
    struct Standing {
        Player_Script* player;
        Vec3 place;
    };

    void OnStart() override;
    void OnLateUpdate() override;

    Routine FindMatch();
    void ForgetSettledFouls();

    std::vector<Standing> onPitch;  // of this frame
};

}  // namespace game
