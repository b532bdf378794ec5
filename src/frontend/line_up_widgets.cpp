/*
 * Runs the parts of the line-up sheet: tokens refresh themselves from their specs on each update,
 * a stats panel is filled from a token on request, and a carousel picks the formation. The link
 * between two panels is the text on their labels: SetUp reads the other panel's numbers back from
 * what it shows, so the panel compared against has to be filled first. The carousel tells others
 * through OnChangeTactic, and only when the user turns it.
 */
#include "frontend/line_up_widgets.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/input/input.h"
#include "foundations/helper.h"
#include "frontend/view_base.h"
#include "frontend/view_pre_field.h"
#include "players/player.h"

namespace game {
namespace {

using Role = Player_Script::TypePlayer;

constexpr Color kKeeperMark{1, 0, 0, 1};
constexpr Color kDefenderMark{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kMidfielderMark{0, 1, 0, 1};
constexpr Color kForwardMark{0, 0, 1, 1};

constexpr Color kWorse{1, 0.36f, 0.33f, 1};
constexpr Color kBetter{0.5f, 0.95f, 0.35f, 1};

bool SubmitOrClick() {
    return Input::ActiveDevice().Action1().WasPressed() ||
           Input::MouseState(MouseButton::Left).WasReleased();
}

// In the order of PanelPlayerSpecs::Stats, since SetUp pairs the two arrays by index; change both
// together.
std::array<float, 7> StatsOf(const Player_Specs& specs) {
    return {specs.Speed,   specs.Stamina, specs.Force, specs.Pass,
            specs.Control, specs.Shoot,   specs.Air};
}

}  // namespace

Color MarkColorOf(int demarcation) {
    switch (static_cast<Role>(demarcation)) {
        case Role::GOAL_KEEPER: return kKeeperMark;
        case Role::DEFENDER: return kDefenderMark;
        case Role::MIDDLER: return kMidfielderMark;
        case Role::ATTACKER: return kForwardMark;
    }
    throw std::out_of_range(fmt::format("No position is numbered {}", demarcation));
}

bool IconBase::IsGoalkeeper() const {
    return static_cast<Role>(specs.Demarcation) == Role::GOAL_KEEPER;
}

void IconBase::ShowMarkColor() {
    // An empty name means the place has not been filled yet, so the mark keeps its colour.
    if (markColor && !specs.Name.empty()) markColor->color = MarkColorOf(specs.Demarcation);
}

void IconBase::OnUpdate() {
    ShowMarkColor();
    if (number && !specs.Name.empty()) {
        number->text = fmt::format("{}", Helper::ComputeBenchmarkPlayer(specs));
    }
}

void IconBase::OnSelect() { PlayMenuSound(MenuSound::Click); }

void PlayerIcon::OnSelect() {
    if (hovered) hovered->Object().SetActive(true);
    IconBase::OnSelect();
}

void PlayerIcon::OnDeselect() {
    if (hovered) hovered->Object().SetActive(false);
}

std::array<ui::Text*, 7> PanelPlayerSpecs::Stats() const {
    return {Spe, Res, Str, Pas, Ctr, Sho, Air};
}

void PanelPlayerSpecs::SetUp(const IconBase& icon, PanelPlayerSpecs* leftPanel) {
    if (icon.specs.Name != lastPicturePlayer && playerPicture && icon.picture) {
        playerPicture->sprite = icon.picture->sprite;
    }
    lastPicturePlayer = icon.specs.Name;
    // A token may be picked before the sheet has filled it.
    if (namePlayer) {
        namePlayer->text =
            icon.specs.Name.empty() ? "" : Helper::ResolvePlayerName(icon.specs.Name);
    }

    const std::array<ui::Text*, 7> mine = Stats();
    const std::array<float, 7> values = StatsOf(icon.specs);
    for (size_t i = 0; i < mine.size(); ++i) {
        ui::Text* label = mine[i];
        if (!label) continue;
        // The fraction is cut before showing and comparing, so 70.9 and 70.1 both count as 70 and
        // stay white.
        const int value = static_cast<int>(values[i]);
        label->text = fmt::format("{}", value);
        // White first, to clear the colour of an earlier comparison when this one ends early.
        label->color = kWhite;
        if (!leftPanel) continue;
        ui::Text* other = leftPanel->Stats()[i];
        if (!other) continue;
        int theirs = 0;
        try {
            theirs = std::stoi(other->text);
        } catch (const std::exception&) {
            continue;  // nothing shown there yet
        }
        // 70 here against 65 there turns this label green and the other red.
        label->color = value < theirs ? kWorse : value > theirs ? kBetter : kWhite;
        other->color = value < theirs ? kBetter : value > theirs ? kWorse : kWhite;
    }
}

// Sets the formation from code: no sound and no event, unlike ChangeByUser.
void SideSelectorTactic::SetTactic(const std::string& tacticName) {
    const auto found = std::ranges::find(tactics, tacticName);
    if (found == tactics.end()) return;
    currentIndexTactic = static_cast<int>(found - tactics.begin());
    if (text) text->text = tacticName;
}

void SideSelectorTactic::Step(int by) {
    // The second modulo is for steps below zero, as % keeps the sign: with 8 formations, one step
    // back from index 0 gives -1, then 7, then 7.
    currentIndexTactic = ((currentIndexTactic + by) % lenghtArray + lenghtArray) % lenghtArray;
    if (text) text->text = Current();
}

// Step comes before the event, so that listeners find the new formation in Current.
void SideSelectorTactic::ChangeByUser(int by) {
    Step(by);
    PlayMenuSound(MenuSound::Step);
    if (text) OnChangeTactic.Raise(*text);
}

void SideSelectorTactic::OnUpdate() {
    if (IsSelected() && SubmitOrClick()) ChangeByUser(1);
}

void SideSelectorTactic::OnMove(ui::Direction direction) {
    // Left and right also turn it, which pads and keys expect of a carousel; but not on the way
    // to the second player of a swap, which a new formation would call off.
    const auto* sheet = Object().GetInParents<VIEW_PreField>();
    // Without a sheet above it the carousel counts as not swapping and turns freely.
    const bool swapping =
        sheet && sheet->selectionmode != VIEW_PreField::SELECTIONMODE::NONE_SELECTED;
    if (!swapping && direction == ui::Direction::Left) return ChangeByUser(-1);
    if (!swapping && direction == ui::Direction::Right) return ChangeByUser(1);
    Selectable::OnMove(direction);
}

void SideSelectorTactic::OnSelect() { PlayMenuSound(MenuSound::Click); }

}  // namespace game
