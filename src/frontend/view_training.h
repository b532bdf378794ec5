// The training menu and the club choice of free training, where one human club has the pitch to
// itself.
#pragma once

#include <string>

#include "frontend/carousels.h"
#include "frontend/view_base.h"

namespace game {

class PanelTeamSelection;

class VIEW_Training : public VIEWBase {
public:
    // A shoot-out of two fixed nations.
    void OnCkickPenalties();
    void OnSelect() override { NotImplemented(); }
    void OnBack() override { ui::SendNavigationEvent("Back"); }

private:
    // In place of the base's: this screen wants no word of its view having shown.
    void OnEnable() override;
    void OnUpdate() override;
};

class VIEW_ChooseTeamTrain : public VIEWBase {
public:
    static inline std::string localTeam;

    Handle<ui::Button> accept;
    Handle<ui::Text> textLocalTeam;
    Handle<PanelTeamSelection> panelLocal;
    Handle<SideSelectorTeams> sideSelectorTeams;

    void OnViewOpened();
    void OnSelect() override;
    void OnBack() override { ui::SendNavigationEvent("Back"); }
    void SetTeams();

private:
    void OnUpdate() override;
};

}  // namespace game
