#include "team/tactics_manager.h"

#include <gtest/gtest.h>

#include "foundations/database.h"
#include "foundations/globals.h"
#include "foundations/helper.h"
#include "foundations/load_save_manager.h"
#include "players/player.h"
#include "support/sandbox.h"
#include "team/team.h"

namespace game {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 5;

// A grid whose every place tells its tile and its player: x = 100 × column + index, z = 100 × row.
// Defend places are the same, one metre further along x.
Tactic NumberedTiles() {
    Tactic tactic;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            TeamPositions tile;
            tile.centerTile = {20.0f * (column - 1), 0, 20.0f * (row - 2)};
            for (int i = 0; i < kPlayersPerSide; ++i) {
                tile.AttackPositions[i] = {100.0f * column + i, 0, 100.0f * row};
                tile.DefendPositions[i] = {100.0f * column + i + 1, 0, 100.0f * row};
            }
            tactic.positions.push_back(tile);
        }
    }
    tactic.kickOffDefend = std::vector<Vec3>(kPlayersPerSide, Vec3(10, 0, -5));
    return tactic;
}

Vec3 AttackPlace(int column, int row, int index) {
    return {100.0f * column + index, 0, 100.0f * row};
}

// A side and one of its players, who never comes to life: only his place and number are read.
struct Formation {
    Sandbox sandbox;
    TacticsManager* tactics = nullptr;
    Team* side = nullptr;
    Player_Script* player = nullptr;

    explicit Formation(Tactic tactic, bool isLocal = true) {
        tactics = &SceneObject::Create("TacticsManager").Add<TacticsManager>();
        side = &SceneObject::Create("Side").Add<Team>();
        side->isLocal = isLocal;
        side->tacticsSettings = std::move(tactic);
        SceneObject& body = SceneObject::Create("Player");
        body.SetActive(false);
        player = &body.Add<Player_Script>();
        player->MyTeam = side;
        player->indexInTeam = 4;
    }
};

TEST(Formation, WeighsTheTilesWithinTwentyMetresOfTheBall) {
    Formation formation(NumberedTiles());
    const Vec3 centre = AttackPlace(1, 2, 4);
    const Vec3 right = AttackPlace(2, 2, 4);
    const struct {
        Vec3 query;  // in formation space
        Vec3 expected;
    } cases[] = {
        {{0, 0, 0}, centre},                                      // on a centre: that tile alone
        {{10, 0, 0}, (centre + right) / 2.0f},                    // halfway between two
        {{7.5f, 0, 0}, (12.0f * centre + 8.0f * right) / 20.0f},  // 12.5 rounds to 12, 7.5 to 8
        {{600, 0, -900}, AttackPlace(2, 0, 4)},                   // far off: the nearest tile
    };
    for (const auto& [query, expected] : cases) {
        const Vec3 found = formation.tactics->CalculateAveragePosition(
            *formation.side, query, *formation.player, true, false);
        EXPECT_NEAR(found.x, expected.x, 1e-3f) << query.x << "," << query.z;
        EXPECT_NEAR(found.z, expected.z, 1e-3f) << query.x << "," << query.z;
    }
}

TEST(Formation, EachSideAndHalfReadsTheTablesFromItsOwnEnd) {
    constexpr Vec3 kScale{Globals::TACTIC_SCALE_X, 1, Globals::TACTIC_SCALE_Z};
    // A ball on the centre of the top-right tile (20, 40 in formation space).
    const Vec3 ball = Vec3(20, 0, 40) * kScale;
    const struct {
        bool isLocal;
        bool attacking;
        Vec3 expected;
    } cases[] = {
        // Home attacking: the table as it stands.
        {true, true, AttackPlace(2, 4, 4) * kScale},
        // Home defending: the opposite corner's place, turned back round.
        {true, false, Vec3(-5, 0, 0) * kScale},
        // Away defending reads as home attacking does.
        {false, false, Vec3(205, 0, 400) * kScale},
        {false, true, Vec3(-4, 0, 0) * kScale},
    };
    for (const auto& [isLocal, attacking, expected] : cases) {
        Formation formation(NumberedTiles(), isLocal);
        const Vec3 found = formation.tactics->GetPositionTactic(*formation.side, *formation.player,
                                                                ball, attacking);
        EXPECT_NEAR(found.x, expected.x, 1e-3f) << isLocal << attacking;
        EXPECT_NEAR(found.z, expected.z, 1e-3f) << isLocal << attacking;
    }
}

TEST(Formation, RestartTablesAreScaledAndTurnedForTheAwaySide) {
    for (const bool isLocal : {true, false}) {
        Formation formation(NumberedTiles(), isLocal);
        const float side = isLocal ? 1.0f : -1.0f;
        const Vec3 place = formation.tactics->GetInitTacticPositionInField(
            *formation.player, formation.side->tacticsSettings.kickOffDefend, false);
        EXPECT_NEAR(place.x, 15 * side, 1e-4f);
        EXPECT_NEAR(place.z, -7.5f * side, 1e-4f);
    }
}

// The shipped formations put every player on the pitch, wherever the ball is, and keep the keeper
// in front of his own goal.
TEST(Formation, ShippedFormationsKeepEveryoneOnThePitch) {
    for (const std::string name : {"4-3-3", "5-3-2", "3-4-3"}) {
        Sandbox sandbox;
        const Tactic tactic = LoadSaveManager::Instance().Load<Tactic>(
            Database::kTacticKey, Database::TacticPath(name), Location::Shipped);
        Formation formation(tactic);
        for (int index = 0; index < kPlayersPerSide; ++index) {
            formation.player->indexInTeam = index;
            for (float x = -40; x <= 40; x += 10) {
                for (float z = -60; z <= 60; z += 10) {
                    for (const bool attacking : {true, false}) {
                        const Vec3 place = formation.tactics->GetPositionTactic(
                            *formation.side, *formation.player, {x, 0, z}, attacking);
                        ASSERT_TRUE(Helper::IsInFieldLimits(place.x, place.z))
                            << name << " player " << index << " ball " << x << "," << z;
                        // The home side defends +z in the first half.
                        if (index == 0) {
                            EXPECT_GT(place.z, 40) << name << " ball " << x << "," << z;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
