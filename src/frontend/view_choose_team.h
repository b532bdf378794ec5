// The choice of the two clubs of a friendly: a panel for each side, each with a competition
// carousel over a club carousel.
#pragma once

#include <string>

#include "frontend/carousels.h"
#include "frontend/view_base.h"

namespace game {

// Lights up while it has the focus.
class PanelTeamSelection : public Component {
public:
    static inline Handle<PanelTeamSelection> currentPanelTeamSelection;

    Color select = kWhite;
    Color unselect = kWhite;
    Handle<SideSelectorCompetition> competitionSelector;
    Handle<SideSelectorTeams> teamsSelector;

private:
    void OnStart() override { image = Object().Get<ui::Image>(); }
    void OnUpdate() override;

    Handle<ui::Image> image;
};

class VIEW_ChooseTeam : public VIEWBase {
public:
    static inline std::string localTeam, visitTeam;
    static inline std::string localTeamCompetition, visitTeamCompetition;

    Handle<ui::Button> accept;
    // The labels of the carousels, read when the choice is made.
    Handle<ui::Text> textLocalTeam, textVisitTeam;
    Handle<ui::Text> textLocalTeamCompetition, textVisitTeamCompetition;
    Handle<PanelTeamSelection> panelLocal, panelVisit;

    void OnViewOpened();
    void OnSelect() override;
    void OnBack() override { ui::SendNavigationEvent("Back"); }

private:
    void OnUpdate() override;

    void Focus(PanelTeamSelection& panel);
};

}  // namespace game
