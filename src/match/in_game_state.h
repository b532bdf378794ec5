// The match controller: what every in-match component needs to know about the match, and the state
// methods of the match graph (match_graph.cpp). Each topic below has a source file of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundations/base_vantor_fsm.h"
#include "foundations/match_interfaces.h"
#include "foundations/shared_types.h"
#include "match/fwd.h"

namespace game {

class InGameState_Script : public BaseGameManager, public IPause, public ILoadSaveSnapshot {
public:
    using MatchTime = game::MatchTime;
    using Players = std::vector<Handle<Player_Script>>;
    enum class TYPE_SELECTION { EXHIBITION, CUP, LEAGUE };
    enum class LevelOfDifficulty { EASY, MEDIUM, HARD };
    // Where the keeper dives at a penalty.
    enum class EDirGK {
        LEFT_DOWN,
        LEFT_MEDIUM,
        LEFT_UP,
        UP,
        DOWN_LEFT,
        DOWN_RIGHT,
        RIGHT_DOWN,
        RIGHT_MEDIUM,
        RIGHT_UP,
        NONE,
    };

    // Settings that outlast a match

    static inline TYPE_SELECTION typeGame = TYPE_SELECTION::EXHIBITION;
    static inline bool no_match_intro = true;
    static inline bool gluedBall = true;
    // The kind of match is free training: one side, no clock and no score.
    static bool IsFreeTraining();

    // The phase of the match

    static inline bool isInIntro = true;
    static inline bool isInKickOff = false;
    static inline bool isInCornerStates = false;
    static inline bool isInSaqueBandaStates = false;
    static inline bool isInSaquePuertaStates = false;
    static inline bool isInFault = false;
    static inline bool isInFreeKick = false;
    static inline bool isInPenalty = false;
    static inline bool isInPass = false;
    static inline bool isInShoot = false;
    static inline bool isInAmonestacion = false;
    static inline bool isInGoal = false;
    static inline bool isInPause = false;
    static inline bool IsVisitantTurnThrow = false;  // the away side takes the next kick-off
    static inline float timeSincePlayingStateResumed = 0;
    static inline Handle<Player_Script> candidateTosaque;        // the restart's taker
    static inline Handle<Player_Script> candidateToSaqueTarget;  // a computer thrower's choice
    static inline Vec3 PointOfPossibleFault{};
    static inline float distanceOfFault = 0;        // from the penalty area
    static inline float TimeTouchBallInTackle = 0;  // 0 while the tackle hasn't touched the ball
    static inline float TimeTouchPlayerTackle = 0;  // 0 while the tackle hasn't touched a man

    // Forgets all of the above, so that nothing of one match shows in the next.
    static void ResetPhase();

    // The match

    Handle<Team> local;
    Handle<Team> visit;  // none in free training
    std::array<Handle<Team>, 2> teams;
    Handle<Sphere> sphere;
    Players allPlayers;  // those sent off included
    MatchTime matchTime = MatchTime::NONE;
    Handle<SceneObject> center;
    Handle<SceneObject> positionsToSecondPart;  // these two turn at each change of ends
    Handle<SceneObject> triggersToSecondPart;
    Handle<StateMachine> fsmPenaltiesArray;
    bool allWasLoaded = false;
    bool hasFadeAbleToHide = false;
    bool isInGameMenus = false;  // a menu or the intro has the input
    bool isInExtraTime = false;

    Handle<Player_Script> LastTeamPLayerTouched;  // credited with the goal
    Handle<Team> LastTeamToOwnBall;
    Handle<Player_Script> passerLocal, passedLocal;  // each side's kick-off pair
    Handle<Player_Script> passerVisitor, passedVisitor;

    // The restart under way

    bool UntilAudioIsFinished = false;     // the taker may go ahead
    Handle<Player_Script> whoLastTouched;  // before the ball went out
    Vec3 postionBanda{};                   // where it went out
    Vec3 target_saque_banda{};
    Handle<SceneObject> areaCorner, cornerSource, cornerTrigger, saque_porteria;
    Handle<SceneObject> goalKeeper;  // of the end where it went out
    bool gkSaqueBandaKicked = false;
    bool cornerAirPass = true;
    float timeToSaqueOponent = 0.5f;  // a computer taker's wait

    Handle<Player_Script> Aggreded;                // the fouled player
    Handle<Player_Script> WhoCommitPossibleFault;  // the offender
    std::string typeOfFoul;                        // "Foul", "FreeKick" or "Penalty"
    float timeToShowYellowCard = 0;
    float timeToBeExpulsing = 0;
    bool canShootPenalty = true;
    EDirGK LastDirectionChoosen = EDirGK::LEFT_DOWN;

    // Filled in by the scene

    Handle<Transition> transition;
    Handle<game::ArrowSelector> ArrowSelector;
    Handle<Referee_Script> referee;
    Handle<TacticsManager> tm;
    Handle<ScorerTimeHUD> scorerTime;
    Handle<PenaltiesArray> penaltiesArray;
    Handle<Radar> radar;
    Handle<ui::SceneLoader> sceneLoader;
    Handle<ui::Canvas> uiCanvas;
    Handle<ui::Image> fade;
    TexturePtr cursorTexture;
    Handle<SceneObject> replayCamerasToSecondPart;
    std::array<Handle<RotateSelector>, 2> localSelectors, visitSelectors;
    Handle<SceneObject> predictBallSelector;
    Handle<Renderer> ballFloorSelector;
    Handle<SceneObject> leavePoint;  // where a sent-off player walks to
    MaterialPtr debugPlayer;
    std::vector<const AudioClip*> refereeClips;  // restart, half-time and final whistle
    std::vector<const AudioClip*> kickOffClips;
    const AudioClip* publicFaultClip = nullptr;

    // Possession, touches and searches (possession.cpp). No search finds a sent-off player; each
    // gives null when nobody qualifies.

    Team* TeamToHasPosession() const;
    void SetTeamToHasPosession(Team* side);
    void Get_Team_Owner();
    Player_Script* lastTouched() const;
    void SetLastTouched(Player_Script* player);
    Player_Script* CheckLastTeamPlayerTouched(std::string_view tagTeam);
    bool AnyGKhasBallInHands() const;
    static bool CheckIfGKisFlying(const GoalKeeper_Script& gk);
    static Player_Script* SearchNearestPlayer(Vec3 pos, const Players& arrayPlayers,
                                              const Player_Script* excludePlayer = nullptr);
    // These two leave out the keepers.
    Player_Script* SearchPlayerNearBall(const Players& arrayPlayers,
                                        const Player_Script* excludePlayer = nullptr) const;
    static Player_Script* SearchPlayerNearBallInFront(const SceneObject& player,
                                                      const Players& arrayPlayers,
                                                      const Player_Script* excludePlayer = nullptr);
    static bool IsPointInsideLimits(Vec3 point);

    // Intro, kick-off and open play (kick_off.cpp)

    Routine INIT();
    bool CHECKFORANYKEY();
    void IS_FADE_ABLE_TO_HIDE();
    void TRANSITION_OPEN();
    void TRANSITION_CLOSE();
    void OnTransitionCupFill();
    void RELEASE_PLAYERS_FIELD();
    void SelectPasserAndPassed();
    // Acts in the next frame.
    void PlacePlayersForKickOff(Player_Script* passer, Player_Script* passed);
    Routine EnableSphereDelay(float time);
    Routine KICK_OFF();
    void KICK_OFF_DONE();
    void PLAYING_INIT();
    void PLAYING();

    // Goals, changes of ends and the end of the match (periods.cpp)

    void PRE_GOAL();
    Routine GOAL();
    void RotateStuffForChangeOrientationMatch();
    void CHANGE_STUFF_FOR_SECOND_PART();
    void CHANGE_STUFF_FOR_EXTRATIME();
    void CHANGE_STUFF_FOR_EXTRATIME_SECOND_HALF();
    void END_MATCH_INIT();
    void END_MATCH();
    void NEEDS_EXTRA_TIME();
    void END_EXTRA_TIME_MATCH();
    void INIT_PENALTIESARRAY();
    void CELEBRATE_PENALTIES(bool isLocal);
    void END_GAME();
    void LOAD_MENU();
    void RESTART_GAME();
    static std::string_view GET_GAMEMODE();
    void ExitToMenu();
    void GotoMainMenu();
    void OnMainMenuStartLoad();
    static void RepeatMatch();

    // Throw-ins (throw_in.cpp)

    void SAQUE_BANDA();
    void SAQUE_BANDA_APUNTANDO();
    void SAQUE_BANDA_SACANDO();
    void SAQUE_BANDA_SACADO();
    Routine WaitAndStartBigSelectot();

    // Corners (corner.cpp)

    void DETERMINE_IF_CORNER();
    void CORNER();
    void CORNER_APUNTANDO();
    void CORNER_SACANDO();
    void CORNER_SACANDO_2();
    Routine CORNER_SACADO();

    // Goal kicks (goal_kick.cpp)

    void SAQUE_PUERTA();
    void SAQUE_PUERTA_CARRERILLA();
    void SAQUE_PUERTA_SACANDO();
    Routine SaquePuerta();

    // Free kicks and the wall (free_kick.cpp)

    Routine FOUL_INIT();
    Routine FOUL();
    void FREEKICK_INIT();
    void FREEKICK();
    void SetUpBarrier(Team& aggresorTeam, int number);
    void SeparatePlayers(Vec3 center, float radius, const Player_Script* exception);
    Routine WaitAndJumpBarrier();

    // Penalties, in play and in a shoot-out (penalty.cpp)

    void PENALTY_INIT();
    void PENALTY();
    Routine WaitAndShootHuman(Handle<Player_Script> player, Handle<GoalKeeper_Script> gk);
    Routine WaitAndShootCPU(Handle<Player_Script> player, Handle<GoalKeeper_Script> gk);
    static EDirGK CheckArrowSelected(float horiz, float vert);
    Routine WaitAndRestoreMainCamera();

    // Cards (cards.cpp)

    void IS_IT_CARD();
    void GO_TO_INFRACTOR();
    void IS_IT_EXPULSION();
    void YELLOW_CARD();
    void EXPULSION_INIT();
    void EXPULSION();

    // Whistles, and the waits that go with them (whistles.cpp)

    Routine PlayKickOffSound();
    Routine PlayHalfPartSound();
    Routine PlayEndMatchSound();
    Routine PlayGoalSound();
    Routine PlaySaqueBandaSound();
    Routine PlayAudioRefereeAndCorner();
    Routine PlaySaquePuertaSound();
    Routine PlayAudioFault(int type);
    Routine WaitExtraTime(float time);

    // Pause (in_game_state.cpp) and snapshots (match_snapshot.cpp)

    void OnPause() override;
    void OnResume() override;
    Routine ResumeFromPause();
    void SaveSnapshot(const std::string& folder) override;
    void LoadSnapshot(const std::string& folder) override;
    // A player is stored by side and index. Saving none writes nothing; a missing key changes
    // nothing.
    static void SavePlayerAndTeam(std::string_view key, const std::string& path,
                                  const Player_Script* player);
    static void LoadAndParsePlayerAndTeam(std::string_view key, const std::string& path,
                                          Handle<Player_Script>& player,
                                          const InGameState_Script& inGame);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUpTeams(Team* localT, Team* visitT);
    void OnLoadedBall(Sphere* ball);
    Routine LoadedStadium();
    Routine OnAllLoadActions();
    bool IsMatchLive() const;
    bool IsPauseRequested() const;
    Routine ClearKickFlagsLater();
    void TurnEnds();
    // A restart waits until everything that has held it has let go.
    void HoldRestart();
    void ReleaseRestart();

    Handle<Team> _teamToHasPosession;
    Players _lastTouched;  // oldest first
    Players _playersInBarrier;
    int restartHolds = 0;
    bool _coroutineRunning = false;  // a computer's penalty is under way
    bool freeKickOrdered = false;    // the taker of this free kick has been told to kick
};

}  // namespace game
