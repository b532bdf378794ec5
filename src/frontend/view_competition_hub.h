// The competition hub: the screen between the matches of a league or a cup. It shows the human
// club's next fixture, plays or simulates it, leads to the table or the bracket, and notices when
// the human club has won the competition.
#pragma once

#include <string>
#include <vector>

#include "foundations/competition_state.h"
#include "frontend/view_base.h"

namespace game {

// The term that names a cup stage, from the round of 64 to the final.
const char* StageTerm(CupRound stage);
// A competition in a line, as its player knows it: his club, the competition and how far it has
// come.
std::string DescribeCompetition(const CurrentCompetitionState& competition);

class VIEW_PantallitaTorneo : public VIEWBase {
public:
    Handle<ui::Button> accept;          // the next match
    Handle<ui::Text> textInformative;   // what comes next
    Handle<ui::Text> textInformative2;  // the fixture
    Handle<ui::Text> textInformative3;  // the matchday or the stage
    // Play, simulate: no use once the season or the cup is over.
    std::vector<Handle<ui::Button>> buttonsToHideWhenEndSeason;
    Handle<ui::Button> clasificationButton;  // the table or the bracket
    Handle<ui::Text> typeCompetition;
    bool endOfLeague = false;
    // The competition's name and the shields of the fixture shown.
    Handle<ui::Text> competitionTitle;
    Handle<ui::Image> localShield, visitShield;

    void OnOpenView();
    void OnClickNextMatch();
    void OnClickSimulateMatch();
    void OnClickClasification();
    void OnClickManageTeam();
    void OnClickEndSeasonPopUp();
    void OnBack() override;
    void OnSelect() override { NotImplemented(); }

    // The human club's fixture in the round; false, with an empty fixture, if it has none.
    static bool DayMatchOfPlayer(const Round& round, MatchTRW& fixture);
    // The human club's fixture on the league's matchday, or in the cup's current stage.
    static MatchTRW LookForHumanMatch(int roundday);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ShowLeague();
    void ShowCup();
    void SetButtonsEnabled(bool enabled);
    // Once the human club is out of a cup, simulating is all that is left to do.
    void KeepSimulateEnabled();
    void ShowLines(std::string first, std::string second, std::string third);
    void ShowShields(const MatchTRW& fixture);
    // Whether there is nothing left for the human club to play or simulate.
    bool IsOver() const;
    // Tells the player if the last save failed.
    static void TellOfFailedSave();
    // Writes the fixture into the match record, formations included.
    static void PrepareMatch(const MatchTRW& fixture);
};

// The menu scene's root canvas. It starts the trophy celebration when the human club wins.
class CANVAS_MainMenu : public Component {
public:
    void OnPlayerWonCompetition();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override;
};

}  // namespace game
