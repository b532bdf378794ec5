#include "tour/match_pictures.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "players/animators.h"
#include "presentation/camera_manager.h"
#include "presentation/goal_net.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"

namespace tour {
namespace {

using namespace engine;
using game::EventManagerInGame;
using game::STYLE;

// How long each moment has lasted when it is at its best.
// The players are out of the tunnel and half way to their line-up; the bot is held back till then,
// since it would skip the walk-out at once.
constexpr float kWalkOutShown = 8;
constexpr float kKickOffShown = 0.5f;
constexpr float kOpenPlayShown = 3;  // the scoreboard has faded in after the kick-off
constexpr float kBallInFlight = 0.3f;
constexpr float kShotInFlight = 0.15f;
constexpr float kNetBulging = 0.2f;  // after the ball has met the net
constexpr float kGoalOverlayShown = 1.5f;
constexpr float kReplayShown = 1.5f;
constexpr float kBreakShown = 1;
// A moment gone by this long is no longer the one asked for.
constexpr float kMomentLasts = 0.5f;
// A rig needs a moment to fly to where it looks from.
constexpr float kRigSettles = 1.5f;
// Half way into his dive a keeper is at full stretch.
constexpr float kFullStretch = 0.35f;
// Coming down from this high, a lofted ball is well on its way to its marker.
constexpr float kLoftedHeight = 3;

float Now() { return Time::UnscaledNow(); }

constexpr MatchPictures::Rig kRigs[] = {{"open-play-zoom", STYLE::ZOOM},
                                        {"open-play-tv", STYLE::TV}};

}  // namespace

MatchPictures::MatchPictures(TakePicture take) : take(std::move(take)) {
    EventManagerInGame::OnPassPositionResult.Subscribe(this, [this](Vec3) { lastPass = Now(); });
    EventManagerInGame::OnShoot.Subscribe(this,
                                          [this](game::Player_Script*, Vec3) { lastShot = Now(); });
}

MatchPictures::~MatchPictures() {
    EventManagerInGame::OnPassPositionResult.Unsubscribe(this);
    EventManagerInGame::OnShoot.Unsubscribe(this);
}

bool MatchPictures::WasTaken(std::string_view name) const {
    return std::ranges::find(taken, name) != taken.end();
}

bool MatchPictures::IsDue(std::string_view name, float since, float seconds) const {
    if (since < 0 || WasTaken(name)) return false;
    const float waited = Now() - since;
    return waited >= seconds && waited < seconds + kMomentLasts;
}

bool MatchPictures::HoldsTheMatch(const game::InGameState_Script& match) const {
    return match.IsState("Intro") && !WasTaken("walk-out");
}

void MatchPictures::Take(std::string_view name) {
    taken.emplace_back(name);
    take(name);
}

void MatchPictures::Watch(const game::InGameState_Script& match, bool cameraIsFree) {
    const std::string now(match.GetState());
    if (now != state) {
        state = now;
        stateSince = Now();
    }
    const auto lasted = [&](std::string_view name, const char* graphState, float seconds) {
        return state == graphState && IsDue(name, stateSince, seconds);
    };

    if (lasted("walk-out", "Intro", kWalkOutShown)) Take("walk-out");
    if (lasted("kick-off", "Wait Kick Off", kKickOffShown)) Take("kick-off");
    if (lasted("open-play", "Playing", kOpenPlayShown)) Take("open-play");
    if (state == "Playing") {
        if (IsDue("pass", lastPass, kBallInFlight)) Take("pass");
        if (IsDue("shot", lastShot, kShotInFlight)) Take("shot");
        if (!WasTaken("keeper-dive") && IsAKeeperDiving()) Take("keeper-dive");
        if (!WasTaken("lofted-ball") && IsALoftedBallComingDown(match)) Take("lofted-ball");
    }
    // A goal's net swings from the moment the ball is in the goal mouth.
    const bool netSwings = std::ranges::any_of(FindComponents<game::NetCloth>(),
                                               [](const auto* net) { return net->isSimulating(); });
    if (netSwings && !netSwung) lastNet = Now();
    netSwung = netSwings;
    if (IsDue("net-bulging", lastNet, kNetBulging)) Take("net-bulging");
    if (lasted("goal", "Goal", kGoalOverlayShown)) Take("goal");
    if (lasted("replay", "Replay", kReplayShown)) Take("replay");
    if (lasted("half-time", "Half Screen", kBreakShown)) Take("half-time");
    if (lasted("full-time", "Full Screen", kBreakShown)) Take("full-time");
    ShowEachRig(match, cameraIsFree);
    ShowEachLook(match, cameraIsFree);
}

// One moment of open play at each quality level, then without the stadium's details, which the
// stadium takes away in its next frame.
void MatchPictures::ShowEachLook(const game::InGameState_Script& match, bool cameraIsFree) {
    if (!cameraIsFree || !match.IsState("Playing") || !WasTaken("open-play-tv")) return;
    if (!WasTaken("quality-0")) {
        const int chosen = Quality::Level();
        for (int level = 0; level < Quality::kLevelCount; ++level) {
            Quality::SetLevel(level);
            Take(fmt::format("quality-{}", level));
        }
        Quality::SetLevel(chosen);
        return;
    }
    if (WasTaken("no-stadium-details")) return;
    bool& details = game::Communicator::gameOptions.stadiumDetails;
    if (!detailsTakenAway) {
        detailsTakenAway = true;
        detailsWereShown = std::exchange(details, false);
        return;
    }
    Take("no-stadium-details");
    details = detailsWereShown;
}

// Open play under the zoom, then the TV camera, then back to the normal one; a restart, which
// has cameras of its own, sends it back to the normal one until the next open play.
void MatchPictures::ShowEachRig(const game::InGameState_Script& match, bool cameraIsFree) {
    auto* cameras = game::CameraManager::Existing();
    if (!cameras) return;
    const bool inOpenPlay = match.IsState("Playing");
    if (shownRig && (!inOpenPlay || !cameraIsFree)) {
        cameras->ChangeCamera(STYLE::NORMAL);
        shownRig.reset();
        return;
    }
    if (!inOpenPlay || !cameraIsFree || !WasTaken("open-play")) return;
    if (shownRig && Now() - rigSince >= kRigSettles) {
        Take(shownRig->name);
        cameras->ChangeCamera(STYLE::NORMAL);
        shownRig.reset();
    }
    if (shownRig) return;
    for (const Rig& rig : kRigs) {
        if (WasTaken(rig.name)) continue;
        cameras->ChangeCamera(rig.style);
        shownRig = rig;
        rigSince = Now();
        return;
    }
}

bool MatchPictures::IsAKeeperDiving() const {
    return std::ranges::any_of(FindComponents<game::GoalKeeper_Script>(), [](const auto* keeper) {
        const Animator* animator = keeper->animator.Get();
        return animator && animator->IsInState(game::kDiveState) &&
               animator->currentState().normalizedTime >= kFullStretch;
    });
}

bool MatchPictures::IsALoftedBallComingDown(const game::InGameState_Script& match) const {
    const game::Renderer* ring = match.ballFloorSelector.Get();
    return ring && ring->IsEnabled() && match.sphere && game::Sphere::isGoingDown &&
           match.sphere->Position().y > kLoftedHeight;
}

}  // namespace tour
