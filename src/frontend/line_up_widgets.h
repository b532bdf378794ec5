// The pieces of the line-up sheet: the players' tokens, the panel of a player's stats, the
// formation carousel and the layout of a formation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "foundations/fwd.h"
#include "foundations/player_specs.h"
#include "foundations/team_data.h"
#include "team/tactic.h"

namespace game {

// A player's token. `index` is his place in the line-up: 0 to 10 start, 11 to 17 sit on the bench.
class IconBase : public ui::Selectable {
public:
    Handle<ui::Text> number, name;
    Player_Specs specs;
    Handle<ui::Image> color;  // the sheet's colour for the position that the place was filled with
    int index = 0;
    Handle<ui::Image> picture;
    Handle<ui::Image> hovered;
    Handle<ui::Image> markColor;

    bool IsGoalkeeper() const;
    // What the sheet's panels show of him.
    void OnSelect() override;

protected:
    void OnUpdate() override;
    void ShowMarkColor();
};

class PlayerIcon : public IconBase {
public:
    void OnSelect() override;
    void OnDeselect() override;
};

class SubstitutesIcon : public IconBase {};

// Red for keepers, yellow for defenders, green for midfielders and blue for forwards. Throws
// std::out_of_range for any other position.
Color MarkColorOf(int demarcation);

class PanelPlayerSpecs : public Component {
public:
    Handle<ui::Text> namePlayer, Spe, Res, Str, Pas, Ctr, Sho, Air;
    Handle<ui::Image> playerPicture;
    std::string lastPicturePlayer;

    // With a panel to compare against, the better of each pair of stats is green and the worse red.
    void SetUp(const IconBase& icon, PanelPlayerSpecs* leftPanel);

private:
    std::array<ui::Text*, 7> Stats() const;
};

class SideSelectorTactic : public ui::Selectable {
public:
    Event<ui::Text&> OnChangeTactic;
    Handle<ui::Text> text;
    std::vector<std::string> tactics =
        std::vector<std::string>(std::begin(kFormationNames), std::end(kFormationNames));
    int currentIndexTactic = 0;
    int lenghtArray = static_cast<int>(std::size(kFormationNames));

    void OnPressRight() { Step(1); }
    void OnPressLeft() { Step(-1); }
    // Does nothing for a formation that isn't in the list.
    void SetTactic(const std::string& tacticName);
    const std::string& Current() const { return tactics.at(currentIndexTactic); }

    void OnSelect() override;
    void OnMove(ui::Direction direction) override;

private:
    void OnUpdate() override;
    void Step(int by);
    void ChangeByUser(int by);
};

// The places of one formation on the drawn pitch.
class TacticFieldMENU : public Component {
public:
    std::string name;
    std::array<Handle<IconBase>, kSquadSize> listIcons;
};

}  // namespace game
