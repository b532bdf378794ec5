// Who plays a side in a soak match.
#pragma once

#include <cstdint>
#include <memory>

#include "foundations/fwd.h"

namespace soak {

// The computer's own players; a bot that plays sensibly on a virtual pad; a monkey that presses
// anything, the pause included, but never leaves the match.
enum class SideInput { Cpu, Bot, Monkey };

// Plays one side as a person would: it may look at anything, but acts only through input events.
class SideDriver {
public:
    virtual ~SideDriver() = default;

    // Before every frame, from the first in which there is a match.
    virtual void Act(const game::InGameState_Script& match) = 0;
};

// Enters the side in Communicator::match as the menus would, with its device if it has one.
// The computer needs no driver, and gets null.
std::unique_ptr<SideDriver> EnterSide(SideInput input, bool isLocal, uint64_t seed);

}  // namespace soak
