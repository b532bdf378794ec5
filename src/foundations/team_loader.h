// Turns a club's record into a side: eleven starters at the tunnel and seven substitutes who take
// their seats once the stadium is there.
#pragma once

#include <string>

#include "engine/render/fwd.h"
#include "foundations/fwd.h"
#include "foundations/team_data.h"

namespace game {

class Banquillo;
class Waypoint;

class TeamLoader : public Component {
public:
    using TacticModification = game::TacticModification;

    static constexpr const char* kLineUpKey = "indices";
    // The save file of a club's line-up.
    static std::string LineUpPath(const std::string& competition, const std::string& club);
    // Nothing if none was saved, or if the file is damaged.
    static std::optional<TacticModification> SavedLineUp(const std::string& competition,
                                                         const std::string& club);

    Template team;  // makes an object with a Team
    Template UI;    // makes a name label: an object with a WorldText
    Handle<Waypoint> tunnelLocal;
    Handle<Waypoint> tunnelVisit;
    Handle<Banquillo> localBench;
    Handle<Banquillo> visitBench;
    TeamData teamData;  // the record loaded last

    void OnEnable() override;
    void OnDisable() override;

    // `teamName` is a competition's folder, a slash and the club. Throws if a record is missing.
    Team& LoadTeam(const std::string& teamName, bool isHuman, bool alterEquip, bool isLocal);
    Team& LoadTeamForCelebration(const std::string& teamName);

    void SetUVfromNumber(Material& material, int index);

private:
    Team& CreateSide(const std::string& teamName);
    void CreatePlayers(Team& theTeam, const Waypoint& initPosTeam, bool alternativeEquipment);
    Player_Script& CreatePlayer(Team& theTeam, const Waypoint& initPosTeam,
                                const Equipment_Specs& kit, int index, int playerCounter);
    void CreatePlayersForCelebration(Team& theTeam);
    void AddNameLabel(Player_Script& player, const std::string& storedName, bool isLocal);
    void OnLoadedStadium();
};

}  // namespace game
