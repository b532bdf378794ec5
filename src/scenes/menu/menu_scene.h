// The scene "MainMenu". Each group of screens builds its views and adds its nodes to the graph.
#pragma once

#include "frontend/carousels.h"
#include "scenes/widgets.h"

namespace game {

void BuildMenuScene();

struct MenuStage {
    SceneObject& canvas;
    SceneObject& backdrop;  // opaque: a screen that shows a camera's picture hides it meanwhile
    ui::NavigationGraph& graph;
};

// Title, Main, Training, T.Club and Settings.
void AddHomeScreens(const MenuStage& stage);
// F.Side, F.Clubs, F.Lineup and F.Kit; H.Lineup; C.Side, C.Lineup and C.Kit; P.Kit; Loading.
void AddPreMatchScreens(const MenuStage& stage);
// NewOrContinue, Kind, Tournament, Club, Hub, Table and Bracket.
void AddCompetitionScreens(const MenuStage& stage);

// A row with an emblem, a name and two arrows, "Previous" and "Next". It wants 480 by 80 units.
SideSelectorCompetition& AddCompetitionCarousel(SceneObject& parent, std::string name,
                                                const ui::Layout& layout);
// A card with a large shield, a name and the same arrows. It wants 480 by 340 units.
SideSelectorTeams& AddClubCarousel(SceneObject& parent, std::string name, const ui::Layout& layout);

}  // namespace game
