// The replay's controls, as a person at the match uses them by each device: the replay shows what
// was recorded, pauses, rewinds and is left, and replaying touches nothing of the match.
#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/render/renderer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/replay_manager.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using driver::HandsOn;

constexpr float kFilled = 6;  // seconds of play: more than the ring holds
constexpr float kLongestWaitForReplay = 8;
constexpr float kLongestBackToPlay = 20;
constexpr int kMostArrowSteps = 4;
// A replayed ball is where it was recorded, give or take the part of a frame at which the
// recording took it: a fast ball's travel in a frame.
constexpr float kRecordedWithin = 0.2f;
constexpr float kStill = 1e-4f;
constexpr size_t kOpeningFrames = 8;
constexpr float kWhilePaused = 0.5f;
// A replayed figure stands as it stood in some recorded frame: every bone of every player turned
// as then, give or take a frame or two of a sprinting leg, between a frame and its sample.
constexpr float kPosedWithinDegrees = 20;

// Every bone of every player on the pitch, as it turns from its parent.
using Pose = std::vector<Quat>;

Pose PoseOfPlayers(MatchFixture& match) {
    Pose pose;
    for (const Team* team : {&match.Home(), &match.Away()}) {
        for (const Handle<Player_Script>& player : team->arrayPlayers) {
            if (!player || player->isInBanquillo || !player->skinned) continue;
            for (const Handle<SceneObject>& bone : player->skinned->Bones()) {
                if (bone) pose.push_back(bone->LocalRotation());
            }
        }
    }
    return pose;
}

// How far, in degrees, the bone that turned most stands from the nearest recorded pose.
float DegreesFromNearestPose(const Pose& pose, const std::vector<Pose>& recorded) {
    float nearest = std::numeric_limits<float>::max();
    for (const Pose& then : recorded) {
        if (then.size() != pose.size()) continue;
        float worst = 0;
        for (size_t bone = 0; bone < pose.size() && worst < nearest; ++bone) {
            worst = std::max(worst, Angle(pose[bone], then[bone]));
        }
        nearest = std::min(nearest, worst);
    }
    return nearest;
}

SceneObject* ReplayControl(const char* name) {
    for (ui::View* view : FindComponents<ui::View>()) {
        if (view->name == "ShowReplay" && view->IsVisible())
            return view->Object().FindDescendant(name);
    }
    return nullptr;
}

// Each device uses a control its own way: a finger touches it, keys and pads step the selection
// to it and press.
void Use(MatchFixture& match, driver::VirtualHands& hands, const char* name) {
    SceneObject* control = ReplayControl(name);
    ASSERT_TRUE(control) << "no " << name << " on the replay's screen";
    if (hands.Device() == HandsOn::Touch) {
        driver::TouchAt(ui::ScreenBoxOf(*control).Centre());
        match.Step(3);
        return;
    }
    const auto isSelected = [&] {
        const ui::Selectable* current = ui::Selection::Current();
        return current && &current->Object() == control;
    };
    // The controls stand in a row.
    for (int step = 0; step < kMostArrowSteps && !isSelected(); ++step) {
        const ui::Selectable* current = ui::Selection::Current();
        const bool toTheLeft = current && ui::ScreenBoxOf(*control).Centre().x <
                                              ui::ScreenBoxOf(current->Object()).Centre().x;
        if (hands.Device() == HandsOn::Keyboard) {
            driver::TapKey(toTheLeft ? Key::Left : Key::Right);
        } else {
            hands.Lean({toTheLeft ? -1.0f : 1.0f, 0});
            match.Step(2);
            hands.Lean({0, 0});
        }
        match.Step(2);
    }
    ASSERT_TRUE(isSelected()) << "the arrows never reach " << name;
    if (hands.Device() == HandsOn::Keyboard) {
        driver::TapKey(Key::Enter);
    } else {
        hands.Tap(PadControl::Action1);
    }
    match.Step(2);
}

bool IsNear(Vec3 point, const std::vector<Vec3>& path) {
    return std::ranges::any_of(path,
                               [&](Vec3 at) { return Distance(at, point) < kRecordedWithin; });
}

struct KickCounter : Tracked {
    int kicks = 0;
    KickCounter() {
        EventManagerInGame::OnShoot.Subscribe(this, [this](Player_Script*, Vec3) { ++kicks; });
        EventManagerInGame::OnPassPositionResult.Subscribe(this, [this](Vec3) { ++kicks; });
        EventManagerInGame::OnChangeBallVelocity.Subscribe(this, [this](Vec3) { ++kicks; });
    }
    ~KickCounter() {
        EventManagerInGame::OnShoot.Unsubscribe(this);
        EventManagerInGame::OnPassPositionResult.Unsubscribe(this);
        EventManagerInGame::OnChangeBallVelocity.Unsubscribe(this);
    }
};

class ReplayControls : public testing::TestWithParam<HandsOn> {};

TEST_P(ReplayControls, PauseRewindAndLeaveAReplayOfWhatWasRecorded) {
    // The person plays away: the home side kicks off, and again after his goal.
    MatchFixture match({.awayIsHuman = true});
    // Set once the match has loaded, which reads the options file. With inverse kinematics on,
    // every head turns to the ball or the stick as it did then.
    Communicator::gameOptions.replay = true;
    Communicator::gameOptions.IK = true;
    const auto hands = driver::VirtualHands::On(GetParam());
    match.KickOff();
    std::vector<Vec3> played;
    std::vector<Pose> posed;
    const auto recordPlay = [&] {
        played.push_back(match.Ball().Position());
        posed.push_back(PoseOfPlayers(match));
    };
    for (float t = 0; t < kFilled; t += Time::kFrame) {
        match.Step();
        recordPlay();
    }
    match.PutBallInGoalOf(match.Home());
    // The recording goes on a moment past the goal.
    std::vector<Vec3> opening;  // the first frames of the replay
    ASSERT_TRUE(match.sandbox.RunUntil(
        [&] {
            if (!ReplayManager::itIsReplaying) recordPlay();
            if (ReplayManager::itIsReplaying && opening.size() < kOpeningFrames) {
                opening.push_back(match.Ball().Position());
            }
            return opening.size() == kOpeningFrames && ReplayControl("Leave");
        },
        kLongestWaitForReplay));

    const KickCounter counter;
    std::vector<Vec3> shown;
    for (int frame = 0; frame < 30; ++frame) {
        match.Step();
        shown.push_back(match.Ball().Position());
        EXPECT_TRUE(IsNear(shown.back(), played)) << "frame " << frame << " of the replay";
        EXPECT_LT(DegreesFromNearestPose(PoseOfPlayers(match), posed), kPosedWithinDegrees)
            << "the figures' bones in frame " << frame << " of the replay";
    }

    Use(match, *hands, "PlayPause");
    EXPECT_TRUE(ReplayManager::Instance().isPausedReplay);
    const Vec3 paused = match.Ball().Position();
    match.Run(kWhilePaused);
    EXPECT_LT(Distance(match.Ball().Position(), paused), kStill) << "the paused replay goes on";

    Use(match, *hands, "PlayPause");
    EXPECT_FALSE(ReplayManager::Instance().isPausedReplay);
    match.Run(kWhilePaused);

    // Back to the oldest sample, which the replay showed first.
    Use(match, *hands, "Rewind");
    bool rewound = false;
    for (size_t frame = 0; frame < kOpeningFrames && !rewound; ++frame) {
        rewound = IsNear(match.Ball().Position(), opening);
        match.Step();
    }
    EXPECT_TRUE(rewound) << "not back at the start";

    Use(match, *hands, "Leave");
    EXPECT_TRUE(match.sandbox.RunUntil([] { return !ReplayManager::itIsReplaying; }, 3));
    EXPECT_EQ(counter.kicks, 0) << "the replay kicked the ball again";
    EXPECT_TRUE(match.RunUntilState("Playing", kLongestBackToPlay)) << match.State();
    Communicator::gameOptions.replay = false;
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, ReplayControls,
                         testing::Values(HandsOn::Keyboard, HandsOn::Pad, HandsOn::Touch),
                         [](const auto& info) { return std::string(driver::NameOf(info.param)); });

}  // namespace
}  // namespace game
