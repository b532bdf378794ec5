// Which of a side's players is under control: the ranking, the switches and the watchdog.
#include "engine/physics/rigid_body.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr double kSwitchPeriod = 0.1;
constexpr float kSwitchRankFactor = 1.5f;  // how far down the ranking a switch may reach

// How long the watchdog puts up with each fault.
constexpr float kPatienceWithNoController = 0.5f;
constexpr float kPatienceWithSeveralControllers = 0.25f;
constexpr float kPatienceWithIdleInputPlayer = 0.25f;

// Stands for 1000 units squared, more than any distance on the pitch, so whoever gets it ranks
// behind everyone in play.
constexpr float kNobodyNearSquared = 1000000.0f;
constexpr float kRollingSpeed = 0.5f;
constexpr float kSidewaysPenalty = 2.0f;
constexpr float kBehindPenalty = 3.0f;
constexpr float kKeepControlDistance = 2.0f;

bool IsOnPitch(const Player_Script* player) { return player && player->Object().IsActive(); }

// The flag alone is not enough: the player must also be in one of the two named states.
bool IsController(const Player_Script* player) {
    return IsOnPitch(player) && player->isInKindControllingState &&
           (player->IsState("Controlling") || player->IsState("Waiting_For_Pass"));
}

// True, and starting over, when a fault has lasted beyond `patience`.
bool HasLasted(bool fault, float& timer, float patience) {
    // One frame without the fault resets the timer. With patience 0.25 and frames of 0.1 it reads
    // 0.1, 0.2, then 0.3, which returns true and starts over. It cannot return true in a frame
    // without the fault.
    timer = fault ? timer + Time::Delta() : 0;
    if (timer <= patience) return false;
    timer = 0;
    return true;
}

// The player on the pitch with the least measure; the first of equals.
template <class Measure>
Player_Script* Least(const Team::Players& players, const Player_Script* excluded, Measure measure) {
    Player_Script* best = nullptr;
    float least = 0;
    for (Player_Script* player : players) {
        if (player == excluded || !IsOnPitch(player)) continue;
        const float value = measure(*player);
        // The test on best lets the first candidate in whatever his measure, so the starting value
        // of least does not matter. Null means nobody qualified.
        if (best && value >= least) continue;
        best = player;
        least = value;
    }
    return best;
}

// Squared distances order the players just as real ones would, without a root. The point is
// captured by value, so the measure may outlive the argument.
auto SquaredDistanceTo(Vec3 point) {
    return
        [point](const Player_Script& player) { return LengthSquared(player.Position() - point); };
}

}  // namespace

void Team::OnChangeInputPlayer(Player_Script* player, int /*humanIndex*/) { InputPlayer = player; }

// Passing false skips the present InputPlayer, so kick-off gives control to somebody else if
// anyone is on the pitch. The second line relies on the raised event having stored him already.
void Team::OnKickOff() {
    LookForInputPlayer(false);
    if (InputPlayer) InputPlayer->SendEvent("Controlling");
}

void Team::OnPredictedBallPosition(Vec3 point) {
    if (Player_Script* nearest = InGameState_Script::SearchNearestPlayer(point, arrayPlayers)) {
        ChangeInputPlayer(nearest);
    }
}

// Without a ball the first player is returned but not announced. With one, the first player is
// also the fallback when nobody qualifies, and is then announced like any other choice.
Player_Script* Team::LookForInputPlayer(bool includeInputPlayerCurrently) {
    if (arrayPlayers.empty()) return nullptr;
    Player_Script* chosen = arrayPlayers.front();
    if (!sphere) return chosen;
    const Player_Script* skipped = includeInputPlayerCurrently ? nullptr : InputPlayer.Get();
    if (auto* nearest = Least(arrayPlayers, skipped, SquaredDistanceTo(sphere->Position()))) {
        chosen = nearest;
    }
    ChangeInputPlayer(chosen);
    return chosen;
}

// Check the result before the distance: with no ball it is null and the distance 0, which does not
// mean near; with nobody on the pitch it is null and the distance 1000000.
Player_Script* Team::GetClosestPlayer(float& distanceSquared) const {
    distanceSquared = 0;
    if (!sphere) return nullptr;
    const auto measure = SquaredDistanceTo(sphere->Position());
    Player_Script* closest = Least(arrayPlayers, nullptr, measure);
    distanceSquared = closest ? measure(*closest) : kNobodyNearSquared;
    return closest;
}

// Needs a ball, which OnUpdate checks. Rank 0 is the nearest player.
void Team::RankByDistance() {
    const auto measure = SquaredDistanceTo(sphere->Position());
    playersOrderDistance.clear();
    for (Player_Script* player : arrayPlayers) {
        if (!player) continue;
        // Those sent off come last, wherever they were left standing.
        playersOrderDistance.push_back(
            {player, IsOnPitch(player) ? measure(*player) : kNobodyNearSquared});
    }
    std::ranges::sort(playersOrderDistance, {}, &Ranked::key);
    for (int rank = 0; const Ranked& ranked : playersOrderDistance) {
        ranked.player->indexDistance = rank++;
    }
}

// Works only while a first bounce is predicted and no player of this side owns the ball.
void Team::SwitchToFirstAtBounce() {
    const Player_Script* owner = sphere->Owner();
    if (!sphere->firstBouncePosition || (owner && owner->MyTeam == this)) return;
    if (timeToSelectNewInputPlayer <= kSwitchPeriod) return;

    Player_Script* fastest = Least(arrayPlayers, InputPlayer, [](const Player_Script& player) {
        float seconds = 0;
        player.GetTimeToArriveBounceBall(seconds);
        return seconds;
    });
    if (!fastest) return;
    // Restarted even when no switch follows, so arrival times are compared at most about every 0.1
    // seconds.
    timeToSelectNewInputPlayer = 0;
    // Ranks, not distances, limit the switch: from rank 4, 4 * 1.5 = 6 lets control go to rank 5
    // but not to rank 6. A player at rank 0 keeps control here, since 0 exceeds no rank.
    if (InputPlayer && InputPlayer->indexDistance * kSwitchRankFactor > fastest->indexDistance) {
        ChangeInputPlayer(fastest);
    }
}

// Control changes hands by events that a busy player may drop, so it is checked every frame that
// exactly one player has it, and the right one.
void Team::CheckInputControllingErrorsAndFix() {
    std::vector<Player_Script*> controllers;
    for (Player_Script* player : arrayPlayers) {
        if (IsController(player)) controllers.push_back(player);
    }

    if (HasLasted(controllers.empty(), timeWithoutController, kPatienceWithNoController)) {
        // True lets the present InputPlayer be chosen again if he is the nearest, in which case he
        // only needs the event.
        if (Player_Script* nearest = LookForInputPlayer(true)) nearest->SendEvent("Controlling");
    }

    if (HasLasted(controllers.size() > 1, timeWithSeveralControllers,
                  kPatienceWithSeveralControllers)) {
        std::ranges::sort(controllers, {}, [](const Player_Script* player) {
            return LengthSquared(player->sphereInvPos);
        });
        for (Player_Script* player : controllers) {
            // Asked again because the events sent earlier in this loop may have changed his state.
            if (!player->isInKindControllingState) continue;
            // Only InputPlayer keeps control. If he is not among the controllers, all of them are
            // sent away, and the other two checks restore one later.
            if (player == InputPlayer) {
                playerController = player;
            } else {
                player->SendEvent("Move Automatic");
            }
        }
    }

    // HasLasted returns true only in a frame with the fault, so InputPlayer is not null inside the
    // block.
    if (HasLasted(InputPlayer && !InputPlayer->isInKindControllingState,
                  timeInputWithoutControlling, kPatienceWithIdleInputPlayer)) {
        InputPlayer->SendEvent("Controlling");
    }
}

// The list is filled a frame after the call, so a caller must not read it at once. The ball is
// tested after the wait because it may have gone by then.
Routine Team::ManualSwitchPlayer(Handle<Player_Script> excludePlayer, bool notComputesBallDir,
                                 int /*humanIndex*/,
                                 Handle<Player_Script> secondaryExcludedPlayer) {
    co_await NextFrame();
    if (sphere) RankForSelection(excludePlayer, secondaryExcludedPlayer, notComputesBallDir);
}

void Team::RankForSelection(const Player_Script* excluded, const Player_Script* alsoExcluded,
                            bool ignoreBallDirection) {
    const Vec3 velocity = sphere->rb->velocity;
    // In this frame the origin is where the ball is predicted on the floor, z runs the way it
    // travels and x is the distance to the side of its path.
    const Viewpoint flight = Viewpoint::Facing(sphere->predictBallPosFloor, velocity);
    // A ball at 0.5 or slower gives no useful direction, so plain distance decides and
    // IsSelectable is not asked.
    const bool favourThoseInItsWay = !ignoreBallDirection && Length(velocity) > kRollingSpeed;

    listSortedAgainstBall.clear();
    for (Player_Script* player : arrayPlayers) {
        // Stays -1 for whoever does not make the list. RankByDistance overwrites these ranks on a
        // later update, so the lasting order is the list itself.
        player->indexDistance = -1;
        if (!IsOnPitch(player) || (favourThoseInItsWay && !player->IsSelectable())) continue;
        const Vec3 seen = flight.ToLocal(player->Position());
        float key = Length(seen);
        if (favourThoseInItsWay) {
            // At (3, 0, 4) the key is 5 + 2 * 3 = 11, at 4 straight behind it is 4 * 3 = 12, and
            // at 10 straight ahead it stays 10, so the farthest man comes first.
            key = seen.z > 0 ? key + kSidewaysPenalty * std::abs(seen.x) : key * kBehindPenalty;
        }
        player->distanceBestSelection = key;
        if (player != excluded && player != alsoExcluded) listSortedAgainstBall.push_back(player);
    }
    std::ranges::stable_sort(listSortedAgainstBall, {}, [](const Player_Script* player) {
        return player->distanceBestSelection;
    });
    for (int rank = 0; Player_Script * player : listSortedAgainstBall) {
        player->indexDistance = rank++;
    }

    // With InputPlayer within 2 of that point the list holds him alone, even if he was excluded,
    // so a switch finds nobody else.
    if (InputPlayer && Distance(InputPlayer->Position(), flight.position) < kKeepControlDistance) {
        listSortedAgainstBall = {InputPlayer};
    }
}

}  // namespace game
