/*
 * Shows where the running competition stands, lets the player play or simulate the next match, and
 * announces a win. The screen works on the one shared record in Communicator::currentCompetition.
 * OnOpenView redraws from it, finding the player's fixture by the league day or the cup stage.
 * Playing copies that fixture into Communicator::match; simulating advances the record, saves it
 * and redraws. A win found while redrawing goes out through EventManagerInGame to CANVAS_MainMenu,
 * which unlocks the achievement, saves and loads the trophy scene.
 */
#include "frontend/view_competition_hub.h"

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/helper.h"
#include "foundations/load_save_manager.h"
#include "foundations/team_loader.h"
#include "frontend/competition_manager.h"
#include "frontend/view_pre_field.h"
#include "startup/achievement_manager.h"

namespace game {

namespace {

using enum CupRound;

constexpr const char* kCelebrationScene = "Celebration";

// A reference to the live record: what a method writes through it is seen by the next reader, and
// no copy has to be written back.
CurrentCompetitionState& State() { return Communicator::currentCompetition; }

std::string WithoutSaveExtension(std::string name) {
    const std::string_view extension = Storage::kSaveExtension;
    // Removes the extension wherever it occurs, not just at the end, searching again after each
    // cut.
    for (size_t at; (at = name.find(extension)) != std::string::npos;)
        name.erase(at, extension.size());
    return name;
}

void ShowPopup(std::string_view titleTerm, std::string message) {
    widgets::ShowMessage(ui::Translate(titleTerm), std::move(message));
}

// The formation that the club's saved line-up plays, so that no match inherits another's.
std::string FormationOf(const std::string& competition, const std::string& club) {
    // A club without a saved line-up gets the tactic of a default TacticModification.
    return TeamLoader::SavedLineUp(competition, club).value_or(TacticModification()).tactic;
}

// The button's label and icon say whether it opens the table or the bracket.
void ShowWhereItLeads(ui::Button& button, bool isCup) {
    if (button.label) {
        button.label->text = ui::Translate(isCup ? "Main Menu/Bracket" : "Main Menu/Standings");
    }
    const SceneObject* icon = button.Object().FindChild("Icon");
    if (auto* picture = icon ? icon->Get<ui::Image>() : nullptr) {
        picture->sprite = widgets::Icon(isCup ? "bracket" : "table");
    }
}

}  // namespace

const char* StageTerm(CupRound stage) {
    constexpr const char* kStageTerms[] = {"32th",      "16th",  "8th",  "Quarter",
                                           "Semifinal", "Final", "Final"};
    // Indexed by the enumerator's value, so the terms must keep the order of CupRound. The clamp
    // holds the index within 0 to 6: a value of 9 would still give Final.
    return kStageTerms[std::clamp(static_cast<int>(stage), 0, int(std::size(kStageTerms)) - 1)];
}

std::string DescribeCompetition(const CurrentCompetitionState& competition) {
    std::string progress;
    // Works from the record passed in, so a competition other than the running one can be
    // described. A league at zero-based day 4 of 38 reads 5/38. For a cup, elimination is tested
    // before the end, so a player knocked out reads as eliminated even once the cup is finished.
    if (competition.IsLeague()) {
        progress = competition.IsSeasonOver()
                       ? ui::Translate("Main Menu/League Finished")
                       : fmt::format("{} {}/{}", ui::Translate("Journey"), competition.roundDay + 1,
                                     competition.endRoundDay);
    } else if (competition.isPlayerEliminatedInCup) {
        progress = ui::Translate("Main Menu/Your team was eliminated");
    } else if (competition.currentCupRound == Result_Final) {
        progress = ui::Translate("Main Menu/Cup Finished");
    } else {
        progress = ui::Translate(StageTerm(competition.currentCupRound));
    }
    return fmt::format("{} - {} - {}", WithoutSaveExtension(competition.namePlayerTeam),
                       competition.competitionName, progress);
}

void VIEW_PantallitaTorneo::OnEnable() {
    VIEWBase::OnEnable();
    if (uiView) uiView->onShowStarted.Subscribe(this, &VIEW_PantallitaTorneo::OnOpenView);
}

void VIEW_PantallitaTorneo::OnDisable() {
    if (uiView) uiView->onShowStarted.Unsubscribe(this, &VIEW_PantallitaTorneo::OnOpenView);
    VIEWBase::OnDisable();
}

void VIEW_PantallitaTorneo::OnUpdate() {
    if (IsVisible() && ProcessBackButton("")) OnBack();
}

bool VIEW_PantallitaTorneo::DayMatchOfPlayer(const Round& round, MatchTRW& fixture) {
    const std::string& human = CompetitionManager::Instance().playerTeam;
    for (const MatchTRW& match : round.matches) {
        if (match.teamLocal == human || match.teamVisitor == human) {
            fixture = match;
            return true;
        }
    }
    // The fixture is written on both paths: a round without the player leaves it empty, not
    // holding an earlier match.
    fixture = {};
    return false;
}

MatchTRW VIEW_PantallitaTorneo::LookForHumanMatch(int roundday) {
    const CurrentCompetitionState& competition = State();
    MatchTRW fixture;
    if (competition.IsLeague()) {
        // Past the last day there is no calendar entry, and the empty fixture is returned.
        if (roundday >= 0 && roundday < std::ssize(competition.calendar)) {
            DayMatchOfPlayer(competition.calendar[roundday], fixture);
        }
        return fixture;
    }
    // A cup ignores roundday and goes by its current stage. Stages below Final keep their matches
    // in two halves, so the right one is searched only if the left lacks the player; the final is
    // a single match of its own. After it, the fixture comes back empty, which ShowCup takes as
    // the sign of a cup won.
    const CupRound stage = competition.currentCupRound;
    if (stage < Final) {
        if (!DayMatchOfPlayer(competition.Stage(stage, CupHalf::Left), fixture)) {
            DayMatchOfPlayer(competition.Stage(stage, CupHalf::Right), fixture);
        }
    } else if (stage == Final && competition.final.Involves(competition.namePlayerTeam)) {
        fixture = competition.final;
    }
    return fixture;
}

void VIEW_PantallitaTorneo::OnOpenView() {
    TellOfFailedSave();
    const CurrentCompetitionState& competition = State();
    if (typeCompetition) {
        typeCompetition->text = ui::Translate(competition.IsCup() ? "CUP" : "LEAGUE");
    }
    if (competitionTitle) competitionTitle->text = competition.competitionName;
    if (clasificationButton) ShowWhereItLeads(*clasificationButton, competition.IsCup());
    // Cleared first, because the finished and eliminated screens set no shields of their own and
    // would keep those of the last match.
    ShowShields({});
    if (competition.IsLeague()) {
        ShowLeague();
    } else {
        ShowCup();
    }
}

void VIEW_PantallitaTorneo::ShowLeague() {
    CurrentCompetitionState& league = State();
    endOfLeague = league.IsSeasonOver();
    SetButtonsEnabled(!endOfLeague);
    if (endOfLeague) {
        // The table must be in order before its first row can be read as the champion.
        league.SortTable();
        const bool humanLeads =
            !league.teams.empty() &&
            WithoutSaveExtension(league.teams.front().name) == league.namePlayerTeam;
        // Once celebrated, reopening the hub doesn't start the celebration again; CANVAS_MainMenu
        // sets the mark.
        if (!league.wasCelebrationShowed && humanLeads) {
            EventManagerInGame::InvokePlayerWonCompetition();
        }
        return;
    }
    const MatchTRW fixture = LookForHumanMatch(league.roundDay);
    ShowShields(fixture);
    // The total counts a season in which the clubs meet twice: 20 clubs give 2 * 20 - 2 = 38 days,
    // and roundDay 0 is shown as 1/38.
    ShowLines(ui::Translate("Main Menu/NEXT MATCH"),
              fmt::format("<b><size=+20>- {} vs {} -<color=#B6C0BF></size></b>", fixture.teamLocal,
                          fixture.teamVisitor),
              fmt::format("{} {}/{}", ui::Translate("Journey"), league.roundDay + 1,
                          2 * league.numberTeams - 2));
}

void VIEW_PantallitaTorneo::ShowCup() {
    const CurrentCompetitionState& cup = State();
    if (cup.isPlayerEliminatedInCup) {
        // Everything is switched off first and simulation switched back on after; the other way
        // round it would end up disabled.
        SetButtonsEnabled(false);
        ShowLines("", ui::Translate("Main Menu/Your team was eliminated"), "");
        // Out of it, the player may still watch the other clubs' stages simulated to the final.
        if (!IsOver()) KeepSimulateEnabled();
        return;
    }
    const MatchTRW fixture = LookForHumanMatch(0);
    if (fixture.teamLocal.empty() && fixture.teamVisitor.empty()) {
        // Never knocked out and nothing left to play: the human club has lifted the cup.
        ShowLines("", ui::Translate("Main Menu/Cup Finished"), "");
        SetButtonsEnabled(false);
        if (!cup.wasCelebrationShowed) EventManagerInGame::InvokePlayerWonCompetition();
        return;
    }
    SetButtonsEnabled(true);
    ShowShields(fixture);
    const std::string stage = ui::Translate(StageTerm(cup.currentCupRound));
    ShowLines(fmt::format("<color=#B6C0BF>{}", ui::Translate("Main Menu/Next Round")),
              fmt::format(" <color=#FFFFFF><size=+18><b>- {} </size>vs <size=+18>{} -",
                          fixture.teamLocal, fixture.teamVisitor),
              fmt::format("<color=#B6C0BF></b></size> {1} <size=+8>{0}", stage,
                          ui::Translate("Main Menu/In Round")));
}

void VIEW_PantallitaTorneo::ShowLines(std::string first, std::string second, std::string third) {
    if (textInformative) textInformative->text = std::move(first);
    if (textInformative2) textInformative2->text = std::move(second);
    if (textInformative3) textInformative3->text = std::move(third);
}

void VIEW_PantallitaTorneo::ShowShields(const MatchTRW& fixture) {
    const std::string folder = Helper::CheckCompetitionExceptions(State().competitionName);
    const auto show = [&folder](const Handle<ui::Image>& shield, const std::string& club) {
        if (shield) shield->sprite = club.empty() ? Sprite() : Helper::LoadShield(folder, club);
    };
    show(localShield, fixture.teamLocal);
    show(visitShield, fixture.teamVisitor);
}

void VIEW_PantallitaTorneo::SetButtonsEnabled(bool enabled) {
    for (const Handle<ui::Button>& button : buttonsToHideWhenEndSeason) {
        if (button) button->interactable = enabled;
    }
    // With nothing left to play the table is the way on; otherwise the next match is.
    ui::Button* first = enabled ? accept.Get() : clasificationButton.Get();
    if (!first) return;
    if (uiView) uiView->defaultSelection = first;
    // Disabling may leave the selection on a button that no longer responds, so it moves to the
    // table at once; when enabling, only the default changes.
    if (!enabled) ui::Selection::Set(first);
}

void VIEW_PantallitaTorneo::KeepSimulateEnabled() {
    for (const Handle<ui::Button>& button : buttonsToHideWhenEndSeason) {
        // The next match stays off, as the player has none. If several buttons remain, the last in
        // the list ends up selected.
        if (!button || button == accept) continue;
        button->interactable = true;
        if (uiView) uiView->defaultSelection = button.Get();
        ui::Selection::Set(button.Get());
    }
}

bool VIEW_PantallitaTorneo::IsOver() const {
    const CurrentCompetitionState& competition = State();
    return competition.IsLeague() ? competition.IsSeasonOver()
                                  : competition.currentCupRound == Result_Final;
}

void VIEW_PantallitaTorneo::OnClickNextMatch() {
    if (ui::Popup::AnyVisible() || IsOver()) return;
    const CurrentCompetitionState& competition = State();
    if (competition.IsCup() && competition.isPlayerEliminatedInCup) {
        ShowPopup("Dialog/Information", ui::Translate("Dialog/Eliminated Cup"));
        return;
    }
    VIEW_PreField::itComesFromPantallitaTorneo = true;
    const MatchTRW fixture = LookForHumanMatch(competition.roundDay);
    if (competition.IsLeague() || competition.IsCup()) PrepareMatch(fixture);
    ui::SendNavigationEvent("JugSigPar");
}

void VIEW_PantallitaTorneo::PrepareMatch(const MatchTRW& fixture) {
    const CurrentCompetitionState& competition = State();
    const std::string& human = CompetitionManager::Instance().playerTeam;
    InformationMatch& match = Communicator::match;
    match.typeSubCompetition = competition.typeSubCompetition;
    match.localTeam = fixture.teamLocal;
    match.visitTeam = fixture.teamVisitor;
    match.localTeamCompetition = match.visitTeamCompetition = competition.competitionName;
    // A side is the computer's unless the player's club is on it. With the player at home this
    // gives false and true, and VIEW_ChooseSide then blocks the right side.
    match.isLocalCPU = fixture.teamLocal != human;
    match.isVisitCPU = fixture.teamVisitor != human;
    match.extraTimeAllow = competition.IsCup();
    match.localTactic = FormationOf(competition.competitionName, fixture.teamLocal);
    match.visitTactic = FormationOf(competition.competitionName, fixture.teamVisitor);
}

void VIEW_PantallitaTorneo::OnClickSimulateMatch() {
    if (ui::Popup::AnyVisible() || IsOver()) return;
    CurrentCompetitionState& competition = State();
    // Unlike OnClickNextMatch this goes on after the notice, so that a knocked-out player can
    // still bring the cup to its end.
    if (competition.IsCup() && competition.isPlayerEliminatedInCup) {
        ShowPopup("Dialog/Information", ui::Translate("Dialog/Eliminated Cup Next Round"));
    }
    CompetitionManager& manager = CompetitionManager::Instance();
    manager.SimulateMatches(true);

    // Read after the simulation, to show its score, and before the day or stage advances, as the
    // lookup would then return the next match.
    const MatchTRW result = LookForHumanMatch(competition.roundDay);
    ShowPopup("Dialog/Your game result",
              fmt::format("{} {} - {} {}", result.teamLocal, result.resultLocal,
                          result.resultVisitor, result.teamVisitor));
    ui::PlaySound("TRW_Alerts", "referee-whistle");

    // A league's next day is already in the calendar; a cup's next round has to be generated,
    // until the final has its result.
    if (competition.IsLeague()) {
        ++competition.roundDay;
        LogInfo("Round Day: {}", competition.roundDay);
    } else if (competition.currentCupRound != Result_Final) {
        manager.GenerateNextRoundCup();
    }
    // Saved after the advance, so the file holds the new day or stage, and before OnOpenView,
    // which reports a failed save.
    manager.SaveCompetition();
    OnOpenView();
}

void VIEW_PantallitaTorneo::OnClickClasification() {
    ui::SendNavigationEvent(State().IsLeague() ? "GoToClassification" : "GoToCupViewer");
}

void VIEW_PantallitaTorneo::OnClickManageTeam() {
    VIEW_PreField::itComesFromPantallitaTorneo = true;
}

void VIEW_PantallitaTorneo::OnClickEndSeasonPopUp() {
    ui::SendNavigationEvent("GoToClassification");
    if (ui::Popup::AnyVisible()) ui::Popup::HideByName(widgets::kMessagePopup);
}

void VIEW_PantallitaTorneo::OnBack() {
    // The save comes before the check, so that a failure is told before the player leaves the hub.
    CompetitionManager::Instance().SaveCompetition();
    TellOfFailedSave();
    ui::SendNavigationEvent("Back");
}

void VIEW_PantallitaTorneo::TellOfFailedSave() {
    CompetitionManager& manager = CompetitionManager::Instance();
    if (!manager.saveFailed) return;
    // Lowered as it is reported, so one failure is told once though both OnOpenView and OnBack
    // ask.
    manager.saveFailed = false;
    ShowPopup("Dialog/Warning", ui::Translate("Dialog/Competition Not Saved"));
}

void CANVAS_MainMenu::OnStart() {
    // A match left from the pause screen may have left time slowed down.
    Time::SetScale(1);
}

void CANVAS_MainMenu::OnEnable() {
    // The subscription must end in OnDisable, or the event would still call into a disabled
    // component.
    EventManagerInGame::OnPlayerWonCompetition.Subscribe(this,
                                                         &CANVAS_MainMenu::OnPlayerWonCompetition);
}

void CANVAS_MainMenu::OnDisable() {
    EventManagerInGame::OnPlayerWonCompetition.Unsubscribe(
        this, &CANVAS_MainMenu::OnPlayerWonCompetition);
}

void CANVAS_MainMenu::OnPlayerWonCompetition() {
    CurrentCompetitionState& competition = State();
    // Reached from ShowLeague or ShowCup through the event; the record's kind picks the
    // achievement.
    if (competition.IsCup()) AchievementManager::Instance().UnlockCupWon();
    if (competition.IsLeague()) AchievementManager::Instance().UnlockLeagueWon();
    // Set and saved before the trophy scene, so that it is shown only once.
    competition.wasCelebrationShowed = true;
    CompetitionManager::Instance().SaveCompetition();
    Scenes::Load(kCelebrationScene);
}

void CANVAS_MainMenu::OnQuit() { AssetBundleManager::OnQuit(); }

}  // namespace game
