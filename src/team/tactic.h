// A formation: where each of the eleven stands for any place of the ball, and at each restart.
//
// Positions are in formation space, the pitch shrunk by the tactic scale, and are listed by
// indexInTeam. In an attack table the side's own goal is at +z, in a defend table at -z, so the two
// show opposing teams on one pitch.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/storage/record.h"

namespace game {

constexpr int kPlayersPerSide = 11;

// The formations there are, in the order the line-up sheet offers them. The bake makes a table for
// each from the formations source.
inline constexpr const char* kFormationNames[] = {"4-3-3", "5-3-2", "3-4-3"};

// Where everybody stands while the ball is on one tile of the grid.
struct TeamPositions {
    std::vector<engine::Vec3> AttackPositions = std::vector<engine::Vec3>(kPlayersPerSide);
    engine::Vec3 centerTile;
    std::vector<engine::Vec3> DefendPositions = std::vector<engine::Vec3>(kPlayersPerSide);

    void Describe(engine::Fields& fields) {
        fields("AttackPositions", AttackPositions)("centerTile", centerTile);
        fields("DefendPositions", DefendPositions);
    }
};

struct Tactic {
    using Table = std::vector<engine::Vec3>;

    Table cornerLeftAttack;
    Table cornerLeftDefend;
    Table cornerRightAttack;
    Table cornerRightDefend;
    Table kickOffAttack;
    Table kickOffDefend;
    Table penaltyAttack;
    Table penaltyDefend;
    std::vector<TeamPositions> positions;  // row by row; columns run along x and rows along z
    Table saquePuertaAttack;
    Table saquePuertaDefend;

    void Describe(engine::Fields& fields) {
        fields("cornerLeftAttack", cornerLeftAttack)("cornerLeftDefend", cornerLeftDefend);
        fields("cornerRightAttack", cornerRightAttack)("cornerRightDefend", cornerRightDefend);
        fields("kickOffAttack", kickOffAttack)("kickOffDefend", kickOffDefend);
        fields("penaltyAttack", penaltyAttack)("penaltyDefend", penaltyDefend);
        fields("positions", positions);
        fields("saquePuertaAttack", saquePuertaAttack)("saquePuertaDefend", saquePuertaDefend);
    }
};

}  // namespace game
