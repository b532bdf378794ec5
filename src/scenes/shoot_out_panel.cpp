/*
 * Lays out the shoot-out board, one row above the other for the two sides, and gives the shoot-out
 * pointers to what it must change: the lights, the two scores and the board itself. The board
 * starts switched off.
 */
#include "scenes/shoot_out_panel.h"

#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "match/penalties_array.h"
#include "scenes/widgets.h"

namespace game {
namespace {

constexpr Vec2 kPanelSize{360, 104};
constexpr float kBelowScoreboard = 96;
constexpr float kRowHeight = 40;
constexpr float kRowGap = 8;
constexpr float kPadding = 12;
constexpr float kLight = 28;
constexpr float kLightGap = 10;
constexpr Vec2 kScoreSize{44, 40};
constexpr float kScoreTextSize = 32;
constexpr Color kUnkicked = palette::kLine;

// One side's row: its colour, the lights of its kicks and its score.
ui::Text& Row(SceneObject& panel, const char* name, float fromTop, Color side,
              std::vector<Handle<ui::Image>>& lights) {
    SceneObject& row = ui::AddElement(panel, name, ui::TopBand(fromTop, kRowHeight, kPadding));
    widgets::Box(row, "Side", ui::At(ui::kLeft, {0, 0}, {6, kRowHeight}), side, 3);
    // Emptied first, so that building again replaces the handles and does not add to them.
    lights.clear();
    for (int kick = 0; kick < PenaltiesArray::kTurns; ++kick) {
        // The first light starts 20 in, clear of the 6-wide colour strip, and the rest follow
        // every 38: kick 2 is at 96.
        const float x = 20 + kick * (kLight + kLightGap);
        lights.emplace_back(&widgets::Box(row, "Light", ui::At(ui::kLeft, {x, 0}, {kLight, kLight}),
                                          kUnkicked, kLight / 2));
    }
    return widgets::Heading(row, "Score", ui::At(ui::kRightSide, {0, 0}, kScoreSize), "0",
                            kScoreTextSize);
}

}  // namespace

void BuildShootOutPanel(SceneObject& view, PenaltiesArray& shootOut) {
    ui::Image& panel =
        widgets::Panel(view, "ShootOutPanel", ui::At(ui::kTop, {0, -kBelowScoreboard}, kPanelSize));
    SceneObject& board = panel.Object();
    shootOut.score_local_penalties =
        &Row(board, "Home", kPadding, palette::kHome, shootOut.localLeds);
    // 12 + 40 + 8 puts this row at 60, under the home row that ends at 52.
    shootOut.score_visit_penalties =
        &Row(board, "Away", kPadding + kRowHeight + kRowGap, palette::kAway, shootOut.visitLeds);
    shootOut.panel = &board;
    board.SetActive(false);  // until the shoot-out
}

}  // namespace game
