// The marks that help the person playing read the ball: where a lofted ball comes down, where a
// set-piece pass is aimed, and the pointer over the in-match menus.
#pragma once

#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace game {

class BaseGameManager;

// The landing marker, which the ball moves to where it will come down, and on it the ring that
// shows while the ball is in the air. Headers aim at it.
void BuildBallMarkers(InGameState_Script& inGame);

// The mark on the grass where a pass is aimed, hidden until a pass shows it.
void BuildPassMarker(BaseGameManager& manager);

// The mouse pointer drawn over the in-match menus; its hot spot is its top left corner.
TexturePtr MenuPointer();

}  // namespace game
