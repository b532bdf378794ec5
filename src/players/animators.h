// The animator controllers of everybody on and around the pitch, and the clips that they play.
#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "foundations/fwd.h"

namespace game {

inline constexpr std::string_view kOutfieldAnimator = "Animators/Locomotion";
inline constexpr std::string_view kKeeperAnimator = "Animators/GoalKeeper";
inline constexpr std::string_view kRefereeAnimator = "Animators/Referee";
inline constexpr std::string_view kCoachAnimator = "Animators/Coach";
inline constexpr std::string_view kTrophyAnimator = "Animators/Celebration";
inline constexpr std::string_view kFlagBearerAnimator = "Animators/FlagBearer";

// The keeper's save, aimed by what "JumpX" and "JumpY" hold when it is played.
inline constexpr std::string_view kDiveStateName = "Dive";
inline constexpr AnimatorId kDiveState = kDiveStateName;

// A header met standing, the ball being at his head already; "jumping" is the other.
inline constexpr std::string_view kStandingHeaderState = "HeadShotFloor";

// Throws for an unknown name.
const AnimatorController& LoadAnimatorController(std::string_view name);

// Read on first use.
const ClipLibrary& FigureClips();

}  // namespace game
