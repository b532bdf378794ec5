#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/scorer_manager.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/non_walkable_manager.h"
#include "presentation/transition.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"
#include "team/team.h"

namespace game {

namespace {

constexpr float kTakerStepBack = 1.0f;
constexpr float kTakerBehindBall = 0.5f;
constexpr float kReceiverAhead = 12.0f;
constexpr int kStartMatchMilliseconds = 100;
// The flags of the last kicks and fouls outlive the restart by this much of open play.
constexpr float kKickFlagsLinger = 1.0f;
constexpr float kScoreboardUnfoldScale = 0.33f;

constexpr AnimatorId kVictoryLayer = "Victory";

// Scanning from the end of the list: the first active player but `skipped`, or null.
Player_Script* LastActiveBefore(const Team::Players& players, const Player_Script* skipped) {
    for (auto player = players.rbegin(); player != players.rend(); ++player) {
        Player_Script* candidate = *player;
        if (candidate && candidate != skipped && candidate->Object().IsActive()) return candidate;
    }
    return nullptr;
}

void ChooseKickOffPair(const Team& side, Handle<Player_Script>& passer,
                       Handle<Player_Script>& passed) {
    Player_Script* taker = LastActiveBefore(side.arrayPlayers, nullptr);
    if (!taker) return;
    passer = taker;
    if (Player_Script* receiver = LastActiveBefore(side.arrayPlayers, taker)) passed = receiver;
}

// The taker stands over the ball facing his own keeper, and the receiver waits further back.
Routine PlaceKickOffPair(Handle<InGameState_Script> inGame, Handle<Player_Script> passer,
                         Handle<Player_Script> passed) {
    co_await NextFrame();
    if (!inGame || !passer) co_return;
    if (passer->mainCapsuleCollider) passer->mainCapsuleCollider->SetEnabled(false);
    EventManagerInGame::InvokeChangeOwner(passer, 0);
    if (passer->MyTeam->isLocal) {
        EventManagerInGame::InvokeChangeInputPlayerLocal(passer, 0);
    } else {
        EventManagerInGame::InvokeChangeInputPlayerVisit(passer, 0);
    }
    if (Player_Script* keeper = passer->MyTeam->arrayPlayers.front())
        passer->Face(keeper->Position());
    passer->SetPosition(passer->Position() - passer->Forward() * kTakerStepBack);
    passer->SendEvent("Kick Offer");

    const Vec3 ball = inGame->sphere->Position();
    const Vec3 facing = passer->Forward();
    passer->SetPosition(Vec3(ball.x, passer->Position().y, ball.z) - facing * kTakerBehindBall);
    if (!passed) co_return;
    passed->SetPosition(passer->Position() + facing * kReceiverAhead);
    passed->Face(passer->Position());
}

}  // namespace

// The intro

Routine InGameState_Script::INIT() {
    co_await NextFrame();
    isInIntro = true;
    IsVisitantTurnThrow = false;
    // Everybody takes his defending place, whoever kicks off.
    for (const Handle<Team>& side : teams) {
        if (!side) continue;
        for (Player_Script* player : side->arrayPlayers) {
            if (!player) continue;
            player->targetPosition = tm->GetInitTacticPositionInField(
                *player, side->tacticsSettings.kickOffDefend, true);
            player->Reset();
        }
    }
}

bool InGameState_Script::CHECKFORANYKEY() {
    isInGameMenus = true;
    const InputDevice& device = Input::ActiveDevice();
    return device.Action1().IsPressed() || device.Action2().IsPressed() ||
           device.Action3().IsPressed() || Input::MouseState(MouseButton::Left).IsPressed() ||
           (no_match_intro && isInIntro);
}

void InGameState_Script::IS_FADE_ABLE_TO_HIDE() {
    if (hasFadeAbleToHide) SendEvent("FINISHED");
}

void InGameState_Script::TRANSITION_OPEN() {
    if (transition) transition->Open();
}

void InGameState_Script::TRANSITION_CLOSE() {
    if (transition) transition->Close();
}

void InGameState_Script::OnTransitionCupFill() {
    if (PenaltiesArray::IsInPenaltyArray && penaltiesArray) {
        penaltiesArray->SendEvent("Transition");
    } else {
        SendEvent("Transition");
    }
}

void InGameState_Script::RELEASE_PLAYERS_FIELD() {
    IsVisitantTurnThrow = false;
    for (Player_Script* player : allPlayers) {
        if (player) player->SendEvent("Go Field");
    }
}

// The kick-off

void InGameState_Script::SelectPasserAndPassed() {
    if (local) ChooseKickOffPair(*local, passerLocal, passedLocal);
    if (visit) ChooseKickOffPair(*visit, passerVisitor, passedVisitor);
    CameraManager::Instance().ChangeCamera(Communicator::match.camera);
}

void InGameState_Script::PlacePlayersForKickOff(Player_Script* passer, Player_Script* passed) {
    StartTask(PlaceKickOffPair(this, passer, passed));
}

Routine InGameState_Script::EnableSphereDelay(float time) {
    co_await Seconds(time);
    if (sphere) sphere->SetEnabled(true);
}

Routine InGameState_Script::KICK_OFF() {
    // Only the halves start with a whistle: the first kick-off comes after the wipe's own sound.
    if (matchTime == MatchTime::FIRST_HALF || matchTime == MatchTime::SECOND_HALF) {
        StartRoutine(PlayKickOffSound());
    }
    isInGameMenus = false;
    if (sphere) sphere->SetEnabled(true);
    for (const Handle<Team>& side : teams) {
        if (!side) continue;
        for (Player_Script* player : side->arrayPlayers) {
            if (!player || !player->animator) continue;
            if (player->animator->HasLayer(kVictoryLayer)) {
                player->animator->SetLayerWeight(kVictoryLayer, 0);
            }
        }
    }
    co_await RealMilliseconds(kStartMatchMilliseconds);
    EventManagerInGame::InvokeStartMatch();
}

void InGameState_Script::KICK_OFF_DONE() {
    NonWalkableManager::Instance().DeactiveWalkableZones();
    ScorerManager::Instance().UnFold(kScoreboardUnfoldScale);
    for (const Handle<Team>& side : teams) {
        if (!side) continue;
        for (Player_Script* player : side->arrayPlayers) {
            if (player && !player->IsState("Controlling")) player->SendEvent("Move Automatic");
        }
    }
    isInKickOff = false;
    SendEvent("FINISHED");
}

// Open play

void InGameState_Script::PLAYING_INIT() {
    canShootPenalty = true;
    isInGoal = false;
    if (sphere) {
        sphere->rb->useGravity = true;
        // A ball that crossed a line while play stood still is called out now.
        sphere->rb->ForgetTriggers();
    }
    for (const Handle<Team>& side : teams) {
        if (side) side->indexChangePlayer = 0;
    }
    StartRoutine(ClearKickFlagsLater());
    isInSaquePuertaStates = false;
    if (WhoCommitPossibleFault) WhoCommitPossibleFault->isInvolvedInPossibleFault = false;
    if (Aggreded) Aggreded->isInvolvedInPossibleFault = false;
    NonWalkableManager::Instance().DeactiveWalkableZones();
    timeSincePlayingStateResumed = 0;
}

void InGameState_Script::PLAYING() { timeSincePlayingStateResumed += Time::Delta(); }

Routine InGameState_Script::ClearKickFlagsLater() {
    co_await Seconds(kKickFlagsLinger);
    isInShoot = false;
    isInPass = false;
    // A foul given within that second is being judged: its flags stay until it is settled. One
    // that stops play leaves them to its own restart; one that comes to nothing takes them along,
    // or every later pass of open play would count as one of a restart, and never time out.
    const auto isNewFoul = [this] {
        return (WhoCommitPossibleFault && WhoCommitPossibleFault->isInvolvedInPossibleFault) ||
               (Aggreded && Aggreded->isInvolvedInPossibleFault);
    };
    while (isNewFoul()) {
        co_await NextFrame();
        if (!IsState("Playing")) co_return;
    }
    isInFault = false;
    isInPenalty = false;
    isInFreeKick = false;
}

}  // namespace game
