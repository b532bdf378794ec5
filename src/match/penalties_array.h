// The penalty shoot-out: five turns and then sudden death, all at one goal. Enabling the component
// starts it. The kicks themselves are the match controller's penalties.
#pragma once

#include "foundations/base_vantor_fsm.h"
#include "match/fwd.h"

namespace engine {
class Cloth;
}

namespace game {

class PenaltiesArray : public BaseVantorFSM {
public:
    static constexpr int kTurns = 5;

    static inline bool IsInPenaltyArray = false;
    static inline bool penaltyScored = false;  // the current kick
    static inline bool shootingLocal = false;
    static inline int score_local = 0;
    static inline int score_visit = 0;
    static inline int turn = 1;  // stays at the last one in sudden death

    Handle<GoalKeeper_Script> goalkeeperLocal, goalkeeperVisit;
    Handle<SceneObject> goalTransform;  // of the goal shot at, facing into the pitch

    // Filled in by the scene
    Handle<SceneObject> panel;  // holds the lights and labels; hidden until the shoot-out
    std::vector<Handle<ui::Image>> localLeds, visitLeds;
    Handle<ui::Text> score_local_penalties, score_visit_penalties;  // on the panel
    Handle<ui::Text> localScorePenalties, visitScorePenalties;      // on the result screen
    std::vector<Handle<NetCloth>> cloths;
    Handle<Cloth> clothlocal, clothvisit;  // the cloths of the two nets

    void INIT_PENALTIES();
    void PREPARE_PENALTY(bool isLocal);
    void CHECK_IF_GOAL_SCORED(bool isLocal);
    void NEXT_TURN();

    // Writes the shoot-out's graph into its machine: per turn a kick of each side, each followed
    // by a wipe and the count, then the decision.
    void BuildGraph(StateMachine& machine);

private:
    using Takers = std::vector<Handle<Player_Script>>;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override {}  // the graph is bound at creation, and is not the object's first
    void OnDisable() override;

    void FindScene();
    void PutKeepersInGoal(bool isLocalKick);
    void ShowLights();
    void ShowScore();

    Handle<InGameState_Script> inGame;
    Handle<SceneObject> penaltyPosition;
    Takers listShhoterLocal, listShhoterVisit;
    size_t indexLocalPlayerToShoot = 0;
    size_t indexVisitPlayerToShoot = 0;
    Vec3 tandaPenaltiesGK{};
};

}  // namespace game
