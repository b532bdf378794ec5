// The database's records of clubs and competitions, and the line-up a person has saved for a club.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/record.h"

namespace game {

inline constexpr int kStarters = 11;
inline constexpr int kSquadSize = 18;

// The pattern of a kit.
enum class EEquipment { A, B, C, D, E, F, G };

// A kit. Its four colours fill the colour slots of the kit material in order.
struct Equipment_Specs {
    EEquipment equipmentTemplate = EEquipment::A;
    std::vector<engine::Color> colors;

    void Describe(engine::Fields& fields) {
        fields("equipmentTemplate", equipmentTemplate)("colors", colors);
    }
};

struct TeamData {
    Equipment_Specs localEquipment;
    std::vector<std::string> players;  // file names: the starters, then the substitutes
    std::string TeamAbbreviationName;
    std::string TeamName;
    Equipment_Specs visitEquipment;

    void Describe(engine::Fields& fields) {
        fields("localEquipment", localEquipment);
        fields("players", players);
        fields("TeamAbbreviationName", TeamAbbreviationName);
        fields("TeamName", TeamName);
        fields("visitEquipment", visitEquipment);
    }
};

// A saved line-up. As made, it is the club record's own order.
struct TacticModification {
    // For each place, starters first, the index into TeamData::players of who fills it.
    std::vector<int> indices{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    std::string tactic = "4-3-3";

    // Whether every member of the squad has exactly one place.
    bool IsSound() const;

    void Describe(engine::Fields& fields) { fields("indices", indices)("tactic", tactic); }
};

enum class TypeCompetition { LEAGUE, CUP, CUP_NATIONS };

struct CompetitionContent {
    std::string name;
    TypeCompetition type = TypeCompetition::LEAGUE;
    std::vector<std::string> teams;

    void Describe(engine::Fields& fields) { fields("name", name)("type", type)("teams", teams); }
};

}  // namespace game
