/*
 * Has PlayerManager build players from their records and reads back the components, bones and kit
 * material they were given. Single figures are built on PitchFigures without a side, while the
 * keepers of a full match come from MatchFixture. Colours and numbers are read through KitOf by
 * the material's slot names, which must match to the letter. The static hook
 * PlayerManager::furnish is shared, so the test that swaps it puts it back before checking
 * anything.
 */
#include "foundations/player_manager.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/helper.h"
#include "players/animators.h"
#include "players/pitch_figures.h"
#include "players/player.h"
#include "players/player_ik.h"
#include "players/player_locomotion.h"
#include "support/match_fixture.h"
#include "team/goal_keeper.h"
#include "team/team.h"

namespace game {
namespace {

// The order matters: the first colour belongs in slot Color_16C4EE0E and the last in
// Color_FBA93126.
const std::vector<Color> kStripes{Rgb(0x1d3f9e), Rgb(0x8b1a3a), Rgb(0x0c1a40), Rgb(0xffffff)};

// Takes the first skinned renderer below the player and follows it unchecked, so it is only for
// players whose figure has been built.
const Material& KitOf(const Player_Script& player) {
    return *player.Object().GetInChildren<SkinnedMeshRenderer>()->material;
}

TEST(PlayerBuilder, AssemblesAnOutfielderFromHisRecord) {
    PitchFigures pitch;
    const Player_Specs record = Helper::LoadPlayerSpecs("Tomas Quillen");
    // 17 is the place in the squad counted from 0, so he wears number 18. The final nullptr means
    // that he belongs to no side.
    Player_Script& player = PlayerManager::Instance().InstancePlayer(
        "Tomas Quillen", {5, 0, 2}, kNoRotation, kStripes, EEquipment::B, 17, nullptr);

    // The object bears the name with its vowels swapped, while his specs keep the stored one.
    EXPECT_EQ(player.Object().name, Helper::ResolvePlayerName(record.Name));
    EXPECT_EQ(player.playerSpecs.Name, record.Name);
    // Records hold the stats up to 100 and the player holds them as fractions, so a speed of 80
    // becomes 0.8.
    EXPECT_FLOAT_EQ(player.playerSpecs.Speed, record.Speed / 100);
    EXPECT_FLOAT_EQ(player.playerSpecs.Air, record.Air / 100);
    EXPECT_EQ(static_cast<int>(player.type), record.Demarcation);
    EXPECT_EQ(player.playerNumber, 18);

    // His parts know one another.
    ASSERT_TRUE(player.locomotion);
    EXPECT_EQ(player.locomotion->player.Get(), &player);
    EXPECT_TRUE(player.ik);
    EXPECT_TRUE(player.fsm);
    EXPECT_FALSE(player.fsm->IsEnabled()) << "his graph waits for the match to load";
    EXPECT_EQ(player.animator->controller(), &LoadAnimatorController(kOutfieldAnimator));
    ASSERT_TRUE(player.locomotion->cc);
    EXPECT_FLOAT_EQ(player.locomotion->cc->Radius(), player.originalCCRadius);
    EXPECT_FLOAT_EQ(player.locomotion->cc->Height(), player.originalCCHeight);
    for (SceneObject* bone : {player.HeadBone.Get(), player.HeadTopEndBone.Get(),
                              player.RightHandBone.Get(), player.LeftFootBone.Get()}) {
        EXPECT_TRUE(bone);
    }
    EXPECT_NEAR(player.HeadTopEndBone->Scale().x, 0.01f, 1e-4f);

    // Dressed in the side's kit, with his number.
    const Material& kit = KitOf(player);
    EXPECT_EQ(kit.GetColor("Color_16C4EE0E"), kStripes[0]);
    EXPECT_EQ(kit.GetColor("Color_FBA93126"), kStripes[3]);
    // The skin comes from his own record, not from the colours of the side.
    EXPECT_EQ(kit.GetColor("Color_7B7FAE87"), record.ColorSkin);
    // The sheet's cell for place 17, as worked out in NumbersFillTheSheetRowByRow.
    EXPECT_EQ(kit.GetVector("Vector2_CA4EA8D0"), Vec4(0.25f, 0.5f, 0, 0));
    EXPECT_TRUE(kit.GetTexture("Texture2D_3FBA7C28"));
}

TEST(PlayerBuilder, DressesEveryKeeperInRedWithGloves) {
    PitchFigures pitch;
    // He is given striped colours and pattern G on purpose: the checks below find plain red and
    // pattern A, so a keeper's own dress overrides both.
    Player_Script& keeper = PlayerManager::Instance().InstancePlayer(
        "Jorik Wendahl", kZero, kNoRotation, kStripes, EEquipment::G, 0, nullptr);
    ASSERT_TRUE(dynamic_cast<GoalKeeper_Script*>(&keeper));
    EXPECT_EQ(keeper.type, Player_Script::TypePlayer::GOAL_KEEPER);
    EXPECT_EQ(keeper.animator->controller(), &LoadAnimatorController(kKeeperAnimator));
    EXPECT_FALSE(keeper.ik) << "the keeper has his own";

    const Material& kit = KitOf(keeper);
    for (const char* slot :
         {"Color_16C4EE0E", "Color_F2E9B7F3", "Color_337A32A2", "Color_FBA93126"}) {
        EXPECT_EQ(kit.GetColor(slot), Color(1, 0, 0, 1)) << slot;
    }
    EXPECT_EQ(kit.GetTexture("Texture2D_3FBA7C28"),
              Texture::Load("Assets/_Game/Resources_moved/EquipationA.psd"));
    EXPECT_EQ(kit.GetVector("Vector2_CA4EA8D0"), Vec4(0, 1, 0, 0));
    for (SceneObject* hand : {keeper.RightHandBone.Get(), keeper.LeftHandBone.Get()}) {
        ASSERT_EQ(hand->Children().size(), 1u);
        const Renderer* glove = hand->Children().front()->GetInChildren<Renderer>();
        ASSERT_TRUE(glove);
        // Compares the objects, not their colours: with a material of their own, the gloves are
        // untouched when the kit is coloured.
        EXPECT_NE(glove->material.get(), &kit) << "gloves are not part of the kit";
    }
}

// The two keepers of a match stand out from each other and from both kits; red, the usual colour,
// stays wherever nothing else is near it.
TEST(PlayerBuilder, ChoosesKeeperColoursApartFromBothKitsAndEachOther) {
    const auto kit = [](Color shirt, Color shorts) {
        return std::vector<Color>{shirt, shirt, shorts, shorts};
    };
    // Distance to the nearest of the others in red, green and blue, leaving out alpha. The start
    // value of 10 exceeds any real distance, since two colours with parts from 0 to 1 are at most
    // 1.73 apart.
    const auto apart = [](Color colour, std::initializer_list<Color> others) {
        float nearest = 10;
        for (Color other : others) nearest = std::min(nearest, Length(Vec3(colour) - Vec3(other)));
        return nearest;
    };
    // This red is not the keeper's pure one, but it is only about 0.20 away from it, under the 0.3
    // demanded below, so a side wearing it drives the keeper out of red.
    const Color red = Rgb(0xd01010), blue = Rgb(0x1d3f9e), white = Rgb(0xf4f4f4),
                green = Rgb(0x2c9a3a), yellow = Rgb(0xf5d20c), black = Rgb(0x151515);
    // Red in either side's kit is enough to change the home keeper's colour, even when only the
    // visitors wear it.
    struct Case {
        std::vector<Color> home, away;
        bool homeKeeperInRed;
    } const cases[] = {
        {kit(blue, white), kit(white, black), true},  {kit(red, white), kit(blue, blue), false},
        {kit(blue, white), kit(red, red), false},     {kit(green, white), kit(yellow, blue), true},
        {kit(red, black), kit(yellow, green), false},
    };
    for (const Case& match : cases) {
        const auto [home, away] = PlayerManager::KeeperColours(match.home, match.away);
        std::vector<Color> outfield = match.home;
        outfield.insert(outfield.end(), match.away.begin(), match.away.end());
        for (Color keeper : {home, away}) {
            for (Color worn : outfield) EXPECT_GT(apart(keeper, {worn}), 0.3f);
        }
        EXPECT_GT(apart(home, {away}), 0.3f) << "both keepers alike";
        // With nothing to keep clear of, KeeperColour gives the usual colour. The visiting keeper
        // needs no such check: whenever the home keeper has it, the expectation above keeps him
        // out of it.
        EXPECT_EQ(home == PlayerManager::KeeperColour({}), match.homeKeeperInRed);
    }
}

// The same, on the keepers who walk out for a real match, the visitors in their second kit: the one
// in goal, not the reserve on the bench, is the one dressed apart. Red, which the home kits leave
// free, would clash with the visitors' trim.
TEST(PlayerBuilder, TheKeepersInGoalStandApartFromBothKitsAndEachOther) {
    const struct {
        const char *home, *away;
    } matches[] = {{"England/Stratford", "Spain/Barcelona"}, {"England/Skyster", "Spain/Getafe"}};
    for (const auto& clubs : matches) {
        MatchFixture match({.home = clubs.home, .away = clubs.away});
        const auto shirt = [](const Player_Script& player) {
            return KitOf(player).GetColor("Color_16C4EE0E");
        };
        std::vector<Color> worn;
        // Index 0 is the keeper, so index 1 is an outfielder, and one from each side is enough to
        // read its kit.
        for (const Player_Script* outfielder : {&match.Home(1), &match.Away(1)}) {
            for (const char* slot :
                 {"Color_16C4EE0E", "Color_F2E9B7F3", "Color_337A32A2", "Color_FBA93126"}) {
                worn.push_back(KitOf(*outfielder).GetColor(slot));
            }
        }
        const Color home = shirt(match.Home(0)), away = shirt(match.Away(0));
        // Without this, an outfielder in place 0 would be compared with his own kit and the
        // failure would mislead.
        ASSERT_TRUE(match.Home(0).IsKeeper() && match.Away(0).IsKeeper());
        for (Color keeper : {home, away}) {
            for (Color kit : worn) {
                EXPECT_GT(Length(Vec3(keeper) - Vec3(kit)), 0.3f)
                    << clubs.home << " v " << clubs.away;
            }
        }
        EXPECT_GT(Length(Vec3(home) - Vec3(away)), 0.3f) << clubs.home << " v " << clubs.away;
    }
}

TEST(PlayerBuilder, RefusesAKitPatternThatDoesNotExist) {
    PitchFigures pitch;
    // The patterns run from 0 to 6, so the cast makes the first value past them.
    EXPECT_THROW(PlayerManager::Instance().InstancePlayer("Tomas Quillen", kZero, kNoRotation,
                                                          kStripes, EEquipment(7), 3, nullptr),
                 std::out_of_range);
    // A name without a record also ends in an exception, but only the general type is fixed here.
    EXPECT_THROW(PlayerManager::Instance().InstancePlayer("Nobody At All", kZero, kNoRotation,
                                                          kStripes, EEquipment::A, 3, nullptr),
                 std::exception);
    (void)pitch.sandbox.TakeErrors();
}

// Damaged animation data stops the manager's making half way: it must then refuse to build
// anybody, as the booths and the side builder expect, rather than build from what it lacks.
TEST(PlayerBuilder, RefusesToBuildWhenItsMakingFailed) {
    Sandbox sandbox;
    // std::exchange installs a step that throws and hands back the usual one. Instance() must make
    // its manager while the replacement is in place, and the usual step returns straight
    // afterwards, so no failed check can leave the wrong one behind.
    const auto furnished = std::exchange(PlayerManager::furnish, [](PlayerManager&) {
        throw std::runtime_error("there is no clip Stumble");
    });
    PlayerManager& unmade = PlayerManager::Instance();
    PlayerManager::furnish = furnished;
    // The failure doesn't leave Instance(): it is logged once and a manager is still returned,
    // which then throws at each request to build.
    EXPECT_EQ(sandbox.TakeErrors().size(), 1u);
    EXPECT_THROW(unmade.InstancePlayer("Tomas Quillen", kZero, kNoRotation, kStripes, EEquipment::A,
                                       3, nullptr),
                 std::runtime_error);
}

// The sheet has four numbers to a row, each row an eighth of its height, counted down from 1.
// Place 17 is column 17 % 4 = 1 and row 17 / 4 = 4, so the cell is 1 / 4 = 0.25 across and 1 - 4 /
// 8 = 0.5 up.
TEST(PlayerBuilder, NumbersFillTheSheetRowByRow) {
    const struct {
        int place;
        Vec2 cell;
    } places[] = {{0, {0, 1}}, {3, {0.75f, 1}}, {5, {0.25f, 0.875f}}, {17, {0.25f, 0.5f}}};
    for (const auto& [place, cell] : places) {
        Material material;
        PlayerManager::SetUVfromNumber(material, place);
        EXPECT_EQ(Vec2(material.GetVector("Vector2_CA4EA8D0")), cell) << place;
    }
}

}  // namespace
}  // namespace game
