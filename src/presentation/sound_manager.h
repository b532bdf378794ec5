// The sound of the stands: a murmur that swells as the ball nears a goal, and a chant now and then.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "foundations/singleton.h"

namespace game {

class SoundManager : public Singleton<SoundManager> {
public:
    std::vector<Handle<AudioSource>> mainAmbience;
    std::vector<Handle<AudioSource>> randomPublic;

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine PlayAfterPause(size_t index);
    void FollowDanger();

    std::vector<bool> randomPublicBool;  // that sound is waiting for its turn
    Handle<InGameState_Script> inGame;
};

}  // namespace game
