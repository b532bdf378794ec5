// A flat pitch with nobody on it but the figures that a test puts there: players built from the
// database as the side builder would, or bare figures that only move to their clips.
#pragma once

#include <string>
#include <string_view>

#include "foundations/fwd.h"
#include "support/sandbox.h"

namespace engine {
class AnimatorController;
}

namespace game {

class PitchFigures {
public:
    PitchFigures();
    ~PitchFigures();

    // One of the tutorial's men, who have ordinary records.
    Player_Script& Outfielder(Vec3 at = kZero, Quat facing = kNoRotation);
    GoalKeeper_Script& Keeper(Vec3 at = kZero, Quat facing = kNoRotation);
    // A body with an animator, and nothing that acts on the clips' events.
    SceneObject& BareFigure(const AnimatorController& controller, Vec3 at = kZero);

    // The position of a bone relative to the figure's root, in the root's own axes.
    static Vec3 BoneInRoot(const SceneObject& figure, std::string_view bone);

    void Step(int frames = 1) { sandbox.Step(frames); }
    void Run(float seconds) { sandbox.Run(seconds); }

    engine::Sandbox sandbox;

private:
    bool wasTutorial;
};

}  // namespace game
