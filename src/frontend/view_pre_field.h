// The line-up sheet: a formation and an order for the squad, kept in one file for each club.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "foundations/player_specs.h"
#include "foundations/team_data.h"
#include "frontend/view_base.h"

namespace game {

class IconBase;
class PanelPlayerSpecs;
class SideSelectorTactic;
class TacticFieldMENU;

class VIEW_PreField : public VIEWBase {
public:
    enum class SELECTIONMODE { NONE_SELECTED, SOURCE_SELECTED, DESTINATION_SELECTED };

    // The sheet was reached by way of the competition hub.
    static inline bool itComesFromPantallitaTorneo = false;

    Handle<ui::Button> accept;
    Handle<ui::Image> shield;
    Handle<ui::Text> nameTeam;
    std::vector<Handle<SceneObject>> transitionToChangeTeam;
    std::array<Handle<IconBase>, kSquadSize - kStarters> substitutes;
    Handle<SceneObject> selector, selectorSubstitutes;
    Handle<PanelPlayerSpecs> leftPanel, rightPanel;
    Color goalKeeper, defender, middler, attacker;
    TacticModification indicesModifiedTactic;
    Handle<SideSelectorTactic> sideSelectorTactic;
    SELECTIONMODE selectionmode = SELECTIONMODE::NONE_SELECTED;
    Handle<IconBase> sourceIcon, destinationIcon;
    std::vector<Handle<TacticFieldMENU>> tactics;
    Handle<TacticFieldMENU> currentTactics;
    bool selectingLocalTeam = true;
    TeamData teamData;
    std::string pathTeamStored;  // the shown club's folder, a slash and its name

    void OnOpenView();
    void OnViewOpened();
    void OnClosedView() {}
    void OnChangeTactic(ui::Text& label);
    void ChangeTactic(const std::string& name);
    void OnClickProceed(ui::Button& button);
    void OnBack() override;
    void OnSelect() override { NotImplemented(); }

    // Which line-up the sheet edits; `pathTeam` is a folder, a slash and a club.
    void ShowTeamInformation(const std::string& pathTeam);
    // Keeper for keeper or outfield for outfield; anything else is refused.
    void SwapIcons();
    // The file that the shown club's line-up goes to.
    std::string ShownClubFile() const;

private:
    void OnUpdate() override;

    void PickToken();
    void OpenTransitions();
    void Save();
    Routine FillTokens();
    // Shows in a token the player who holds a place now.
    void ShowPlayerAt(IconBase& token, int place);
    void PaintPlateByPosition(IconBase& token) const;
    // Fills each line of the formation with players of its position, as far as the squad has them.
    void SeatByPosition(const std::string& formation);
    int PositionAt(int place);
    IconBase* TokenOf(const TacticFieldMENU& layout, int place) const;
    struct KnownPlayer {
        std::string file;
        Player_Specs specs;
        TexturePtr portrait;
    };
    const KnownPlayer& PlayerOf(const std::string& playerFile, int place);

    RoutineHandle filling;
    // Each player is read and photographed once, however often he is swapped.
    std::vector<KnownPlayer> knownPlayers;
    // For each layout, how many of its places have been filled.
    std::vector<int> filledPlaces;
};

}  // namespace game
