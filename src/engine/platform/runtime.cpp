/*
 * Resets the engine's modules, steps them through a frame in a fixed order and winds them down.
 * The Runtime has no data of its own; the state it drives lives in those modules.
 */
#include "engine/platform/runtime.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui.h"

namespace engine {

Runtime::Runtime(uint64_t seed) {
    Time::Reset();
    SeedRandom(seed);
    Input::Reset();
}

Runtime::~Runtime() {
    World::Quit();
    // This follows the quit notice, so that preferences set in answer to it are written too.
    Preferences::Flush();
    Scenes::Reset();
    routines::Clear();
    Tweens::Clear();
    Audio::Close();
    gui::Shutdown();
}

void Runtime::Step() {
    Time::BeginFrame();
    Input::Update();

    World::StartNewComponents();
    // A frame may have no physics step or several, as the clock decides.
    while (Time::NextPhysicsStep()) {
        World::PhysicsStep();
        Physics::Step();
    }

    ui::Update();
    World::Update();
    Tweens::Advance();
    routines::Resume();

    Animator::UpdateAll();
    World::LateUpdate();
    gui::BeginFrame();
    World::GUI();
    gui::EndFrame();

    World::DestroyPending();
    Scenes::FinishLoads();
}

}  // namespace engine
