// A match as it sounds, rendered to memory by the sound device's loopback: every sound the game
// starts is heard at its moment, and the mix never clips.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "match/in_game_state.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

constexpr int kSamplesPerFrame = static_cast<int>(Audio::kSampleRate * Time::kFrame);
// Seconds either side of a sound's start that are compared.
constexpr float kSharp = 0.12f, kSwell = 1;
constexpr float kLouder = 1.5f;
constexpr float kMurmur = 1e-3f;  // the quietest the stands are
constexpr float kPlayed = 8;      // seconds of open play
constexpr float kLongestGoal = 3;
constexpr float kLongestBackToPlay = 20;
constexpr float kAfterTheWhistle = 2;

struct Start {
    std::string address;
    size_t sample;
};

// The match, with every frame's sound rendered as it is stepped.
struct HeardMatch : Tracked {
    // The device is there before the match, as the game's is.
    MatchFixture match{{.beforeLoad = [] { ASSERT_TRUE(Audio::OpenMemory()); }}};
    std::vector<float> mix;
    std::vector<Start> starts;

    HeardMatch() {
        Audio::played.Subscribe(this, [this](AudioClip clip) {
            starts.push_back({std::string(clip.Address()), mix.size()});
        });
    }
    ~HeardMatch() { Audio::played.Unsubscribe(this); }

    bool Until(const std::function<bool()>& done, float seconds) {
        for (float waited = 0; waited < seconds; waited += Time::kFrame) {
            if (done()) return true;
            match.Step();
            Audio::Render(kSamplesPerFrame, mix);
        }
        return done();
    }

    float Loudness(size_t from, size_t to) const {
        double sum = 0;
        to = std::min(to, mix.size());
        for (size_t i = from; i < to; ++i) sum += double(mix[i]) * mix[i];
        return to > from ? float(std::sqrt(sum / double(to - from))) : 0;
    }
};

TEST(MatchSound, EverySoundIsHeardAtItsMomentAndTheMixNeverClips) {
    HeardMatch heard;
    InGameState_Script& match = heard.match.Match();
    ASSERT_TRUE(heard.Until([&] { return match.IsState("Intro"); }, 10));
    heard.match.Send("KeyPressed");
    ASSERT_TRUE(heard.Until([&] { return match.IsState("Playing"); }, 20));
    heard.Until([] { return false; }, kPlayed);
    heard.match.PutBallInGoalOf(heard.match.Away());
    ASSERT_TRUE(heard.Until([&] { return match.IsState("Goal"); }, kLongestGoal));
    // The restart after the goal is whistled.
    ASSERT_TRUE(heard.Until([&] { return match.IsState("Playing"); }, kLongestBackToPlay));
    heard.Until([] { return false; }, kAfterTheWhistle);

    // A whistle and a kick are short and sharp; the stands swell into their roar.
    const struct {
        const char* sound;
        float seconds;
    } heardAt[] = {{"whistle", kSharp}, {"pass", kSharp}, {"crowd_goal", kSwell}};
    for (const auto& [sound, seconds] : heardAt) {
        SCOPED_TRACE(sound);
        const auto start = std::ranges::find_if(heard.starts, [&](const Start& start) {
            return start.address.find(sound) != std::string::npos;
        });
        ASSERT_NE(start, heard.starts.end()) << "never played";
        const size_t window = size_t(seconds * Audio::kSampleRate);
        const float before =
            heard.Loudness(start->sample - std::min(start->sample, window), start->sample);
        const float after = heard.Loudness(start->sample, start->sample + window);
        EXPECT_GT(before, kMurmur) << "no crowd under it";
        EXPECT_GT(after, before * kLouder) << "not heard when it starts";
    }
    const float peak =
        std::ranges::max(heard.mix, {}, [](float sample) { return std::abs(sample); });
    EXPECT_LE(std::abs(peak), 1.0001f) << "the mix clips";
    Audio::Close();
}

}  // namespace
}  // namespace game
