/*
 * Turns a sound into its clips by way of one table, which gives each sound a file name and a
 * number of takes, and builds the crowd's sources from those clips.
 */
#include "scenes/sounds.h"

#include "presentation/sound_manager.h"

namespace game {
namespace {

struct Recording {
    Sound sound;
    std::string_view name;
    int takes = 1;
};

constexpr Recording kRecordings[] = {
    {Sound::Whistle, "whistle", 3},
    {Sound::Bounce, "bounce", 3},
    {Sound::Pass, "pass", 3},
    {Sound::Shot, "shot", 3},
    {Sound::GoalKick, "goal_kick"},
    {Sound::Control, "control"},
    {Sound::Header, "header"},
    {Sound::Skid, "skid"},
    {Sound::Hurt, "hurt", 3},
    {Sound::KeeperLanding, "keeper_landing"},
    {Sound::Post, "post", 3},
    {Sound::Net, "net"},
    {Sound::CrowdAmbience, "crowd_ambience", 2},
    {Sound::CrowdShout, "crowd_shout", 3},
    {Sound::CrowdKickOff, "crowd_kick_off", 2},
    {Sound::CrowdNearMiss, "crowd_near_miss", 2},
    {Sound::CrowdFoul, "crowd_foul"},
    {Sound::CrowdGoal, "crowd_goal"},
    {Sound::Wipe, "wipe"},
    {Sound::TutorialSuccess, "tutorial_success"},
    {Sound::TutorialFail, "tutorial_fail"},
    {Sound::TutorialCheckPoint, "tutorial_check_point"},
    {Sound::TutorialEnd, "tutorial_end"},
};

}  // namespace

std::vector<AudioClip> ClipsOf(Sound sound) {
    // Each value of Sound must have a row in the table, because the found row is read straight
    // away.
    const Recording& recording = *std::ranges::find(kRecordings, sound, &Recording::sound);
    std::vector<AudioClip> clips;
    for (int take = 0; take < recording.takes; ++take) {
        // Takes number from 0, and a single take has its number too: "net" gives
        // "Sounds/net_0.wav", while "whistle" ends at "Sounds/whistle_2.wav".
        clips.emplace_back(fmt::format("Sounds/{}_{}.wav", recording.name, take));
    }
    return clips;
}

// There is a first clip as long as no row has a take count of 0.
AudioClip ClipOf(Sound sound) { return ClipsOf(sound).front(); }

void BuildCrowdSound() {
    SceneObject& object = SceneObject::Create("SoundManager");
    auto& manager = object.Add<SoundManager>();
    for (AudioClip clip : ClipsOf(Sound::CrowdAmbience)) {
        auto& source = object.Add<AudioSource>(clip);
        // The ambience is set to loop; the shouts below are not.
        source.loop = true;
        manager.mainAmbience.emplace_back(&source);
    }
    for (AudioClip clip : ClipsOf(Sound::CrowdShout)) {
        manager.randomPublic.emplace_back(&object.Add<AudioSource>(clip));
    }
}

}  // namespace game
