/*
 * Gathers a side's players once the sides are loaded, then on each unpaused frame advances its
 * clocks, reads the stick and, given a ball, ranks the players and lets control change hands.
 * Control travels by event: ChangeInputPlayer raises it, and the handler subscribed in OnStart
 * stores the new InputPlayer. Requests and charges come in through setters and wait in the side's
 * fields for the players to act on. isLocal picks the event, the tag and the snapshot file, so it
 * has to be set before loading and then stay as it is.
 */
#include "team/team.h"

#include "engine/statemachine/state_machine.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/snapshot_files.h"
#include "input/player_actions.h"
#include "input/vantor_input_recorder.h"
#include "match/in_game_state.h"
#include "match/pitch_triggers.h"
#include "match/scorer_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kRequestWindow = 0.5f;
constexpr float kShortestCharge = 0.1f;
constexpr float kScorePeriod = 1.0f;

// Withdrawing a request leaves the rest of its window untouched; raising it again, even while it
// is still up, restarts the full 0.5.
void SetRequest(bool& request, float& window, bool value) {
    request = value;
    if (value) window = kRequestWindow;
}

// The pointer to member lets one helper write whichever flag is named. Outside a recording the
// recorder's flags are left alone.
void Record(bool VantorInputRecorder::*field, bool value) {
    VantorInputRecorder& recorder = VantorInputRecorder::Instance();
    if (recorder.isRecording) recorder.*field = value;
}

// Each side has its own event, so subscribing, raising and unsubscribing must all see the same
// isLocal, or they would touch the other side's listeners.
Event<Player_Script*, int>& InputPlayerEvent(bool isLocal) {
    return isLocal ? EventManagerInGame::OnChangeInputPlayerLocal
                   : EventManagerInGame::OnChangeInputPlayerVisit;
}

}  // namespace

// The controlled-player event is subscribed in OnStart instead: isLocal decides which one it is,
// and a builder such as TutorialSide sets isLocal only after adding the component.
void Team::OnEnable() {
    EventManagerInGame::OnLoadedTeams.Subscribe(this, &Team::OnTeamsLoaded);
    EventManagerInGame::OnChangeNewOwner.Subscribe(this, &Team::OnChangeOwner);
    EventManagerInGame::OnKickOff.Subscribe(this, &Team::OnKickOff);
    EventManagerInGame::OnPredictedBallPosition.Subscribe(this, &Team::OnPredictedBallPosition);
}

void Team::OnDisable() {
    EventManagerInGame::OnLoadedTeams.Unsubscribe(this);
    EventManagerInGame::OnChangeNewOwner.Unsubscribe(this);
    EventManagerInGame::OnKickOff.Unsubscribe(this);
    EventManagerInGame::OnPredictedBallPosition.Unsubscribe(this);
    InputPlayerEvent(isLocal).Unsubscribe(this);
}

void Team::OnTeamsLoaded(Team* /*local*/, Team* /*visitor*/) {
    fsm = Object().Get<StateMachine>();
    const SceneObject* ball = FindObjectWithTag("Ball");
    sphere = ball ? ball->Get<Sphere>() : nullptr;
    inGame = FindComponent<InGameState_Script>();

    // Set before the loop, because the players and their hips copy it, and FindWhatToAttack later
    // compares it with the tags of areas and goals.
    Object().tag = isLocal ? kLocalTag : kVisitTag;
    arrayPlayers.clear();
    myGoalKeeper = nullptr;
    for (Player_Script* player : Object().GetAllInChildren<Player_Script>()) {
        // Read before the player is added, so the first gets 0 and indexInTeam equals his place in
        // arrayPlayers. Snapshots rely on that match.
        player->indexInTeam = static_cast<int>(arrayPlayers.size());
        arrayPlayers.emplace_back(player);
        player->Object().tag = Object().tag;
        // The hips carry his capsule, whose tag tells a passer friend from foe.
        SceneObject* hips = player->Object().FindChild("Hips");
        if (!hips) hips = player->Object().FindChild("mixamorig:Hips");
        if (hips) hips->tag = Object().tag;
        if (!myGoalKeeper) myGoalKeeper = dynamic_cast<GoalKeeper_Script*>(player);
    }
    tilesX = Globals::TILES_X;
    tilesZ = Globals::TILES_Z;
}

void Team::OnStart() {
    InputPlayerEvent(isLocal).Subscribe(this, &Team::OnChangeInputPlayer);
    FindWhatToAttack();
}

// Needs the tag and inGame that OnTeamsLoaded sets. Whatever carries another tag than the side's
// counts as the rival's; without inGame, dirAttack stays as it was.
void Team::FindWhatToAttack() {
    for (Area_Script* area : FindComponents<Area_Script>()) {
        if (area->Object().tag != Object().tag) areaOponent = area;
    }
    for (GoalTarget* target : FindComponents<GoalTarget>()) {
        if (target->Object().tag == Object().tag) continue;
        goalTarget = &target->Object();
        if (!rivalTeam) continue;
        rivalTeam->poleTargetLeft = target->poleLeft;
        rivalTeam->poleTargetRight = target->poleRight;
    }
    if (inGame && inGame->positionsToSecondPart) {
        dirAttack = inGame->positionsToSecondPart->FindChild(isLocal ? "LOCAL/DirAttack"
                                                                     : "VISIT/DirAttack");
    }
}

// The ranking has to come before the bounce switch, which compares the indexDistance values it
// writes. The ball may be created after the sides are loaded, so it is looked for again until
// there is one.
void Team::OnUpdate() {
    if (isPaused) return;
    timeToSelectNewInputPlayer += Time::Delta();
    if (inGame && !sphere) sphere = inGame->sphere;
    FollowScore();
    ReadStick();
    if (sphere) {
        RankByDistance();
        SwitchToFirstAtBounce();
    }
    if (inGame && inGame->IsState("Playing")) CheckInputControllingErrorsAndFix();
}

// The lead is refreshed about once a second and seen from this side: at 3-1 the local side holds 2
// and the visitor -2. Without a scorer it is 0.
void Team::FollowScore() {
    timeToHandleTeamByResult += Time::Delta();
    if (timeToHandleTeamByResult <= kScorePeriod) return;
    timeToHandleTeamByResult = 0;
    const ScorerManager* scorer = ScorerManager::Existing();
    const int homeLead = scorer ? scorer->score_local - scorer->score_visiting : 0;
    diffGoals = isLocal ? homeLead : -homeLead;
}

void Team::ReadStick() {
    if (Communicator::tutorial.isTutorial) playerActions = TutorialManager::playerActions;
    // On this early return fHorizontal and fVertical keep their last values, so a replay's stick
    // is not overwritten by the live one.
    if (!playerActions || VantorInputRecorder::Instance().isReplaying) return;
    // A full diagonal of (1, 1) has length 1.41 and is cut to about (0.71, 0.71), so diagonals are
    // no stronger than straight pushes; shorter pushes pass unchanged.
    const Vec3 stick = ClampLength({playerActions->Move.X(), playerActions->Move.Y(), 0}, 1);
    fHorizontal = stick.x;
    fVertical = stick.y;
}

void Team::OnChangeOwner(Player_Script* player, int /*humanIndex*/) {
    auto* keeper = dynamic_cast<GoalKeeper_Script*>(player);
    if (!keeper || !sphere) return;
    // A ball last owned by a team-mate is simply controlled. One from a rival, or with no last
    // owner at all, takes the other branch.
    const Player_Script* previous = sphere->LastOwner();
    if (previous && previous->IsTeamMateOf(*keeper)) {
        keeper->SendEvent("Controlling");
    } else {
        keeper->timeWaitToPlayAnim = 0;
        keeper->SendEvent("Get Ball Down");
    }
}

void Team::OnScoredGoal(bool /*scoredLocal*/) { isAirPass = false; }

void Team::OnSecondPartStart() { isAirPass = false; }

// Does not write InputPlayer itself; OnChangeInputPlayer does when the event arrives, along with
// whoever else listens.
void Team::ChangeInputPlayer(Player_Script* player) const {
    InputPlayerEvent(isLocal).Raise(player, 0);
}

// False leaves the player's target untouched. True means only that there was play to follow, since
// the old target may still be kept. An index outside arrayPlayers throws from at().
bool Team::AssignTacticPosition(int i) {
    if (InGameState_Script::isInCornerStates || !inGame || !sphere) return false;
    const Team* inPossession = inGame->TeamToHasPosession();
    if (!inPossession) return false;

    constexpr Vec3 kCorner{Globals::WIDTH_FIELD / 2, 0, Globals::HEIGHT_FIELD / 2};
    // Clamps the ball to the pitch. Both corners have height 0, so a ball in the air is also
    // brought down to the ground.
    const Vec3 ball = Bounds{-kCorner, kCorner}.ClosestPoint(sphere->Position());
    Player_Script& player = *arrayPlayers.at(i);
    const Vec3 oldTarget = player.targetPosition;
    inGame->tm->SetPositionTactic(*this, player, ball, inPossession == this, false, danger);
    // A target that moved less than the player's own threshold is put back, so he does not shuffle
    // after every small movement of the ball. The old one is copied above because
    // SetPositionTactic overwrites it.
    if (Distance(player.targetPosition, oldTarget) < player.distanceToAllowMoveAutomatic) {
        player.targetPosition = oldTarget;
    }
    return true;
}

// Rounds to the nearest tile and shifts the centre to the middle of the grid: with 7 columns,
// offsets -3 to 3 become 0 to 6. Before the sides are loaded the grid has no tiles and no point is
// inside.
bool Team::IsinsideArea(Vec3 point) const {
    const int column = RoundToInt(point.x / Globals::SIZE_TACTICS_TILE) + tilesX / 2;
    const int row = RoundToInt(point.z / Globals::SIZE_TACTICS_TILE) + tilesZ / 2;
    return column >= 0 && column < tilesX && row >= 0 && row < tilesZ;
}

void Team::SetRequiredPass(bool value) {
    Record(&VantorInputRecorder::recordingPass, value);
    SetRequest(requiredPass, timeSincePassRequired, value);
}

// The flag drops at once, so a second player asking in the same frame finds no request; only the
// recorder's copy waits a frame.
void Team::SpendRequiredPass() {
    requiredPass = false;
    StartRoutine(RecordSpentPass());
}

Routine Team::RecordSpentPass() {
    co_await NextFrame();
    // Records the flag as it is now rather than false, because a new press may have come during
    // the wait.
    Record(&VantorInputRecorder::recordingPass, requiredPass);
}

void Team::SetRequiredShoot(bool value) {
    Record(&VantorInputRecorder::recordingShoot, value);
    SetRequest(requiredShoot, timeSinceShootRequired, value);
}

void Team::SetRequiredAirPass(bool value) {
    SetRequest(requiredAirPass, timeSinceAirPassRequired, value);
}

void Team::SetRequiredJump(bool value) {
    Record(&VantorInputRecorder::recordingJump, value);
    SetRequest(requiredJump, timeSinceJumpRequired, value);
}

void Team::SetRequiresRunFast(bool value) {
    Record(&VantorInputRecorder::recordingRunFast, value);
    requiresRunFast = value;
}

// A tap of 0.03 counts as 0.1, while 0.7 stays 0.7.
void Team::SetFinalTimePassButtonPressed(float seconds) {
    finalPass = std::max(seconds, kShortestCharge);
}

void Team::SetFinalTimeShootButtonPressed(float seconds) {
    finalShoot = std::max(seconds, kShortestCharge);
}

void Team::SetFinalTimeAirPassButtonPressed(float seconds) {
    finalAirPass = std::max(seconds, kShortestCharge);
}

std::string_view Team::GetState() const { return fsm ? fsm->ActiveState() : std::string_view(); }

void Team::SendEvent(std::string_view event) {
    if (fsm) fsm->SendEvent(event);
}

// Holds no player handles; SaveSnapshot stores InputPlayer apart, as an index.
void Team::Describe(Fields& fields) {
    fields("danger", danger)("diffGoals", diffGoals)("isAirPass", isAirPass);
    fields("requiredPass", requiredPass)("timeSincePassRequired", timeSincePassRequired);
    fields("requiredShoot", requiredShoot)("timeSinceShootRequired", timeSinceShootRequired);
    fields("requiredAirPass", requiredAirPass);
    fields("timeSinceAirPassRequired", timeSinceAirPassRequired);
    fields("requiredJump", requiredJump)("timeSinceJumpRequired", timeSinceJumpRequired);
    fields("timePassButtonPressed", timePassButtonPressed)("finalPass", finalPass);
    fields("timeShootButtonPressed", timeShootButtonPressed)("finalShoot", finalShoot);
    fields("timeAirPassButtonPressed", timeAirPassButtonPressed)("finalAirPass", finalAirPass);
    fields("timeDuringPreparingPass", timeDuringPreparingPass);
    fields("timeDuringPreparingShoot", timeDuringPreparingShoot);
    fields("timeDuringPreparingJump", timeDuringPreparingJump);
}

std::string Team::SnapshotFile(const std::string& folder) const {
    return folder + (isLocal ? "/Teamlocal_" : "/Teamvisit_");
}

void Team::SaveSnapshot(const std::string& folder) {
    Storage::Save("Team", *this, SnapshotFile(folder));
    Storage::Save("InputPlayer", InputPlayer ? InputPlayer->indexInTeam : -1, SnapshotFile(folder));
}

// The players must already be loaded, in the order they had when saved. An index of -1, or one
// past the present players, leaves nobody under control. InputPlayer is set directly, so no event
// announces it.
void Team::LoadSnapshot(const std::string& folder) {
    LoadInto("Team", *this, SnapshotFile(folder));
    const int index = Storage::Load<int>("InputPlayer", SnapshotFile(folder));
    InputPlayer = index >= 0 && index < std::ssize(arrayPlayers) ? arrayPlayers[index] : nullptr;
}

}  // namespace game
