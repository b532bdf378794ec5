// One side of a match: its players, the one under control, and the stick, requests and charges
// through which a person or the computer reaches him.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundations/fwd.h"
#include "foundations/match_interfaces.h"
#include "team/tactic.h"

namespace engine {
class StateMachine;
}

namespace game {

class Area_Script;
namespace Tarnwick {
class PlayerActions;
}

class Team : public Component, public IPause, public ILoadSaveSnapshot {
public:
    using Players = std::vector<Handle<Player_Script>>;

    static constexpr std::string_view kLocalTag = "LocalTeam";
    static constexpr std::string_view kVisitTag = "VisitTeam";

    // The formation grid, known once the sides are loaded.
    static inline int tilesX = 0;
    static inline int tilesZ = 0;

    // Finds the players under the side's object, tags and numbers them.
    void OnTeamsLoaded(Team* local, Team* visitor);
    void OnScoredGoal(bool scoredLocal);
    void OnSecondPartStart();

    // Control

    // Announces the player as this side's controlled one.
    void ChangeInputPlayer(Player_Script* player) const;
    // Gives control to the player nearest to the ball.
    Player_Script* LookForInputPlayer(bool includeInputPlayerCurrently);
    Player_Script* GetClosestPlayer(float& distanceSquared) const;
    // Ranks the players for a manual switch, into listSortedAgainstBall.
    Routine ManualSwitchPlayer(Handle<Player_Script> excludePlayer, bool notComputesBallDir,
                               int humanIndex, Handle<Player_Script> secondaryExcludedPlayer);

    // Formation

    // Refreshes the formation target of player i; false when there is no play to follow.
    bool AssignTacticPosition(int i);
    // Whether a point of formation space lies on the grid.
    bool IsinsideArea(Vec3 point) const;

    // Requests. Raising one opens its window, which the players count down.

    bool RequiredPass() const { return requiredPass; }
    bool RequiredShoot() const { return requiredShoot; }
    bool RequiredAirPass() const { return requiredAirPass; }
    bool RequiredJump() const { return requiredJump; }
    bool RequiresRunFast() const { return requiresRunFast; }
    void SetRequiredPass(bool value);
    void SetRequiredShoot(bool value);
    void SetRequiredAirPass(bool value);
    void SetRequiredJump(bool value);
    void SetRequiresRunFast(bool value);
    // The pass request has been acted on, and nobody else may act on it. A recording still shows
    // the press in the frame in which it was made.
    void SpendRequiredPass();

    // The charge at a button's release; the shortest tap still counts for a little.
    float finalTimePassButtonPressed() const { return finalPass; }
    float finalTimeShootButtonPressed() const { return finalShoot; }
    float finalTimeAirPassButtonPressed() const { return finalAirPass; }
    void SetFinalTimePassButtonPressed(float seconds);
    void SetFinalTimeShootButtonPressed(float seconds);
    void SetFinalTimeAirPassButtonPressed(float seconds);

    // The side's own machine, if its object has one.
    std::string_view GetState() const;
    void SendEvent(std::string_view event);

    void OnPause() override {}
    void OnResume() override {}
    void LoadSnapshot(const std::string& folder) override;
    void SaveSnapshot(const std::string& folder) override;
    void Describe(Fields& fields);

    // Set by whoever builds the side.
    std::string nameTeam;
    std::string abbreviation;
    bool isLocal = false;
    bool isHuman = false;
    Handle<Team> rivalTeam;  // none in free training
    Tactic tacticsSettings;

    // Found when the sides are loaded.
    Players arrayPlayers;  // the keeper first; a player who is sent off stays in it, inactive
    Handle<GoalKeeper_Script> myGoalKeeper;
    Handle<Sphere> sphere;
    Handle<InGameState_Script> inGame;  // none in the tutorial
    Handle<StateMachine> fsm;

    // Found before the first frame: what the side attacks.
    Handle<SceneObject> goalTarget;
    Handle<SceneObject> poleTargetLeft;
    Handle<SceneObject> poleTargetRight;
    Handle<Area_Script> areaOponent;
    Handle<SceneObject> dirAttack;  // faces the way of the attack

    Handle<Player_Script> InputPlayer;
    Handle<Player_Script> playerController;
    Players listSortedAgainstBall;
    int indexChangePlayer = 0;
    float danger = 0;  // 0 with the ball; towards 1 as the rivals bring it near the goal
    int diffGoals = 0;

    std::shared_ptr<Tarnwick::PlayerActions> playerActions;
    float fHorizontal = 0;
    float fVertical = 0;
    bool isAirPass = false;

    // What is left of each request's window.
    float timeSincePassRequired = 0;
    float timeSinceShootRequired = 0;
    float timeSinceAirPassRequired = 0;
    float timeSinceJumpRequired = 0;

    // The charge of a button that is being held.
    float timePassButtonPressed = 0;
    float timeShootButtonPressed = 0;
    float timeAirPassButtonPressed = 0;

    float timeDuringPreparingPass = 0;
    float timeDuringPreparingShoot = 0;
    float timeDuringPreparingJump = 0;
    // The frame in which its players last counted down the requests and charges, which they do
    // once a frame for the whole side.
    int64_t frameOfPlayersTimers = -1;

    // For authoring formations: the tile and the table being edited.
    static constexpr std::array _choices{"PLAYERS POSITION", "PENALTY",     "KICK_OFF",
                                         "SAQUE_PUERTA",     "CORNER_LEFT", "CORNER_RIGHT"};
    static inline int xTileSelected = 0;
    static inline int zTileSelected = 0;
    int _choiceIndex = 0;
    bool posForAttack = true;

private:
    struct Ranked {
        Player_Script* player;
        float key;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnChangeInputPlayer(Player_Script* player, int humanIndex);
    void OnChangeOwner(Player_Script* player, int humanIndex);
    void OnKickOff();
    void OnPredictedBallPosition(Vec3 point);

    void FindWhatToAttack();
    void FollowScore();
    void ReadStick();
    void RankByDistance();
    void SwitchToFirstAtBounce();
    void CheckInputControllingErrorsAndFix();
    void RankForSelection(const Player_Script* excluded, const Player_Script* alsoExcluded,
                          bool ignoreBallDirection);
    std::string SnapshotFile(const std::string& folder) const;
    Routine RecordSpentPass();

    bool requiredPass = false;
    bool requiredShoot = false;
    bool requiredAirPass = false;
    bool requiredJump = false;
    bool requiresRunFast = false;
    float finalPass = 0;
    float finalShoot = 0;
    float finalAirPass = 0;

    std::vector<Ranked> playersOrderDistance;
    double timeToSelectNewInputPlayer = 0;
    float timeToHandleTeamByResult = 0;
    float timeWithoutController = 0;
    float timeWithSeveralControllers = 0;
    float timeInputWithoutControlling = 0;
};

}  // namespace game
