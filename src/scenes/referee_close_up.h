// The close-up of the referee that comes up in a corner of the screen while he shows a card.
#pragma once

namespace game {

class Referee_Script;

// A camera in front of him, off until he shows a card.
void AddCardCloseUp(Referee_Script& referee);

}  // namespace game
