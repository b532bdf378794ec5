/*
 * Runs the penalty shoot-out as a state graph on the machine named "PenaltiesArray". Enabling the
 * component resets the counters, builds the graph if the machine has no states yet and starts it.
 * The states then call the methods here: takers are chosen, and home and away kick in turn, each
 * kick being prepared, played through the match's penalty methods, wiped and counted. NEXT_TURN
 * compares the scores and sends the event that leads to another turn or to a winner. Taker,
 * offender and foul flags live in InGameState_Script, so PREPARE_PENALTY has to come before
 * PENALTY_INIT.
 */
#include "match/penalties_array.h"

#include <string>

#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/statemachine/graph.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "match/set_piece.h"
#include "presentation/camera_manager.h"
#include "presentation/goal_net.h"
#include "presentation/non_walkable_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr size_t kTakersPerSide = PenaltiesArray::kTurns;
constexpr Vec3 kKeepersSpot{0, 0, 59};  // a metre off the goal line at +z
constexpr float kCelebrationSeconds = 5.0f;
constexpr Color kScored{0, 1, 0, 1};
constexpr Color kMissed{1, 0, 0, 1};

constexpr std::string_view kGraphName = "PenaltiesArray";
constexpr std::string_view kSpotPath = "SetUpStadium/Triggers/LOCAL/Area_Trigger_Local/Penalty";
constexpr std::string_view kGoalPath = "SetUpStadium/Positions/LOCAL/goalPosition_local";

void StillNets(const std::vector<Handle<NetCloth>>& nets) {
    for (NetCloth* net : nets) {
        if (!net) continue;
        net->SetIsSimulating(false);
        if (net->colliderWhenGoal) net->colliderWhenGoal->SetActive(false);
    }
}

// The keeper must be first in arrayPlayers. An empty list, or a first player who is no
// GoalKeeper_Script, gives null, and callers have to allow for it.
GoalKeeper_Script* KeeperOf(const Team* side) {
    if (!side || side->arrayPlayers.empty()) return nullptr;
    return dynamic_cast<GoalKeeper_Script*>(side->arrayPlayers.front().Get());
}

}  // namespace

void PenaltiesArray::OnCreate() {
    inGame = Object().Get<InGameState_Script>();
    for (StateMachine* machine : Object().GetAll<StateMachine>()) {
        if (machine->Name() == kGraphName) fsm = machine;
    }
    FindScene();
}

// The stadium's set-up may come after this component, so it is looked for again when needed.
void PenaltiesArray::FindScene() {
    if (!inGame) inGame = FindComponent<InGameState_Script>();
    if (!goalTransform) goalTransform = FindObject(kGoalPath);
    if (!penaltyPosition) penaltyPosition = FindObject(kSpotPath);
}

void PenaltiesArray::OnEnable() {
    IsInPenaltyArray = true;
    // The taker indices count from 0, but turn counts from 1. All of this is reset before the
    // machine is enabled, so that Start does not show the score of an earlier shoot-out.
    indexLocalPlayerToShoot = indexVisitPlayerToShoot = 0;
    turn = 1;
    penaltyScored = false;
    score_local = score_visit = 0;
    FindScene();
    if (!fsm) return;
    if (fsm->States().empty()) BuildGraph(*fsm);
    fsm->SetEnabled(true);
}

void PenaltiesArray::OnDisable() { IsInPenaltyArray = false; }

void PenaltiesArray::INIT_PENALTIES() {
    FindScene();
    goalkeeperLocal = KeeperOf(inGame->local);
    goalkeeperVisit = KeeperOf(inGame->visit);
    for (GoalKeeper_Script* keeper : {goalkeeperLocal.Get(), goalkeeperVisit.Get()}) {
        if (!keeper) continue;
        keeper->Reset();
        keeper->Face(WithY(inGame->center->Position(), keeper->Position().y));
    }

    // The last of each list take the kicks, and nobody who has been sent off.
    const auto chooseTakers = [](const Team* side, Takers& takers) {
        takers.clear();
        if (!side) return;
        // Walks from the end of the list: with eleven players index 10 kicks first, then 9, and if
        // 9 is off the pitch, 8 follows 10. A keeper at index 0 is reached only when the others
        // are too few. The list may stay shorter than kTakersPerSide.
        for (auto it = side->arrayPlayers.rbegin(); it != side->arrayPlayers.rend(); ++it) {
            if (takers.size() == kTakersPerSide) break;
            if (set_piece::IsOnPitch(*it)) takers.push_back(*it);
        }
    };
    chooseTakers(inGame->local, listShhoterLocal);
    chooseTakers(inGame->visit, listShhoterVisit);
    tandaPenaltiesGK = kKeepersSpot;
}

void PenaltiesArray::PREPARE_PENALTY(bool isLocal) {
    StillNets(cloths);
    // On the first kick this is whoever the match last recorded as fouled, later the taker of the
    // kick before. He has to be moved before Aggreded is overwritten below.
    if (Player_Script* previous = inGame->Aggreded.Get()) {
        previous->SetPosition(inGame->center->Position());
    }
    shootingLocal = isLocal;
    if (Sphere* ball = inGame->sphere.Get()) {
        if (ball->sphereCollider) ball->sphereCollider->SetRadius(ball->originalRadius);
        if (ball->rb) ball->rb->mass = 1;
    }

    Takers& takers = isLocal ? listShhoterLocal : listShhoterVisit;
    const Takers& others = isLocal ? listShhoterVisit : listShhoterLocal;
    size_t& next = isLocal ? indexLocalPlayerToShoot : indexVisitPlayerToShoot;
    if (takers.empty()) return;
    // The index wraps, so a side with three takers kicks in the order 0, 1, 2, 0. next refers to
    // the side's own counter, so the two sides advance separately.
    Player_Script* taker = takers[next % takers.size()].Get();
    next = (next + 1) % takers.size();
    // The kick is set up as a foul: the taker is the fouled player, and the offender is the other
    // side's first taker, or its keeper if it has no takers.
    inGame->Aggreded = taker;
    Team* defenders = isLocal ? inGame->visit.Get() : inGame->local.Get();
    inGame->WhoCommitPossibleFault = others.empty() ? KeeperOf(defenders) : others.front().Get();

    if (penaltyPosition) InGameState_Script::PointOfPossibleFault = penaltyPosition->Position();
    InGameState_Script::isInFault = true;
    InGameState_Script::isInPenalty = true;
    // Has to follow the assignment of Aggreded, which is compared with both keepers there.
    PutKeepersInGoal(isLocal);

    EventManagerInGame::InvokeChangeOwner(taker, 0);
    inGame->LastTeamPLayerTouched = taker;
    taker->SendEvent("PenaltyArray");
}

// Both keepers share the goal at the home end; only the one facing this kick stays in it.
void PenaltiesArray::PutKeepersInGoal(bool isLocalKick) {
    GoalKeeper_Script* home = goalkeeperLocal.Get();
    GoalKeeper_Script* away = goalkeeperVisit.Get();
    const Vec3 centre = inGame->center->Position();
    if (home) {
        home->SetPosition({tandaPenaltiesGK.x, home->Position().y, tandaPenaltiesGK.z});
        home->Face(WithY(centre, home->Position().y));
    }
    if (away) {
        away->SetPosition(home ? home->Position()
                               : Vec3{tandaPenaltiesGK.x, away->Position().y, tandaPenaltiesGK.z});
        away->Face(WithY(centre, away->Position().y));
    }
    // A keeper who takes his side's kick stands at the spot, not out of sight.
    const Player_Script* taker = inGame->Aggreded.Get();
    // For a home kick the away keeper is shown and the home keeper hidden, unless he is the taker
    // himself; for an away kick it is the other way round.
    if (home) home->Object().SetActive(!isLocalKick || home == taker);
    if (away) away->Object().SetActive(isLocalKick || away == taker);
}

void PenaltiesArray::CHECK_IF_GOAL_SCORED(bool isLocal) {
    int& score = isLocal ? score_local : score_visit;
    std::vector<Handle<ui::Image>>& leds = isLocal ? localLeds : visitLeds;
    if (penaltyScored) ++score;
    // Turn 1 lights index 0. In sudden death each count is made with turn at kTurns, so the last
    // light is coloured anew. A turn beyond the lights at hand colours nothing.
    const size_t light = static_cast<size_t>(turn - 1);
    if (light < leds.size() && leds[light]) leds[light]->color = penaltyScored ? kScored : kMissed;
    ShowScore();
    penaltyScored = false;
    inGame->canShootPenalty = true;
}

void PenaltiesArray::ShowScore() {
    const std::string home = std::to_string(score_local);
    const std::string away = std::to_string(score_visit);
    for (ui::Text* label : {score_local_penalties.Get(), localScorePenalties.Get()}) {
        if (label) label->text = home;
    }
    for (ui::Text* label : {score_visit_penalties.Get(), visitScorePenalties.Get()}) {
        if (label) label->text = away;
    }
}

// Sends exactly one event, on which the Turn state is left. A winner is looked for only from the
// last turn on, so a lead that can no longer be caught does not end the shoot-out early.
void PenaltiesArray::NEXT_TURN() {
    // The nets come to rest between turns.
    for (Cloth* cloth : {clothlocal.Get(), clothvisit.Get()}) {
        if (!cloth) continue;
        cloth->SetEnabled(false);
        cloth->SetEnabled(true);
    }
    if (turn == kTurns) {
        if (score_local > score_visit) {
            SendEvent("Local Win");
            return;
        }
        if (score_visit > score_local) {
            SendEvent("Visit Win");
            return;
        }
        // Level after the last turn: sudden death, turn after turn at the last light.
        turn = kTurns - 1;
    }
    // After a level last turn this brings kTurns - 1 back to kTurns, so the scores are compared
    // again after the next pair of kicks: 4-4 goes on, and 5-4 after that pair is a home win.
    ++turn;
    penaltyScored = false;
    SendEvent("Continue");
}

void PenaltiesArray::ShowLights() {
    ui::SendNavigationEvent("ShowPenalties");
    if (panel) panel->SetActive(true);
    ShowScore();
}

void PenaltiesArray::BuildGraph(StateMachine& machine) {
    using Self = PenaltiesArray;
    Graph<Self> graph(machine, *this);
    // The actions below copy this plain pointer, so the controller must have been found before the
    // graph is built and must outlive it.
    InGameState_Script* match = inGame.Get();
    const auto kick = [match] { match->PENALTY(); };
    const auto setUpKick = [match] { match->PENALTY_INIT(); };
    const auto wipe = [match] { match->TRANSITION_CLOSE(); };
    const auto clearZones = [] { NonWalkableManager::Instance().DeactiveWalkableZones(); };

    graph.State("Start")
        .OnEnter(&Self::INIT_PENALTIES)
        .OnEnter(&Self::ShowLights)
        .Done("Home Kick");

    // A goal reports "Transition" while the kick is still on: the kick states leave it alone, and
    // only the wipe that follows the kick moves on to the count.
    graph.State("Home Kick")
        .OnEnter([](Self& self) { self.PREPARE_PENALTY(true); })
        .OnEnter(setUpKick)
        .EachFrame(kick)
        .On("Continue", "Home Wipe");
    graph.State("Home Wipe").OnEnter(wipe).On("Transition", "Home Check");
    graph.State("Home Check")
        .OnEnter([](Self& self) { self.CHECK_IF_GOAL_SCORED(true); })
        .OnEnter(clearZones)
        .Done("Away Kick");

    // Mirrors the home half. Turn is reached only through Away Check, so both sides have had their
    // kick whenever the scores are compared.
    graph.State("Away Kick")
        .OnEnter([](Self& self) { self.PREPARE_PENALTY(false); })
        .OnEnter(setUpKick)
        .EachFrame(kick)
        .On("Continue", "Away Wipe");
    graph.State("Away Wipe").OnEnter(wipe).On("Transition", "Away Check");
    graph.State("Away Check")
        .OnEnter([](Self& self) { self.CHECK_IF_GOAL_SCORED(false); })
        .OnEnter(clearZones)
        .Done("Turn");

    graph.State("Turn")
        .OnEnter(&Self::NEXT_TURN)
        .On("Continue", "Home Kick")
        .On("Local Win", "Home Wins")
        .On("Visit Win", "Away Wins");

    const auto idleCamera = [] { CameraManager::Instance().ChangeCamera(STYLE::IDLE); };
    graph.State("Home Wins")
        .OnEnter([match] { match->CELEBRATE_PENALTIES(true); })
        .OnEnter(idleCamera)
        .Wait(kCelebrationSeconds)
        .Done("Result");
    graph.State("Away Wins")
        .OnEnter([match] { match->CELEBRATE_PENALTIES(false); })
        .OnEnter(idleCamera)
        .Wait(kCelebrationSeconds)
        .Done("Result");

    // Stays until "Continue" or "FINISHED" arrives; the exit action then sends "Empty" to the
    // navigation before End calls END_GAME.
    graph.State("Result")
        .OnEnter([match] {
            match->isInGameMenus = true;
            ui::SendNavigationEvent("ShowResult");
        })
        .OnExit([] { ui::SendNavigationEvent("Empty"); })
        .On("Continue", "End")
        .On("FINISHED", "End");
    graph.State("End").OnEnter([match] { match->END_GAME(); });
}

}  // namespace game
