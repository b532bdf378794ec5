/*
 * Drives the OlderMenus scene by clicking its tabs and buttons, then reads the outcome back from
 * the scene's own objects. The fixture loads the scene afresh for each test, so a test may leave
 * it changed. A click is followed by a sandbox step or run before its effect is read, except for
 * the next country's, whose flag must change at once.
 */
#include "scenes/older_menus.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/physics/collider.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/helper.h"
#include "frontend/team_choice_widgets.h"
#include "presentation/props.h"
#include "scenes/catalog.h"
#include "support/sandbox.h"

namespace game {
namespace {

// Seconds of simulated time a freshly loaded scene gets before a test looks at it.
constexpr float kSettle = 0.5f;

struct OlderMenusTest : testing::Test {
    void SetUp() override {
        // The catalog comes before the load, which asks for a scene by name, and the reset keeps
        // choices made by an earlier test out of this one.
        RegisterCatalog();
        Communicator::Reset();
        Scenes::Load("OlderMenus");
        sandbox.Run(kSettle);
    }
    // The canvas and the view on it share the scene's name.
    SceneObject& Screen() const { return *FindObject("OlderMenus")->FindChild("OlderMenus"); }
    SceneObject& Tabs() const { return *Screen().FindChild("Tabs"); }
    engine::Sandbox sandbox;
};

TEST_F(OlderMenusTest, EachTabBringsItsOwnPageAndComesToTheFront) {
    const struct {
        const char* tab;
        const char* page;
    } pages[] = {{"Sliders", "OptionsInMainMenu"},
                 {"Pre-match", "PreMatchOptions"},
                 {"Team choice", "TeamChoice"},
                 {"Loading", "SceneLoaderGame"},
                 {"Settings", "SettingsExtras"}};
    for (const auto& [tab, page] : pages) {
        SCOPED_TRACE(tab);
        Tabs().FindChild(tab)->Require<ui::Button>().Click();
        sandbox.Step();
        for (const auto& other : pages) {
            // Compares pointers, not text: both come from the same table, so they match for the
            // clicked tab's row. Going through all the pages after each click also catches an
            // earlier page left open.
            EXPECT_EQ(Screen().FindChild(other.page)->IsActiveSelf(), other.page == page)
                << other.page;
        }
        // The clicked tab becomes the last of its siblings, so the order changes as the loop runs;
        // tabs are therefore looked up by name, not by index.
        EXPECT_EQ(Tabs().Children().back()->name, tab);
        if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
            SavePicture(fmt::format("{}/OlderMenus {}.png", folder, page));
        }
    }
    EXPECT_TRUE(sandbox.TakeErrors().empty());
}

TEST_F(OlderMenusTest, TheCountriesSitOnTheGlobeAndTheFooterHasHiddenItself) {
    const SceneObject& planet = *FindObject("planet");
    // Inactive countries are measured too, so the result doesn't hang on which page is open. The
    // check for an empty list keeps the loop below from passing with nothing to measure.
    const auto countries = FindComponents<Country>(/*includeInactive=*/true);
    ASSERT_FALSE(countries.empty());
    const float radius = planet.Require<SphereCollider>().Radius();
    for (const Country* country : countries) {
        EXPECT_NEAR(Distance(country->Position(), planet.Position()), radius, 0.01f)
            << country->Object().name;
    }
    EXPECT_FALSE(Screen().FindChild("SettingsExtras/Rows/FootMenu")->IsActiveSelf());
}

// Round the marked country's flag, circles grow out from its centre and fade, each a little ahead
// of the one before; the flag follows the mark from country to country.
TEST_F(OlderMenusTest, CirclesPulseRoundTheMarkedCountrysFlag) {
    Tabs().FindChild("Team choice")->Require<ui::Button>().Click();
    sandbox.Step();
    SceneObject& rows = *Screen().FindChild("TeamChoice/Rows");
    const auto* pulse = rows.Get<FlagEffect2D>();
    ASSERT_NE(pulse, nullptr);
    const ui::Image& flag = rows.FindChild("Flag")->Require<ui::Image>();
    ASSERT_EQ(pulse->flag.Get(), &flag);
    ASSERT_EQ(pulse->circles.size(), 3u);
    EXPECT_EQ(flag.sprite, Helper::LoadShield(Database::kNationsFolder, "Argentina"));

    const auto width = [](const ui::Image& image) {
        return std::abs(ui::ScreenBoxOf(image.Object()).Size().x);
    };
    // Filled three circles at a time: 0 to 2 after 0.3 s, 3 to 5 after 0.9 s, 6 to 8 after 1.5 s.
    // So widths[0] and widths[6] are the same circle, 1.2 s apart.
    std::vector<float> widths;
    for (float seconds : {0.3f, 0.6f, 0.6f}) {
        sandbox.Run(seconds);
        for (const auto& circle : pulse->circles) {
            EXPECT_LT(Distance(ui::ScreenBoxOf(circle->Object()).Centre(),
                               ui::ScreenBoxOf(flag.Object()).Centre()),
                      1);
            EXPECT_GT(circle->color.a, 0);
            EXPECT_LE(circle->color.a, 0.25f);
            widths.push_back(width(*circle));
        }
        if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
            SavePicture(fmt::format("{}/OlderMenus flag circles {}.png", folder, widths.size()));
        }
    }
    EXPECT_LT(widths[0], widths[1]) << "each a little ahead of the one before";
    EXPECT_LT(widths[0], width(flag)) << "they start small";
    EXPECT_GT(widths[6], width(flag)) << "and outgrow the flag";
    EXPECT_GT(pulse->circles[0]->color.a, 0.2f) << "most opaque when widest";
    sandbox.Run(2.5f);
    for (const auto& circle : pulse->circles) EXPECT_LE(circle->color.a, 0) << "faded";

    // The flag is still the image fetched before the click, so this also shows that the same image
    // takes the new sprite rather than being replaced.
    rows.FindChild("NextCountry")->Require<ui::Button>().Click();
    EXPECT_EQ(flag.sprite, Helper::LoadShield(Database::kNationsFolder, "Spain"));
}

TEST_F(OlderMenusTest, TheLoadingPanelsButtonOpensTheMenusInPlaceOfTheGallery) {
    Tabs().FindChild("Loading")->Require<ui::Button>().Click();
    sandbox.Step();
    SceneObject& page = *Screen().FindChild("SceneLoaderGame");
    EXPECT_EQ(page.FindChild("Rows/Bar")->Get<ui::Image>()->fillAmount, 0) << "empty at the start";
    page.FindChild("Rows/Open")->Require<ui::Button>().Click();
    // The menus may take some frames to open, so this polls for up to 5 s; only then must the
    // gallery be gone.
    ASSERT_TRUE(sandbox.RunUntil([] { return Scenes::IsOpen("MainMenu"); }, 5));
    EXPECT_FALSE(Scenes::IsOpen("OlderMenus"));
}

}  // namespace
}  // namespace game
