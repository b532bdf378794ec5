#include "presentation/banquillo.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "foundations/globals.h"

namespace game {
namespace {

// The coaches come to life a little apart, so that the two benches never move as one.
constexpr int kEarliestStartMs = 500;
constexpr int kLatestStartMs = 1000;

}  // namespace

void Coach::OnStart() { StartTask(StartOutOfStep()); }

Routine Coach::StartOutOfStep() {
    anim = Object().GetInChildren<Animator>();
    const int delay = DressingRandom().Range(kEarliestStartMs, kLatestStartMs);
    co_await RealMilliseconds(delay);
    if (anim) anim->SetTrigger("Start");
    if (HeadBone) HeadBone->SetLocalScale(Globals::HEAD_SCALE);
}

}  // namespace game
