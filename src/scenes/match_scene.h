// The match scene: the pitch with its lines, goals and triggers, the match controller and its
// managers. The stadium around it is a scene of its own, which the match loader adds.
#pragma once

namespace game {

void BuildMatchScene();

}  // namespace game
