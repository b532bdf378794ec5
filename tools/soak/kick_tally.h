// Counts shots and passes, and follows each until it is known what came of it.
#pragma once

#include <cstdint>

#include "foundations/fwd.h"
#include "soak/match_report.h"

namespace soak {

class KickTally : public engine::Tracked {
public:
    explicit KickTally(Counts& counts) : counts(counts) {}

    void Follow(game::InGameState_Script& followed);
    void AfterFrame();

private:
    void OnShoot(game::Player_Script* shooter, engine::Vec3 velocity);
    void OnChangeOwner(game::Player_Script* owner, int humanIndex);
    void OnGoal(game::Team* scorers);

    void NoticePass();
    bool HasKeeperTouchedBall() const;
    void EndShot();

    Counts& counts;
    engine::Handle<game::InGameState_Script> match;

    engine::Handle<game::Player_Script> passer;  // of the pass under way
    int64_t passFrame = -1;

    engine::Handle<game::GoalKeeper_Script> keeperUnderFire;  // while a shot on target flies
    bool isSaved = false;
    engine::Vec3 lastVelocity;
};

}  // namespace soak
