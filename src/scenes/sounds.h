// The game's sounds, for the scenes to hand out. The menus' named sounds are at
// "Sounds/" + database + "/" + name + ".wav".
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "foundations/fwd.h"

namespace game {

enum class Sound {
    Whistle,  // three: restart, half time, full time
    Bounce,   // three
    Pass,
    Shot,
    GoalKick,
    Control,
    Header,
    Skid,
    Hurt,
    KeeperLanding,
    Post,
    Net,
    CrowdAmbience,
    CrowdShout,
    CrowdKickOff,
    CrowdNearMiss,
    CrowdFoul,
    CrowdGoal,
    Wipe,
    TutorialSuccess,
    TutorialFail,
    TutorialCheckPoint,
    TutorialEnd,
};

// Every take of a sound, at least one; and the first of them.
std::vector<AudioClip> ClipsOf(Sound sound);
AudioClip ClipOf(Sound sound);

// Places the match scene's SoundManager with the sources of the crowd.
void BuildCrowdSound();

}  // namespace game
