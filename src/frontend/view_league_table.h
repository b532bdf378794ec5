// The league table: the clubs of the running league, best first, the human club's row marked.
#pragma once

#include "foundations/competition_state.h"
#include "frontend/view_base.h"

namespace game {

// One row of the table.
class TeamRank : public Component {
public:
    Handle<ui::Text> rankingPos, nameTeam, points;
    Handle<ui::Image> shield;
    Handle<ui::Text> gf, ga, gamesWin, gamesDraw, gamesLoses;

    void SetData(const TeamTable& currentCompetitionTeam);
};

class VIEW_Classification : public VIEWBase {
public:
    // Makes a row: an object with a TeamRank and an image of its own.
    Template prefabListItemRank;
    Handle<ui::Element> contentList;
    Handle<ui::ScrollBar> scrollbar;
    float rowHeight = 0;  // how far apart the rows are laid

    void OnViewOpen();
    void OnBack() override { ui::SendNavigationEvent("Back"); }
    void OnSelect() override { NotImplemented(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace game
