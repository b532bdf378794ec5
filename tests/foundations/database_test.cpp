// The baked database, walked whole: every competition, club, shield, player and formation the game
// can reach loads and keeps the rules that the game's code counts on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/storage.h"
#include "foundations/database.h"
#include "foundations/game_options.h"
#include "foundations/globals.h"
#include "foundations/helper.h"
#include "foundations/loader_manager.h"
#include "foundations/player_specs.h"
#include "foundations/team_data.h"
#include "foundations/teams_enum.h"
#include "players/player.h"
#include "support/sandbox.h"
#include "team/tactic.h"

namespace game {
namespace {

using Role = Player_Script::TypePlayer;

// Both ends are allowed for a stat. The numbers of patterns, bodies, hair styles and beards below
// are bounds that an index must stay under: with 12 bodies it runs from 0 to 11.
constexpr float kLowestStat = 50;
constexpr float kHighestStat = 95;
constexpr int kKitColours = 4;
constexpr int kKitPatterns = 7;
constexpr int kBodies = 12;
constexpr int kHairStyles = 8;  // none among them
constexpr int kBeards = 2;
constexpr int kTilesInFormation = Globals::TILES_X * Globals::TILES_Z;
// Two shirts this far apart in colour can be told apart on the pitch.
constexpr float kContrastingShirts = 0.3f;
// Entries count from 0, so with the starters at 0 to 10 the first place on the bench is 11.
constexpr int kReserveKeeper = kStarters;
// Formation tables, in the pitch's metres divided by the tactic scale.
constexpr float kTile = Globals::SIZE_TACTICS_TILE;
constexpr float kClearOfKickOff = 8.5f;
constexpr Vec3 kKeeperAtPenalty{0, 0, -39.6f};
// In these tables the penalty is taken towards negative z, with the keeper at -39.6, so outside
// the area means a z greater than this.
constexpr float kEdgeOfArea = -24;

// Straight-line distance in red, green and blue, with alpha left out: 0 for equal colours, about
// 1.73 from black to white. Reds of 1.0 and 0.8 are 0.2 apart, too close for kContrastingShirts.
float ColourDistance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

// One colour that is not red is enough to clear a kit. An empty list counts as all red, since
// all_of is true for no elements.
bool IsAllRed(const Equipment_Specs& kit) {
    return std::ranges::all_of(kit.colors, [](Color colour) {
        return colour.r > 0.6f && colour.g < 0.35f && colour.b < 0.35f;
    });
}

struct Entrant {
    std::string folder;
    std::string club;  // as its competition lists it
};

// The competitions the menus offer, and who plays in them.
std::vector<Entrant> WalkCompetitions() {
    const struct {
        const char* name;
        TypeCompetition type;
        std::set<size_t> sizes;
    } competitions[] = {
        {"Spain", TypeCompetition::LEAGUE, {20}},
        {"England", TypeCompetition::LEAGUE, {20}},
        {"Italy", TypeCompetition::LEAGUE, {20}},
        {"France", TypeCompetition::LEAGUE, {20}},
        {"Germany", TypeCompetition::LEAGUE, {18}},
        {"International", TypeCompetition::CUP_NATIONS, {69}},
        {"TRW Europe 2021", TypeCompetition::CUP, {32}},
        {"TRW America 2021", TypeCompetition::CUP, {16}},
    };
    std::vector<Entrant> entrants;
    // Filled by the CUP_NATIONS entry and read by the cups, so International must stand before
    // them in the list.
    std::set<std::string> nations;
    for (const auto& [name, type, sizes] : competitions) {
        SCOPED_TRACE(name);
        const CompetitionContent content = Helper::LoadCompetitionContent(name);
        EXPECT_EQ(content.name, name);
        EXPECT_EQ(content.type, type);
        EXPECT_TRUE(sizes.contains(content.teams.size())) << content.teams.size() << " clubs";
        EXPECT_EQ(std::set(content.teams.begin(), content.teams.end()).size(), content.teams.size())
            << "a club is listed twice";

        const std::string folder = Helper::CheckCompetitionExceptions(name);
        for (const std::string& club : content.teams) {
            // Cup entrants are checked against the nations but not added to the result: the walk
            // has those clubs already, and a second visit would report their players as playing
            // for two clubs.
            if (type == TypeCompetition::CUP) {
                // A cup names its entrants as saves; the human's club is found only that way.
                EXPECT_TRUE(club.ends_with(Storage::kSaveExtension)) << club;
                // Drops the four characters of the extension: France.sav gives France, the form in
                // which the nations are listed.
                const std::string nation(club.substr(0, club.size() - 4));
                EXPECT_TRUE(nations.contains(nation)) << nation << " is no nation";
            } else {
                EXPECT_EQ(club.find('.'), club.npos) << club;
                if (type == TypeCompetition::CUP_NATIONS) nations.insert(club);
                entrants.push_back({folder, club});
            }
        }
    }
    EXPECT_TRUE(nations.contains("Argentina") && nations.contains("France"));
    return entrants;
}

void ExpectSoundKit(const Equipment_Specs& kit, const std::string& which) {
    EXPECT_GE(static_cast<int>(kit.equipmentTemplate), 0) << which;
    EXPECT_LT(static_cast<int>(kit.equipmentTemplate), kKitPatterns) << which;
    EXPECT_EQ(kit.colors.size(), size_t{kKitColours}) << which;
    EXPECT_FALSE(IsAllRed(kit)) << which << " is the keepers' red";
}

void ExpectSoundPlayer(const std::string& file) {
    SCOPED_TRACE(file);
    const Player_Specs player = Helper::LoadPlayerSpecs(file);
    EXPECT_EQ(RemoveAccents(player.Name), file) << "his file is his name without accents";
    EXPECT_NE(Helper::ResolvePlayerName(player.Name), player.Name);
    EXPECT_GE(player.Demarcation, 0);
    // ExpectSoundSquad casts this number to Role, so it has to lie in the enum's range, of which
    // ATTACKER is taken as the end.
    EXPECT_LE(player.Demarcation, static_cast<int>(Role::ATTACKER));
    for (float stat : {player.Speed, player.Stamina, player.Force, player.Control, player.Pass,
                       player.Shoot, player.Air}) {
        EXPECT_GE(stat, kLowestStat);
        EXPECT_LE(stat, kHighestStat);
    }
    EXPECT_GE(player.Body, 0);
    EXPECT_LT(player.Body, kBodies);
    EXPECT_GE(player.Hair, 0);
    EXPECT_LT(player.Hair, kHairStyles);
    EXPECT_GE(player.Beard, 0);
    EXPECT_LT(player.Beard, kBeards);
}

// The keeper, ten outfielders from the back forward, then the bench with its own keeper.
void ExpectSoundSquad(const TeamData& team) {
    // Fatal, since the fixed indices below would read past the end of a shorter squad. It leaves
    // only this function; the caller goes on with its next checks.
    ASSERT_EQ(team.players.size(), size_t{kSquadSize});
    std::vector<Role> roles;
    for (const std::string& file : team.players) {
        ExpectSoundPlayer(file);
        roles.push_back(static_cast<Role>(Helper::LoadPlayerSpecs(file).Demarcation));
    }
    EXPECT_EQ(roles[0], Role::GOAL_KEEPER);
    EXPECT_EQ(roles[kReserveKeeper], Role::GOAL_KEEPER);
    for (int entry = 1; entry < kSquadSize; ++entry) {
        if (entry == kReserveKeeper) continue;
        EXPECT_NE(roles[entry], Role::GOAL_KEEPER) << "entry " << entry;
        // Entries 1 and 12 come right after a keeper, so they have no outfielder to be compared
        // with. Starters and bench are thus each in order by themselves: the bench may start again
        // at the back after the starters ended with an attacker.
        if (entry > 1 && entry != kReserveKeeper + 1) {
            EXPECT_GE(roles[entry], roles[entry - 1]) << "entry " << entry << " is out of order";
        }
    }
}

TEST(Database, EveryClubPlayerShieldAndFormationLoadsAndKeepsTheRules) {
    Sandbox sandbox;
    std::set<std::string> players;
    for (const auto& [folder, club] : WalkCompetitions()) {
        SCOPED_TRACE(folder + "/" + club);
        const TeamData team = Helper::LoadTeamData(folder, club);
        EXPECT_EQ(team.TeamName, club) << "the stadium finds the shield by the club's name";
        EXPECT_FALSE(team.TeamAbbreviationName.empty());
        ExpectSoundKit(team.localEquipment, "home kit");
        ExpectSoundKit(team.visitEquipment, "away kit");
        // Colour 0 stands for the shirt. With at(), a kit without colours throws and fails the
        // test instead of reading past the end.
        EXPECT_GT(
            ColourDistance(team.localEquipment.colors.at(0), team.visitEquipment.colors.at(0)),
            kContrastingShirts)
            << "the two shirts look alike";
        ExpectSoundSquad(team);
        for (const std::string& file : team.players) {
            // The set spans all clubs, so a player is caught in a second club as well as twice in
            // one. Lower case makes names that differ only in capitals count as the same.
            EXPECT_TRUE(players.insert(ToLower(file)).second) << file << " plays for two clubs";
        }

        // The scoreboard changes the club's letter case, the stadium does not.
        EXPECT_TRUE(Helper::LoadShield(folder, club).texture) << "no shield";
        EXPECT_TRUE(Helper::LoadShieldDirectPath("Flags/" + folder + "/" + club).texture);
    }

    for (const std::string& formation : LoaderManager::Instance().tactics) {
        SCOPED_TRACE(formation);
        const Tactic tactic = Storage::Load<Tactic>(
            Database::kTacticKey, Database::TacticPath(formation), Location::Shipped);
        // Fatal, as the loop indexes the positions by tile; a wrong size ends the whole test, with
        // the formations after it unchecked.
        ASSERT_EQ(tactic.positions.size(), size_t{kTilesInFormation});
        for (int tile = 0; tile < kTilesInFormation; ++tile) {
            const TeamPositions& positions = tactic.positions[tile];
            EXPECT_EQ(positions.AttackPositions.size(), size_t{kPlayersPerSide});
            EXPECT_EQ(positions.DefendPositions.size(), size_t{kPlayersPerSide});
            // Tiles are numbered along x first, then along z. Column 1 of row 2 has its centre at
            // the origin; tile 0 lies one tile towards negative x and two towards negative z, at
            // (-1, 0, -2) times kTile.
            const int column = tile % Globals::TILES_X, row = tile / Globals::TILES_X;
            EXPECT_EQ(positions.centerTile, Vec3(column - 1, 0, row - 2) * kTile) << tile;
        }
        // At the kick-off the defending side stands in its own half, clear of the centre circle.
        for (const Vec3& place : tactic.kickOffDefend) {
            EXPECT_LT(place.z, 0);
            // Length is the distance from the origin, the middle of the pitch: (6, 0, -6) is about
            // 8.49 away and too near, (0, 0, -9) is far enough.
            EXPECT_GE(Length(place), kClearOfKickOff);
        }
        // At a penalty everybody but the keepers stands outside the area.
        EXPECT_NEAR(Distance(tactic.penaltyDefend.at(0), kKeeperAtPenalty), 0, 0.05f);
        for (const Tactic::Table* table : {&tactic.penaltyAttack, &tactic.penaltyDefend}) {
            // Entry 0 is the keeper's in both tables and is left out. The edge itself does not
            // count as outside: -24 fails, -23.9 passes.
            for (size_t i = 1; i < table->size(); ++i) EXPECT_GT((*table)[i].z, kEdgeOfArea) << i;
        }
        for (const Tactic::Table* table :
             {&tactic.cornerLeftAttack, &tactic.cornerLeftDefend, &tactic.cornerRightAttack,
              &tactic.cornerRightDefend, &tactic.kickOffAttack, &tactic.kickOffDefend,
              &tactic.penaltyAttack, &tactic.penaltyDefend, &tactic.saquePuertaAttack,
              &tactic.saquePuertaDefend}) {
            EXPECT_EQ(table->size(), size_t{kPlayersPerSide});
        }
    }
    // Catches what a load reported as an error without failing a check above.
    EXPECT_TRUE(sandbox.TakeErrors().empty());
}

TEST(Database, TheTutorialsPlayersTheDefaultClubsAndTheDefaultOptionsAreThere) {
    Sandbox sandbox;
    for (const char* outfielder :
         {"Tomas Quillen", "Bram Vellacot", "Osvin Harlet", "Emil Stavrakov"}) {
        const Player_Specs player = Helper::LoadPlayerSpecs(outfielder);
        EXPECT_NE(player.Demarcation, static_cast<int>(Role::GOAL_KEEPER)) << outfielder;
    }
    EXPECT_EQ(Helper::LoadPlayerSpecs("Jorik Wendahl").Demarcation,
              static_cast<int>(Role::GOAL_KEEPER));

    const LoaderManager& defaults = LoaderManager::Instance();
    // Asks only that the default clubs load. The defaults hold identifiers, which
    // ConvertStringToTeam has to turn into the names that clubs are loaded by.
    EXPECT_NO_THROW(Helper::LoadTeamData(defaults.localCompetitionDefault,
                                         Helper::ConvertStringToTeam(defaults.localTeamDefault)));
    EXPECT_NO_THROW(Helper::LoadTeamData(defaults.visitCompetitionDefault,
                                         Helper::ConvertStringToTeam(defaults.visitTeamDefault)));

    // A club chosen by its identifier, as the loader's defaults are, may have a blank or a hyphen.
    for (const auto& [folder, club] : {std::pair("France", TeamsEnum::Saint__Etienne),
                                       std::pair("International", TeamsEnum::Costa_Rica)}) {
        // Costa_Rica stands for the name with a blank, Saint__Etienne for the one with a hyphen.
        // The extension is taken off the converted name because a TeamName has none.
        EXPECT_EQ(Helper::LoadTeamData(folder, Helper::ConvertStringToTeam(club)).TeamName,
                  Database::WithoutExtension(Helper::ConvertStringToTeam(club)));
    }

    const auto options = Storage::Load<GameOptions>(
        Database::kOptionsKey, Database::kDefaultOptionsPath, Location::Shipped);
    // Levels count from 0, so this is the last one.
    EXPECT_EQ(options.qualitySettings, Quality::kLevelCount - 1);
    EXPECT_TRUE(options.replay && options.IK && options.stadiumDetails &&
                options.bulletTimeOnShoot);
    EXPECT_FALSE(options.IsInCinematic);
}

}  // namespace
}  // namespace game
