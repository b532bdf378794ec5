/*
 * Moves a player about the field when he is not kicking: with control of the play, going round a
 * rival, keeping his tactical place or offering a pass. Each state works out a point every frame
 * and gives it to the player's locomotion, and sends an event when another state should take over.
 * The states share their data through the player himself, chiefly checkPoint, targetPosition and
 * opponentCover. A side's markers see each other's opponentCover, which is how two of them avoid
 * choosing the same man. What a state changes on entry, such as the carrier's body shape, has to
 * be undone on its exit.
 */
#include "team/running_actions.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "foundations/helper.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"
#include "team/team.h"

namespace game {
namespace {

using Match = InGameState_Script;

// With the ball at his feet he stands lower, so that it is not caught under him.
constexpr float kCarrierHeightShare = 0.5f;
// Raising the centre lifts the foot of the shape while the top stays. A body 2 high centred at 1
// spans 0 to 2; halved and centred at 1.5 it spans 1 to 2.
constexpr float kCarrierCentreLift = 0.5f;

// While a keeper holds the ball the computer's men gather this far out from the goal they attack.
constexpr float kGatherOffGoal = 20.0f;
constexpr float kGatherSlack = 1.0f;
constexpr float kGatherSpeed = 0.75f;
constexpr float kStandingLook = 2.0f;

// A rival who faces the carrier head on is passed this far to the side.
constexpr float kWidestSwerve = 3.0f;
constexpr float kSwerveReached = 0.5f;
// Larger than kSwerveReached, so a carrier 0.8 from his point on level ground ends the dribble
// without the point being swapped for the goal.
constexpr float kDribbleDone = 1.0f;
constexpr float kRunOnAfterDribble = 5.0f;

constexpr float kTiredStamina = 0.3f;

// A marker stands this far goal-side of his man, shifting about that point now and then.
constexpr float kCoverZone = Globals::DISTANCE_TO_START_COVER;
constexpr float kGoalSideOfMan = 4.5f;
// Off his spot by 1 at most, a marker stands between 3.5 and 5.5 from his man.
constexpr float kCoverScatter = 1.0f;
constexpr float kLeastCoverShift = 1.0f;
constexpr float kMostCoverShift = 2.5f;

// The carrier is the nearest of his side to the ball; the next comes to offer him a pass, and so
// does whoever is next once that one has moved off.
constexpr int kSupporters = 1;
constexpr float kSupportPeriod = 5.0f;
constexpr float kNearestSupport = 10.0f;
// Kept below kSupportRange, so that the spot a supporter runs to can never itself put him out of
// range.
constexpr float kFurthestSupport = 15.0f;
constexpr float kSupportRange = 20.0f;
constexpr float kSupportSlack = 1.0f;
constexpr float kHoldPlaceSpeed = 0.1f;

// A player without a team counts as a person's, not the computer's.
bool IsComputerSide(const Player_Script& player) {
    return player.MyTeam && !player.MyTeam->isHuman;
}

// Open play with the ball at the rivals' feet or on its way between them.
bool IsDefending(const Player_Script& player) {
    const Match* match = player.inGame.Get();
    const Team* rivals = player.MyTeam ? player.MyTeam->rivalTeam.Get() : nullptr;
    return match && rivals && player.sphere && !player.IsKeeper() && match->IsState("Playing") &&
           !Match::isInPenalty && match->TeamToHasPosession() == rivals &&
           !match->AnyGKhasBallInHands();
}

// The rivals' goalTarget is the goal they attack, which is the markers' own. A rival at z 0
// attacking a goal at z 40 gives a point at z 4.5. Without a target the point is the rival's own
// place.
Vec3 GoalSideOf(const Player_Script& rival) {
    const Team* rivals = rival.MyTeam.Get();
    if (!rivals || !rivals->goalTarget) return Flat(rival.Position());
    const Vec3 toOurGoal = Flat(rivals->goalTarget->Position() - rival.Position());
    return Flat(rival.Position()) + Normalized(toOurGoal) * kGoalSideOfMan;
}

// The carrier is left to the man who goes for the ball.
bool IsWorthCovering(const Player_Script& rival, Vec3 place) {
    // The zone is measured from the goal-side point where the marker would stand, not from the
    // rival himself.
    return rival.Object().IsActive() && !rival.IsKeeper() && !rival.OwnsBall() &&
           FlatDistance(GoalSideOf(rival), place) <= kCoverZone;
}

// The asker is counted as well, so a man he already covers is marked in his eyes too. Cover
// therefore calls this only while the asker has nobody.
bool IsMarked(const Player_Script& rival, const Team& markers) {
    return std::ranges::any_of(markers.arrayPlayers, [&](const Player_Script* marker) {
        return marker && marker->opponentCover == &rival;
    });
}

}  // namespace

// ---- Controlling

void Controlling::OnEnter() {
    UseOutfieldClips();
    Player_Script& player = Player();
    player.SetCollidersEnabled(true);
    player.isInKindControllingState = true;
    // Whatever contact flagged him before has been judged by now.
    player.isInvolvedInPossibleFault = false;
    if (player.animator) player.animator->applyRootMotion = false;
    // A computer's man starts his decisions afresh, with his check point where he stands, so that
    // nothing from an earlier spell steers him.
    if (IsComputerSide(player)) {
        player.timeToCheckTackleAgain = 0;
        player.timeElapsed = 0;
        player.bCheckPointReached = false;
        player.checkPoint = player.Position();
    }

    CharacterController* controller = player.locomotion ? player.locomotion->cc.Get() : nullptr;
    if (controller) {
        // Measured only once and always scaled from that measure. Scaling the current height
        // instead could shrink him again on a repeated entry, from a half to a quarter.
        if (!builtShape) {
            builtShape = {controller->Center(), controller->Height(), controller->Radius()};
        }
        if (player.sphere) {
            controller->SetHeight(builtShape->height * kCarrierHeightShare);
            controller->SetCenter(builtShape->center + kUp * kCarrierCentreLift);
        }
    }
    // There is one such slot for the side: the last man to enter takes it, and leaving the state
    // does not clear it.
    if (player.MyTeam) player.MyTeam->playerController = &player;
}

void Controlling::OnUpdate() {
    Player_Script& player = Player();
    const bool isTutorial = Communicator::tutorial.isTutorial;
    if (!player.inGame && !isTutorial) {
        if (player.locomotion && player.sphere) player.locomotion->Idle(player.sphere->Position());
        return;
    }
    // Dribbling sets this to zero on its exit, so here it grows with the time spent in control
    // since the last dribble.
    player.timeDribbingStep += Time::Delta();
    // The tutorial is sorted out first because it may run without a match. Past this branch inGame
    // is known to be set, and so is the man's team.
    if (isTutorial || !IsComputerSide(player)) {
        player.Case_Controlling();
    } else if (player.sphere && player.sphere->Owner() == &player) {
        player.Case_CPU_Control();
    } else if (!player.inGame->AnyGKhasBallInHands()) {
        player.Stole_Ball();
    } else {
        WaitForKeepersBall();
    }
}

// A keeper's ball will come out: the men of the side wait for it short of the goal they attack.
void Controlling::WaitForKeepersBall() {
    Player_Script& player = Player();
    const Team& side = *player.MyTeam;
    if (!side.goalTarget || !side.rivalTeam || !side.rivalTeam->dirAttack) return;
    // The rivals attack away from this goal, so a step along their direction leads into the field.
    // With the goal at z 50 and the rivals attacking toward lower z, the men wait at z 30.
    const Vec3 wait =
        Flat(side.goalTarget->Position()) + side.rivalTeam->dirAttack->Forward() * kGatherOffGoal;
    if (Distance(player.Position(), wait) >= kGatherSlack) {
        player.locomotion->GoTo(wait, kGatherSpeed);
    } else {
        // At speed 0 the point only gives him a direction to face, the one he last moved in.
        player.locomotion->GoTo(player.Position() + player.directionInputPlayer * kStandingLook, 0);
    }
}

void Controlling::OnExit() {
    Player_Script& player = Player();
    CharacterController* controller = player.locomotion ? player.locomotion->cc.Get() : nullptr;
    // The shape exists only if an entry measured it. It is kept after the restore, ready for the
    // next entry.
    if (controller && builtShape) {
        controller->SetHeight(builtShape->height);
        controller->SetCenter(builtShape->center);
        controller->SetRadius(builtShape->radius);
    }
    RestoreKeeperClips();
    player.isInKindControllingState = false;
}

// ---- Dribbling

void Dribbling::OnEnter() {
    Player_Script& carrier = Player();
    // The rival and the point beside him are read once, on entry. If he moves afterwards the point
    // does not follow him.
    rivalToDribble = Machine().Variable<Player_Script>("PlayerInFront");
    carrier.isInKindControllingState = true;
    if (!rivalToDribble) {
        // Nobody to go round: he carries on toward the goal.
        targetToGo = carrier.Position() + carrier.Forward() * kRunOnAfterDribble;
        carrier.checkPoint = targetToGo;
        return;
    }

    const Vec3 rival = rivalToDribble->Position();
    // Two men on the same spot give no direction, so a length too small to normalise is replaced
    // by zero.
    const Vec3 toRival = Distance(carrier.Position(), rival) < kTinyLength
                             ? kZero
                             : Normalized(rival - carrier.Position());
    const Viewpoint line = IsZero(toRival) ? Viewpoint{carrier.Position(), kNoRotation}
                                           : Viewpoint::Facing(carrier.Position(), toRival);
    // The rival's facing as seen along the line from the carrier to him: forward means that he has
    // his back to the carrier, and a positive x that he looks to the carrier's right.
    const Vec3 rivalFacing = Inverse(line.rotation) * rivalToDribble->Forward();
    const Vec3 left = Normalized(Cross(toRival, kUp));
    // The more he faces the carrier, the wider he must be passed.
    const float swerve = Angle(rivalFacing, kForward) / 180.0f * kWidestSwerve;
    // He is passed on the side he is not looking to: if he looks right, the carrier goes left. A
    // rival exactly in line is passed on the right.
    targetToGo = rival + (rivalFacing.x > 0 ? left : -left) * swerve;
    carrier.checkPoint = targetToGo;
}

void Dribbling::OnUpdate() {
    Player_Script& carrier = Player();
    // Copied before the point may change below. The frame that swaps the point for the goal still
    // steers by the old one, and the new one counts from the next frame.
    const Vec3 aimedAt = carrier.checkPoint;
    const float remaining = FlatDistance(carrier.Position(), aimedAt);
    if (remaining < kSwerveReached && carrier.MyTeam->goalTarget) {
        carrier.checkPoint = carrier.MyTeam->goalTarget->Position();
    }

    const Vec3 direction =
        remaining < kTinyLength ? kZero : Normalized(Flat(aimedAt - carrier.Position()));
    carrier.directionInputPlayer = direction;
    if (!IsZero(direction) && carrier.sphere) {
        const Player_Script* owner = carrier.sphere->Owner();
        // Somebody else with the ball ends the dribble. A loose ball does not: he runs on, but
        // locomotion is told that he is not carrying it.
        if (owner && owner != &carrier) {
            carrier.SendEvent("Controlling");
        } else {
            carrier.locomotion->GoTo(carrier.Position() + direction, 1, owner == &carrier);
        }
    }

    if (Distance(carrier.Position(), carrier.checkPoint) < kDribbleDone) {
        carrier.checkPoint = carrier.Position() + carrier.Forward() * kRunOnAfterDribble;
        carrier.SendEvent("Controlling");
    }
}

void Dribbling::OnExit() {
    Player_Script& carrier = Player();
    carrier.isInKindControllingState = false;
    carrier.timeDribbingStep = 0;
}

// ---- Move_Automatic

void Move_Automatic::OnEnter() {
    Player_Script& player = Player();
    player.SetCollidersEnabled(true);
    player.isInKindControllingState = false;
    player.isInvolvedInPossibleFault = false;
    if (player.animator) player.animator->applyRootMotion = false;
    player.tackleEnded = false;
    player.arrivedToPoint = Helper::MyBool::NO;
    if (player.mainCapsuleCollider && !player.mainCapsuleCollider->IsEnabled()) {
        player.mainCapsuleCollider->SetEnabled(true);
    }
}

void Move_Automatic::OnUpdate() {
    Player_Script& player = Player();
    if (!player.sphere && player.inGame) player.sphere = player.inGame->sphere;
    const Match* match = player.inGame.Get();
    // Outside open play nothing here renews targetPosition, and he keeps to the last one he was
    // given.
    if (match && match->IsState("Playing") && !Match::isInPenalty && player.sphere &&
        player.MyTeam) {
        // With the ball in a keeper's hands, the place is asked of the tactics directly; otherwise
        // the side assigns it by his index.
        if (match->AnyGKhasBallInHands() && match->tm) {
            player.targetPosition = match->tm->GetPositionTactic(*player.MyTeam, player,
                                                                 player.sphere->Position(), false);
        } else {
            player.MyTeam->AssignTacticPosition(player.indexInTeam);
        }
    }

    // The target is put at his own height, so that a difference in level cannot keep him from
    // arriving.
    Vec3 target = WithY(player.targetPosition, player.Position().y);
    const std::optional<Vec3> cover = Cover(target);
    if (cover) target = *cover;
    // Judged before the target is shifted to keep players apart, so that shift cannot make him
    // seem to have arrived or not.
    const bool isThere = Distance(player.Position(), target) < Globals::DISTANCE_TO_ARRIVED_POINT;
    if (player.stamina > kTiredStamina) {
        target = player.CheckIfGetApartNeccessary(target);
        player.needRunFast = false;
        // A marker who has reached his spot idles facing the ball instead of running on the spot.
        // So does anyone whose target lies off the field.
        if (Helper::IsInFieldLimits(target.x, target.z, 0) && !(cover && isThere)) {
            player.locomotion->GoTo(target, 1);
        } else if (player.sphere) {
            player.locomotion->Idle(player.sphere->Position());
        }
    } else {
        // At a stamina of 0.3 or less he stops where he is and faces his target. He still rests if
        // he is already there.
        player.locomotion->Idle(target);
    }
    // A marker stays with his man, who will not stand still for long.
    if (isThere && !cover) player.SendEvent("Rest");
}

// Without this his man would go on counting as marked, and no team-mate would pick him up.
void Move_Automatic::OnExit() { StopCovering(); }

// Only asks and changes nothing, so it can be called for a player who is in another state. The
// zone lies round his tactical place, not round where he stands.
bool Move_Automatic::HasManToCover(const Player_Script& player) {
    if (!IsDefending(player)) return false;
    const Vec3 place = Flat(player.targetPosition);
    return std::ranges::any_of(
        player.MyTeam->rivalTeam->arrayPlayers, [&](const Player_Script* rival) {
            return rival && IsWorthCovering(*rival, place) && !IsMarked(*rival, *player.MyTeam);
        });
}

// Gives the point to stand at, or nothing if he should keep his tactical place. `place` is that
// tactical place, and the zone tests are made round it. A man once chosen is kept from frame to
// frame while he is worth covering, even if another comes nearer.
std::optional<Vec3> Move_Automatic::Cover(Vec3 place) {
    Player_Script& player = Player();
    if (!IsDefending(player)) {
        StopCovering();
        return std::nullopt;
    }

    // The man is dropped when he gets the ball, leaves the field of play or draws the goal-side
    // point out of the zone. Another may be found in the same frame.
    if (player.opponentCover && !IsWorthCovering(*player.opponentCover, place)) {
        player.opponentCover = nullptr;
    }
    // A new man is looked for from the nearest out.
    if (!player.opponentCover) {
        // This fills opponentDistSqrt, and the loop relies on its order to take the nearest free
        // rival first.
        player.OrderOpponentsAgainstMe(player.MyTeam->rivalTeam->arrayPlayers);
        for (const auto& [rival, squaredDistance] : player.opponentDistSqrt) {
            if (IsWorthCovering(*rival, place) && !IsMarked(*rival, *player.MyTeam)) {
                player.opponentCover = rival;
                break;
            }
        }
    }
    // Drawn out of his zone, he leaves his man to the next and goes back.
    if (!player.opponentCover || FlatDistance(player.Position(), place) > kCoverZone) {
        player.forceHeadLabel = false;
        return std::nullopt;
    }

    player.timeToRandomCoverOffset -= Time::Delta();
    // The offset is held until the timer runs out. Drawn anew every frame, it would make him
    // tremble about the spot.
    if (player.timeToRandomCoverOffset <= 0) {
        player.timeToRandomCoverOffset = MyRandom::Range(kLeastCoverShift, kMostCoverShift);
        player.randomOffsetCover = Flat(MyRandom::onUnitSphere()) * kCoverScatter;
    }
    player.forceHeadLabel = true;
    return WithY(GoalSideOf(*player.opponentCover) + player.randomOffsetCover, player.Position().y);
}

void Move_Automatic::StopCovering() {
    Player_Script& player = Player();
    player.opponentCover = nullptr;
    player.forceHeadLabel = false;
}

// ---- Support

bool Support::IsCalledFor(const Player_Script& player) {
    if (!player.IsMatchPlaying() || player.IsKeeper() || !player.MyTeam || !player.sphere) {
        return false;
    }
    const Player_Script* carrier = player.MyTeam->InputPlayer.Get();
    // Only the man in control of the side is supported, and only with the ball at his feet. His
    // own rank is normally 0, so a limit of 1 admits the next man.
    return carrier && carrier != &player && carrier->OwnsBall() &&
           carrier->IsState("Controlling") && player.indexDistance <= kSupporters &&
           Distance(player.Position(), carrier->Position()) < kSupportRange;
}

void Support::OnEnter() {
    Player().isInKindControllingState = false;
    timeInState = 0;
    // Drawn once per entry, so that the spot does not jump in and out while he runs to it.
    radomRadius = MyRandom::Range(kNearestSupport, kFurthestSupport);
}

void Support::OnUpdate() {
    Player_Script& player = Player();
    timeInState += Time::Delta();
    // The checks run in this order and each returns, so one frame sends a single event. Once his
    // time is up he leaves, even if he has just been given control.
    if (timeInState > kSupportPeriod) {
        player.SendEvent("Move Automatic");
        return;
    }
    const Player_Script* controlled = player.MyTeam ? player.MyTeam->InputPlayer.Get() : nullptr;
    if (controlled == &player) {
        player.SendEvent("Controlling");
        return;
    }
    // Looser than IsCalledFor: once he is supporting, his rank and the carrier's hold on the ball
    // no longer matter, only the distance.
    if (!controlled || !player.sphere ||
        Distance(player.Position(), controlled->Position()) >= kSupportRange) {
        player.SendEvent("Move Automatic");
        return;
    }
    const Vec3 away = Normalized(Flat(player.Position() - controlled->Position()));
    // The spot lies on the line from the carrier through him, so he moves straight in or out. With
    // a radius of 12, a man 18 away comes 6 closer and one 5 away goes 7 further out.
    const Vec3 spot = controlled->Position() + away * radomRadius;
    if (Distance(player.Position(), spot) > kSupportSlack) {
        player.locomotion->GoTo(spot, 1);
    } else {
        player.locomotion->GoTo(player.Position(), kHoldPlaceSpeed);
    }
}

}  // namespace game
