// Runs the first-start tutorial: a welcome, three drills and a farewell, saved at every step.
#pragma once

#include <memory>
#include <vector>

#include "foundations/base_vantor_fsm.h"
#include "foundations/fwd.h"

namespace game {

namespace Tarnwick {
class PlayerActions;
}

class TutorialManager : public BaseGameManager {
public:
    // The drills reuse the match's players and ball without a match controller. While the tutorial
    // runs, those find their way by these three.
    static inline std::shared_ptr<Tarnwick::PlayerActions> playerActions;
    // The pupil's player, then the receiver or the keeper.
    static inline std::vector<Handle<Player_Script>> playersTutorial;
    static inline Vec3 gkOriginalPos;

    // The first of playersTutorial; null between drills.
    static Player_Script* Pupil() {
        return playersTutorial.empty() ? nullptr : playersTutorial.front().Get();
    }
};

}  // namespace game
