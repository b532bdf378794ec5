/*
 * Turns a formation table into places on the pitch. A query point is scaled into formation space,
 * turned around if the side's end requires it, and used to blend the places that nearby tiles give
 * the player; the result is then turned and scaled back. SetPositionTactic stores it as the
 * player's target, pulled towards the ball when pressing. Restarts read a single table instead.
 * The rest lets each of two teams cycle its formation index, with a flag per team that holds
 * further changes back.
 */
#include "team/tactics_manager.h"

#include "foundations/globals.h"
#include "foundations/helper.h"
#include "input/player_actions.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kRestartTableScale = 1.5f;
constexpr float kFirstRankNotPressing = 10;
// CHANGE wraps on this, so it must equal the number of entries in kFormationNames.
constexpr int kFormationCount = 3;

// A half turn about the vertical axis. It undoes itself, so the same call leads into table space
// and back.
Vec3 TurnedAround(Vec3 point, bool turn) {
    return turn ? Vec3(-point.x, point.y, -point.z) : point;
}

bool AsksForChange(const Team* team) {
    return team && team->playerActions && team->playerActions->ChangeTactic.IsPressed();
}

}  // namespace

void TacticsManager::OnStart() {
    BaseVantorFSM::OnStart();
    canChangeAgain = true;
    canChangeAgain2 = true;
}

bool TacticsManager::IsInverse(const Team& team) const {
    const bool endsChanged = inGame && (inGame->matchTime == MatchTime::SECOND_HALF ||
                                        inGame->matchTime == MatchTime::EXTRA_TIME_SECOND_HALF);
    // The home side is turned around after the change of ends, the visitors before it. Without
    // inGame the ends count as unchanged.
    return endsChanged == team.isLocal;
}

Vec3 TacticsManager::GetPositionTactic(const Team& team, const Player_Script& player,
                                       Vec3 targetPositionToAsk, bool attacking) const {
    constexpr Vec3 kScale{Globals::TACTIC_SCALE_X, 1, Globals::TACTIC_SCALE_Z};
    const Vec3 average = CalculateAveragePosition(team, Flat(targetPositionToAsk) / kScale, player,
                                                  attacking, IsInverse(team));
    return WithY(average * kScale, player.Position().y);
}

Vec3 TacticsManager::CalculateAveragePosition(const Team& team, Vec3 position,
                                              const Player_Script& player, bool posForAttack,
                                              bool inverse) const {
    // Attack and defend tables face opposite ways, so exactly one of the two needs turning for a
    // given end. In the first half the home side reads its attack table as it is and its defend
    // table turned.
    const bool mirror = posForAttack == inverse;
    const Vec3 query = TurnedAround(Flat(position), mirror);

    Vec3 sum;
    float weights = 0;
    Vec3 onNearestTile;
    float nearest = std::numeric_limits<float>::max();
    for (const TeamPositions& tile : team.tacticsSettings.positions) {
        const Vec3 place =
            (posForAttack ? tile.AttackPositions : tile.DefendPositions).at(player.indexInTeam);
        const float distance = Distance(tile.centerTile, query);
        if (distance < nearest) {
            nearest = distance;
            onNearestTile = place;
        }
        if (distance >= Globals::SIZE_TACTICS_TILE) continue;
        // Nearer tiles weigh more. Weights 5 and 2 with places at x 10 and 3 give (50 + 6) / 7 =
        // 8. A tile just inside the limit can round to 0, and if all do, the nearest tile decides.
        const float weight = static_cast<float>(RoundToInt(Globals::SIZE_TACTICS_TILE - distance));
        sum += weight * place;
        weights += weight;
    }
    // A ball far off the pitch is near no tile.
    return TurnedAround(weights > 0 ? sum / weights : onNearestTile, mirror);
}

void TacticsManager::SetPositionTactic(const Team& team, Player_Script& player, Vec3 targetPosition,
                                       bool attacking, bool immediate, float pressing,
                                       Vec3 /*offsetRandom*/) const {
    if (!player.Object().IsActive()) return;
    Vec3 target = GetPositionTactic(team, player, targetPosition, attacking);
    if (pressing > 0) {
        // Falls from 1 at rank 0 to 0 at rank 10. Rank 4 with pressing 0.5 gives 0.6 * 0.5, so the
        // target moves 30 percent of the way to the ball.
        const float eagerness =
            Helper::Remap(static_cast<float>(player.indexDistance), 0, kFirstRankNotPressing, 1, 0);
        target += Flat(inGame->sphere->Position() - target) * eagerness * pressing;
    }
    if (immediate) player.SetPosition(target);
    player.targetPosition = target;
}

Vec3 TacticsManager::GetInitTacticPositionInField(const Player_Script& go,
                                                  const Tactic::Table& tacticsSettings,
                                                  bool reverse) const {
    const Vec3 place = tacticsSettings.at(go.indexInTeam) * kRestartTableScale;
    // Setting reverse flips whichever end IsInverse gives.
    return WithY(TurnedAround(place, IsInverse(*go.MyTeam) != reverse), go.Position().y);
}

bool TacticsManager::TACTICS_KEY_PRESSED(int indexTeam) const {
    if (indexTeam == 0) return canChangeAgain && AsksForChange(humanTeam);
    return indexTeam == 1 && canChangeAgain2 && AsksForChange(humanTeam2);
}

void TacticsManager::CHANGE(int teamIndex) {
    // Runs 0, 1, 2 and back to 0.
    if (teamIndex == 0) indexTactic = (indexTactic + 1) % kFormationCount;
    if (teamIndex == 1) indexTactic2 = (indexTactic2 + 1) % kFormationCount;
}

void TacticsManager::OnFinishTweenScale() {
    if (canvas) canvas->SetActive(false);
    canChangeAgain = true;
}

void TacticsManager::OnFinishTweenScale2() {
    if (canvas2) canvas2->SetActive(false);
    canChangeAgain2 = true;
}

}  // namespace game
