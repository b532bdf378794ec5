// The match scene: the pitch with its lines, goals and triggers, the match controller and its
// managers. The stadium around it is a scene of its own, which the match loader adds.
#pragma once

#include "foundations/fwd.h"

namespace game {

void BuildMatchScene();

// The solid pitch that men and ball stand on, and the walls beyond the boards that stop only the
// ball. The training ground stands on the same.
void BuildGround();

// The same scene, with a controller of another kind put on the controller's object in place of
// the match's own: for practice and test scenes.
using ControllerMaker = InGameState_Script& (*)(SceneObject& controller);
void BuildMatchSceneWith(ControllerMaker addController);

}  // namespace game
