// Runs the game against the wall clock.
#pragma once

namespace engine {

class Runtime;

// Steps 60 logic frames a second and draws as many of them as the machine can, until the player
// quits. The window must be open. Opens the sound device, if there is one.
void RunInRealTime(Runtime& runtime);

}  // namespace engine
