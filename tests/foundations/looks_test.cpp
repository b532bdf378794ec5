// What the database looks like: the shields of every club and the twelve bodies. With
// FOUNDATIONS_PICTURES set to a folder, the tests also leave there a sheet of all the shields and
// the bodies in a line, from the front and from the back.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/storage/storage.h"
#include "foundations/database.h"
#include "foundations/globals.h"
#include "foundations/helper.h"
#include "foundations/player_manager.h"
#include "foundations/player_specs.h"
#include "foundations/team_data.h"
#include "players/pitch_figures.h"
#include "players/player.h"

namespace game {
namespace {

// Width and height in pixels of one shield's square on the sheet.
constexpr int kShieldCell = 96;
constexpr int kSheetColumns = 16;
constexpr int kBodies = 12;
constexpr int kHairStyles = 8;
constexpr float kFigureSpacing = 1.25f;

// Null when the variable is not set, which turns the pictures off and leaves the checks as they
// are.
const char* PictureFolder() { return std::getenv("FOUNDATIONS_PICTURES"); }

struct Club {
    std::string folder;
    std::string name;
};

// The order is that of the competitions and then of their teams. It decides each shield's cell on
// the sheet and which player OneOfEachBody comes upon first.
std::vector<Club> AllClubs() {
    std::vector<Club> clubs;
    for (const char* competition : Globals::ARRAY_COMPETITIONS_FRIENDLY) {
        for (const std::string& name : Helper::LoadCompetitionContent(competition).teams) {
            clubs.push_back({competition, name});
        }
    }
    return clubs;
}

// A file that is missing and one that can't be decoded both give an empty image, so the caller has
// one condition to test.
Image ShieldOf(const Club& club) {
    const auto bytes =
        Storage::ReadBytes(Database::ShieldPath(club.folder, club.name), Location::Shipped);
    if (!bytes) return {};
    return Image::Decode(*bytes).value_or(Image());
}

TEST(Shields, EveryClubHasOneOfItsOwn) {
    Sandbox sandbox;
    const std::vector<Club> clubs = AllClubs();
    // Rounds up, so that a last row that is only partly filled gets its space: 33 clubs give 48 /
    // 16 = 3 rows, and 32 give 47 / 16 = 2.
    const int rows = (std::ssize(clubs) + kSheetColumns - 1) / kSheetColumns;
    Image sheet(kSheetColumns * kShieldCell, rows * kShieldCell, Rgb(0x0b1630));

    std::map<std::string, std::string> seen;  // by the bytes of the picture
    for (int i = 0; i < std::ssize(clubs); ++i) {
        const std::string name = clubs[i].folder + "/" + clubs[i].name;
        const Image shield = ShieldOf(clubs[i]);
        ASSERT_FALSE(shield.Empty()) << name;
        // The key is the decoded picture encoded again, so files that differ only in how they were
        // packed still count as the same shield. When the key is taken, emplace returns the
        // earlier entry, whose club the message names.
        const auto [first, isNew] = seen.emplace(shield.EncodePng(), name);
        EXPECT_TRUE(isNew) << name << " has the shield of " << first->second;

        // Club 17 falls in column 1 of row 1, so its cell starts at 96, 96.
        const int left = (i % kSheetColumns) * kShieldCell, top = (i / kSheetColumns) * kShieldCell;
        for (int y = 0; y < kShieldCell; ++y) {
            for (int x = 0; x < kShieldCell; ++x) {
                // Samples at the centre of each pixel in coordinates from 0 to 1, which fits a
                // shield of any size into the cell.
                const Vec2 at((x + 0.5f) / kShieldCell, (y + 0.5f) / kShieldCell);
                sheet.Blend(left + x, top + y, shield.Sample(at));
            }
        }
    }
    if (PictureFolder()) sheet.SavePng(fmt::format("{}/shields.png", PictureFolder()));
}

// An outfielder of each body, with the hair styles turned through and a beard on every third.
std::vector<std::string> OneOfEachBody() {
    // Indexed by body, so each record's Body must lie below kBodies. A place stays empty when
    // nobody fits, and the test that uses the list checks for that.
    std::vector<std::string> chosen(kBodies);
    for (const Club& club : AllClubs()) {
        for (const std::string& file : Helper::LoadTeamData(club.folder, club.name).players) {
            const Player_Specs player = Helper::LoadPlayerSpecs(file);
            // Demarcation 0 is the keeper. Body 9, for instance, needs hair 9 % 8 = 1 and a beard,
            // while body 10 needs hair 2 and none.
            const bool isWanted = player.Demarcation != 0 &&
                                  player.Hair == player.Body % kHairStyles &&
                                  player.Beard == (player.Body % 3 == 0);
            if (chosen[player.Body].empty() && isWanted) chosen[player.Body] = file;
        }
    }
    return chosen;
}

TEST(Bodies, TheTwelveDifferInShapeAndShowTheirHairAndKits) {
    PitchFigures pitch;
    const std::vector<std::string> players = OneOfEachBody();
    const std::vector<Color> kits[] = {
        {Rgb(0xDD2027), Rgb(0xF4F4F0), Rgb(0xF4F4F0), Rgb(0xDD2027)},
        {Rgb(0x1F46B4), Rgb(0xF4F4F0), Rgb(0x16244F), Rgb(0x1F46B4)},
        {Rgb(0xFADB24), Rgb(0x16994A), Rgb(0x16994A), Rgb(0xFADB24)},
        {Rgb(0x1B1C20), Rgb(0xF5771A), Rgb(0x1B1C20), Rgb(0x1B1C20)},
    };

    std::set<std::pair<int, int>> shapes;
    for (int body = 0; body < kBodies; ++body) {
        ASSERT_FALSE(players[body].empty()) << "nobody has body " << body;
        // Centres the line on x = 0: body 0 stands at -5.5 * 1.25 = -6.875 and body 11 at 6.875.
        const Vec3 at((body - (kBodies - 1) / 2.0f) * kFigureSpacing, 0, 0);
        // Four kits and seven patterns have no common factor, so no two of the twelve share both.
        Player_Script& player = PlayerManager::Instance().InstancePlayer(
            players[body], at, kNoRotation, kits[body % std::size(kits)],
            static_cast<EEquipment>(body % 7), body, nullptr);
        const Bounds bounds =
            player.Object().GetInChildren<SkinnedMeshRenderer>()->mesh->LocalBounds();
        const Vec3 size = bounds.max - bounds.min;
        // Height in hundredths and width times depth in thousandths, rounded to whole numbers so
        // that tiny differences don't pass for another shape. Equal pairs merge in the set, which
        // then holds fewer than twelve.
        shapes.emplace(std::lround(size.y * 100), std::lround(size.x * size.z * 1000));
    }
    EXPECT_EQ(shapes.size(), size_t{kBodies}) << "two bodies have the same shape";

    // The shapes are checked by now; the window, light and camera serve only the pictures.
    if (!PictureFolder()) return;
    Window::Open({.width = 2400, .height = 640, .offscreen = true});
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetForward(Vec3(0.4f, -0.8f, -0.5f));
    sun.Add<Light>();
    SceneObject& eye = SceneObject::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 11;
    pitch.Run(0.5f);
    // The sign moves the eye to the other side of the line and turns its view round with it.
    for (const auto& [name, side] : {std::pair("front", 1.0f), std::pair("back", -1.0f)}) {
        eye.SetPosition({0, 1.1f, 21 * side});
        eye.SetForward({0, -0.02f, -side});
        // Steps once after the eye has moved, before the picture is saved.
        pitch.Step();
        SavePicture(fmt::format("{}/bodies-{}.png", PictureFolder(), name));
    }
    Window::Close();
}

}  // namespace
}  // namespace game
