/*
 * Plays the stands' ambience at a volume that trails the danger summed over the teams, and replays
 * extra sounds after random pauses. OnStart prepares one waiting flag for each extra sound, and
 * OnUpdate reads the flags to decide which pauses to begin. In a free game both return early.
 */
#include "presentation/sound_manager.h"

#include "engine/core/random.h"
#include "foundations/communicator.h"
#include "match/in_game_state.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kShortestPause = 20;
constexpr float kLongestPause = 50;
constexpr float kSwellRate = 0.9f;  // the share of the gap closed in a second

bool StandsAreEmpty() {
    return Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME;
}

}  // namespace

void SoundManager::OnStart() {
    inGame = FindComponent<InGameState_Script>();
    randomPublicBool.assign(randomPublic.size(), false);
    if (StandsAreEmpty()) return;
    for (const auto& source : mainAmbience) source->Play();
}

void SoundManager::OnUpdate() {
    if (StandsAreEmpty()) return;
    for (size_t i = 0; i < randomPublic.size(); ++i) {
        if (!randomPublic[i]->IsPlaying() && !randomPublicBool[i]) StartRoutine(PlayAfterPause(i));
    }
    if (inGame && inGame->sphere) FollowDanger();
}

Routine SoundManager::PlayAfterPause(size_t index) {
    // Raised before the wait: the source stays silent for 20 to 50 s, and without the flag
    // OnUpdate would start another routine for it on each frame.
    randomPublicBool[index] = true;
    co_await Seconds(DressingRandom().Range(kShortestPause, kLongestPause));
    randomPublic[index]->Play();
    randomPublicBool[index] = false;
}

void SoundManager::FollowDanger() {
    float danger = 0;
    for (const Team* team : inGame->teams) danger += team ? team->danger : 0;
    for (const auto& source : mainAmbience) {
        // At 60 frames a second one step closes 0.9 / 60, or 1.5%, of the gap.
        source->SetVolume(InGameState_Script::isInIntro
                              ? 1
                              : Lerp(source->Volume(), danger, Time::Delta() * kSwellRate));
    }
}

}  // namespace game
