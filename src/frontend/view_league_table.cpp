/*
 * Rebuilds the table each time its screen starts to show: old rows are destroyed, the shared
 * competition state is sorted in place, and each club gets a row made from the template and filled
 * through its TeamRank. The place in the sorted list gives both the rank shown and the height at
 * which the row is laid. While the screen is visible, held directions move the scroll bar.
 */
#include "frontend/view_league_table.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "foundations/communicator.h"
#include "foundations/helper.h"

namespace game {

namespace {

constexpr Color kHumanRow = Rgb(0x55FF3B);

void Show(const Handle<ui::Text>& label, int number) {
    if (label) label->text = std::to_string(number);
}

}  // namespace

void TeamRank::SetData(const TeamTable& currentCompetitionTeam) {
    const TeamTable& row = currentCompetitionTeam;
    if (nameTeam) nameTeam->text = row.name;
    Show(points, row.points);
    if (shield && nameTeam) {
        // The label's text is also the last part of the shield's path, so the name has to be
        // written first.
        shield->sprite =
            Helper::LoadShieldDirectPath("Flags/" + row.competitionSource + "/" + nameTeam->text);
    }
    Show(gf, row.goals_scored);
    Show(ga, row.goals_recived);
    Show(gamesWin, row.wins);
    Show(gamesDraw, row.draws);
    Show(gamesLoses, row.loses);
}

void VIEW_Classification::OnEnable() {
    VIEWBase::OnEnable();
    if (uiView) uiView->onShowStarted.Subscribe(this, &VIEW_Classification::OnViewOpen);
}

void VIEW_Classification::OnDisable() {
    if (uiView) uiView->onShowStarted.Unsubscribe(this, &VIEW_Classification::OnViewOpen);
    VIEWBase::OnDisable();
}

void VIEW_Classification::OnViewOpen() {
    SceneObject& list = contentList->Object();
    // Walks a copy of the child list, so that destroying rows cannot disturb the loop.
    for (SceneObject* row : std::vector(list.Children())) Destroy(row);

    CurrentCompetitionState& league = Communicator::currentCompetition;
    // Only in memory: the hub saves the order with the rest.
    league.SortTable();
    int position = 0;
    for (const TeamTable& club : league.teams) {
        SceneObject& row = Instantiate(prefabListItemRank, list);
        row.SetLocalPosition({0, -rowHeight * position, 0});
        TeamRank* rank = row.Get<TeamRank>();
        // Counted before the test below, so a row without a TeamRank still takes up its place.
        // With a rowHeight of 40, the third row lies at -80 and is ranked 3.
        ++position;
        if (!rank) continue;
        Show(rank->rankingPos, position);
        rank->SetData(club);
        if (club.isHuman) {
            if (auto* image = row.Get<ui::Image>())
                image->color = WithAlpha(kHumanRow, image->color.a);
        }
    }
    // The scrolled area grows with the rows: 20 clubs at 40 each make it 800 high.
    contentList->size.y = rowHeight * position;
    if (scrollbar) {
        // The top of the table.
        scrollbar->SetValue(1);
        scrollbar->SetSize(1);
    }
}

void VIEW_Classification::OnUpdate() {
    if (!IsVisible()) return;
    ProcessBackButton("Back");
    if (!scrollbar) return;
    const Directions& direction = Input::ActiveDevice().Direction();
    // A second's hold runs through the whole table.
    if (direction.down.IsPressed()) scrollbar->SetValue(scrollbar->Value() - Time::Delta());
    if (direction.up.IsPressed()) scrollbar->SetValue(scrollbar->Value() + Time::Delta());
}

}  // namespace game
