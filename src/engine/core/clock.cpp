/*
 * Advances game time by one fixed frame at a time and pays it out in physics steps.
 */
#include "engine/core/clock.h"

namespace engine {

void Time::Reset() {
    frame = 0;
    now = physicsDebt = 0;
    delta = kFrame;
    scale = 1;
    inPhysicsStep = false;
}

void Time::BeginFrame() {
    ++frame;
    delta = kFrame * scale;
    now += delta;
    physicsDebt += delta;
}

bool Time::NextPhysicsStep() {
    inPhysicsStep = physicsDebt >= kPhysicsStep;
    // The rest carries over: at scale 1, two frames owe 0.0333, which pays one step and leaves
    // 0.0133.
    if (inPhysicsStep) physicsDebt -= kPhysicsStep;
    return inPhysicsStep;
}

}  // namespace engine
