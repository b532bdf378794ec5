// The menu autoplay: drives the front end without a person, by the same selections, clicks and
// taps a person would make, into a friendly, a new league or cup, or the next match of the running
// competition. The buttons and carousels it touches are set by the scene.
#pragma once

#include "engine/scene/scenes.h"
#include "foundations/fwd.h"
#include "foundations/shared_types.h"

namespace engine::ui {
class Button;
}

namespace game {

class Carousel;
class SideSelectorCompetition;
class SideSelectorTeams;
class VIEW_ChooseSide;
// The waits that set the league's and the cup's routines apart.
struct RoutinePace;

class GameSimulation : public Component {
public:
    enum class TypeSimulation { FRIENDLIES, CUP, LEAGUE };

    TypeSimulation type = TypeSimulation::FRIENDLIES;
    Handle<ui::Button> quickMatch;
    Handle<ui::Button> proceed_SideScreen;
    Handle<SideSelectorCompetition> sideCompLocal, sideCompVisit;
    Handle<SideSelectorTeams> sideTeamLocal, sideTeamVisit;
    Handle<ui::Button> proceed_TeamSelection, proceed_Equipation, proceed_WaitLoadMatch;
    Handle<VIEW_ChooseSide> chooseSideView;
    Handle<ui::Button> competition, newCompetition, cupCompetition;
    Handle<SideSelectorCompetition> sideSelectorCompetition;
    Handle<ui::Button> proceed_CompetitionType;
    Handle<SideSelectorTeams> sideTeamCompetition;
    Handle<ui::Button> proceedSelectTeamCompetition;
    Handle<ui::Button> nextMatch;
    Handle<ui::Button> proceed_TacticScreen;
    Handle<ui::Button> leagueCompetition;

    static inline bool hasStartedSimulation = false;
    static inline bool hasSatertedCupSimulation = false;
    static inline bool hasSatertedLeagueSimulation = false;
    static inline bool cancelSimulationForcedByCode = false;

    // Stops every routine at once, in the middle of a scroll too.
    void OnCancelSimulation();

private:
    friend class AutoplayDriver;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnMatchTimeChanged(MatchTime) {}
    void OnFinalResult(bool) {}

    Routine SimulateGame_Friendly();
    Routine SimulateGame_League();
    Routine SimulateGame_Cup();
    Routine ContinueSimulationLeague();
    Routine ContinueSimulationCup();

    Routine NewCompetition(const RoutinePace& pace, Handle<ui::Button> kind);
    Routine PlayNextMatch(const RoutinePace& pace);
    Routine Scroll(Handle<Carousel> carousel, float presses, float pause);
    void CentreSides();
    // Sends the match graph the key that leaves the intro, unless the match has none.
    void PressKeyUnlessNoIntro();

    bool addedHandlers = false;
};

// Plays the game from the menus for `--autoplay`: the first routine of its kind when the menus
// first open, then, each time they open again after a match, the routine that goes on to the next
// one. It finds the menu's controls by their names whenever the menu scene opens, and leaves the
// intro of each match as a person would.
class AutoplayDriver : public Component {
public:
    GameSimulation::TypeSimulation kind = GameSimulation::TypeSimulation::FRIENDLIES;

    // Kept across scenes; the menus must be open or about to open.
    static AutoplayDriver& Start(GameSimulation::TypeSimulation kind);
    int MenusOpened() const { return menusOpened; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnSceneLoaded(const LoadedScene& scene, LoadMode mode);
    void BindMenu();
    Routine BeginWhenReady();

    Handle<GameSimulation> simulation;
    Handle<ui::Button> kickOff;  // of the loading screen, once the match is ready
    Handle<InGameState_Script> introSkippedFor;
    int menusOpened = 0;
    bool menusPending = false;
};

}  // namespace game
