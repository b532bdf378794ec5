/*
 * Runs the friendly's club choice in two steps: select moves the focus from the home panel to the
 * away one and then confirms, and back undoes the steps in reverse. Confirming copies the carousel
 * labels into static strings, which let the screen restore them later, and into the shared match.
 */
#include "frontend/view_choose_team.h"

#include "foundations/communicator.h"
#include "frontend/view_choose_side.h"
#include "frontend/view_pre_field.h"

namespace game {

void PanelTeamSelection::OnUpdate() {
    if (image) image->color = currentPanelTeamSelection.Get() == this ? select : unselect;
}

void VIEW_ChooseTeam::OnViewOpened() {
    Focus(*panelLocal);
    SideSelectorCompetition::BroadcastViewOpened(Object());
    // The two sides start on different clubs even when both land on one competition.
    panelVisit->teamsSelector->OnPressRight();
    // Coming back to the screen, the player finds the clubs that he chose.
    const InformationMatch& match = Communicator::match;
    // All of it must still hold: PrepareMatch in the hub writes other clubs and another kind into
    // the same record, and then the carousels keep their fresh start.
    const bool chosenBefore = match.typeSubCompetition == TypeSubCompetition::FRIENDLY &&
                              !localTeam.empty() && match.localTeam == localTeam &&
                              match.visitTeam == visitTeam;
    if (chosenBefore) {
        panelLocal->competitionSelector->Show(localTeamCompetition, localTeam);
        panelVisit->competitionSelector->Show(visitTeamCompetition, visitTeam);
    }
    panelLocal->competitionSelector->Select();
}

void VIEW_ChooseTeam::Focus(PanelTeamSelection& panel) {
    PanelTeamSelection::currentPanelTeamSelection = &panel;
    panel.competitionSelector->Select();
}

void VIEW_ChooseTeam::OnUpdate() {
    if (!IsVisible()) return;
    const bool awayHasFocus =
        PanelTeamSelection::currentPanelTeamSelection.Get() == panelVisit.Get();
    if (ProcessSelectButton("")) {
        if (awayHasFocus) {
            OnSelect();
        } else {
            Focus(*panelVisit);
        }
        PlayMenuSound(MenuSound::Navigate);
    } else if (ProcessBackButton("")) {
        if (!awayHasFocus) {
            ui::SendNavigationEvent("Back");
            return;
        }
        Focus(*panelLocal);
        PlayMenuSound(MenuSound::Navigate);
    }
}

void VIEW_ChooseTeam::OnSelect() {
    localTeam = textLocalTeam->text;
    visitTeam = textVisitTeam->text;
    localTeamCompetition = textLocalTeamCompetition->text;
    visitTeamCompetition = textVisitTeamCompetition->text;
    InformationMatch& match = Communicator::match;
    // For other kinds the match's clubs and CPU flags stay untouched. In a friendly the flags come
    // from VIEW_ChooseSide, so that screen has to be confirmed before this one.
    if (match.typeSubCompetition == TypeSubCompetition::FRIENDLY) {
        match.localTeam = localTeam;
        match.visitTeam = visitTeam;
        match.localTeamCompetition = localTeamCompetition;
        match.visitTeamCompetition = visitTeamCompetition;
        match.isLocalCPU = VIEW_ChooseSide::isLocalCPU;
        match.isVisitCPU = VIEW_ChooseSide::isVisitCPU;
    }
    // The hub raises this flag for its own matches; cleared here, it doesn't carry over into a
    // friendly.
    VIEW_PreField::itComesFromPantallitaTorneo = false;
    ui::SendNavigationEvent("Select");
}

}  // namespace game
