// What is shown for a goal, and for a title.
#pragma once

#include "foundations/fwd.h"

namespace game {

class CelebrationManager;
class CupTransition;

// The match scene's manager, with its inactive overlay.
CelebrationManager& BuildGoalCelebration();

// The scene "Celebration".
void BuildTrophyScene();

// The older cover for a change of picture in a match: a cup flies at the camera, a navy diamond
// opens behind it until it covers the picture and closes again, and the cup flies on past. Its
// filling the screen tells the match's graphs to move on. The object of the component is a child of
// an inactive holder; activate that and play the animator's "Fly" from its start to show it.
CupTransition& BuildCupTransition(InGameState_Script& inGame);

}  // namespace game
