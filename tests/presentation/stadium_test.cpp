/*
 * Drives the stadium and a handful of pitch props through short simulated runs and reads back what
 * they did to materials, textures and positions. The tests build their objects in an engine
 * sandbox, step or run it so that the components act, and compare the result with numbers worked
 * out by hand. The stadium tests also write the static Communicator, which outlives a sandbox, so
 * they hold a CleanStore. MakeStadium gives them a stadium whose materials are known beforehand.
 */
#include "presentation/stadium.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "presentation/props.h"
#include "support/sandbox.h"
#include "team/team.h"

namespace game {
namespace {

// Leaves the hand-over store as the next test expects it.
struct CleanStore {
    // Being a destructor, this runs however the test is left. The tests declare it ahead of their
    // sandbox, so the sandbox is torn down first and its objects still find the store they were
    // started with.
    ~CleanStore() {
        Communicator::match = {};
        Communicator::tutorial = {};
    }
};

// A side that only names itself: its own behaviour stays out of the way.
void AddSide(const std::string& club, bool isLocal) {
    Team& side = SceneObject::Create(club).Add<Team>();
    side.SetEnabled(false);
    side.nameTeam = club;
    side.isLocal = isLocal;
}

// The lambda must have run by the time BuildTogether returns, because the pointer it fills is
// dereferenced straight after. The reference stays good while the stadium's scene object lives.
Stadium& MakeStadium(const TexturePtr& authored) {
    Stadium* made = nullptr;
    BuildTogether([&] {
        made = &SceneObject::Create("Stadium").Add<Stadium>();
        // Unlit is called once for each slot, so that the offset of the boards and that of the
        // band can be told apart. All six start on the same authored texture, which the flag test
        // later compares against by pointer.
        for (MaterialPtr* material :
             {&made->ads, &made->upper_ads, &made->localFlags, &made->visitFlags,
              &made->localFlagsCarpet, &made->visitFlagsCarpet}) {
            *material = Material::Unlit(kWhite, authored);
        }
    });
    return *made;
}

TEST(Stadium, BoardsStepToTheNextAdvertEveryFifteenSecondsAndTheBandScrolls) {
    const CleanStore clean;
    engine::Sandbox sandbox;
    // In the tutorial no flag is painted, as the first case of the flag test shows, so this
    // stadium needs no teams around it.
    Communicator::tutorial.isTutorial = true;
    Stadium& stadium = MakeStadium(nullptr);
    // A start other than zero makes the reset visible: without it the check after the first step
    // would pass even if nothing had touched the offset.
    stadium.ads->mainTextureOffset.y = 0.6f;
    sandbox.Step();
    EXPECT_FLOAT_EQ(stadium.ads->mainTextureOffset.y, 0) << "the boards start on the first advert";

    // Unwrapped: a repeating texture shows the first advert again at -1.
    for (float expected : {-0.25f, -0.5f, -0.75f, -1.0f}) {
        // The extra 0.05 s carries each run past the fifteen-second mark in spite of frame
        // rounding. Over four runs it adds up to 0.2 s, far too little to bring on a fifth step.
        sandbox.Run(15.05f);
        EXPECT_NEAR(stadium.ads->mainTextureOffset.y, expected, 1e-5f);
    }
    // The band moves by a hundredth a second without stepping: four runs of 15.05 s make 60.2 s,
    // hence about -0.602. The tolerance of 0.001 is worth a tenth of a second and takes in the
    // single step made before the runs.
    EXPECT_NEAR(stadium.upper_ads->mainTextureOffset.x, -0.01f * 60.2f, 1e-3f);

    // The pointers are copied out because the stadium that holds them is gone when the offsets are
    // read. Materials can outlive it, so it has to leave them at zero.
    const MaterialPtr ads = stadium.ads, band = stadium.upper_ads;
    Destroy(&stadium.Object());
    sandbox.Step();
    EXPECT_EQ(ads->mainTextureOffset, Vec2(0));
    EXPECT_EQ(band->mainTextureOffset, Vec2(0));
}

// A flag counts as painted when its material no longer points to the authored texture. The cases
// part two reasons for an unpainted away flag: with no away side it stays silently, while a club
// that is there but has no flag costs one warning.
TEST(Stadium, PaintsEachSidesFlagsAndKeepsItsOwnWhereAFlagIsMissing) {
    const CleanStore clean;
    const TexturePtr authored = Texture::FromImage(Image(2, 2, kWhite));
    const struct {
        const char* story;
        bool tutorial;
        std::vector<std::pair<std::string, bool>> sides;  // club, isLocal
        bool homePainted, awayPainted;
        size_t warnings;
    } cases[] = {
        {"tutorial", true, {{"Sevilla", true}, {"Bilbao", false}}, false, false, 0},
        {"free training", false, {{"Sevilla", true}}, true, false, 0},
        {"the away side listed first",
         false,
         {{"Bilbao", false}, {"Sevilla", true}},
         true,
         true,
         0},
        {"a club without a flag",
         false,
         {{"Sevilla", true}, {"Nowhere FC", false}},
         true,
         false,
         1},
    };
    for (const auto& c : cases) {
        engine::Sandbox local;
        Communicator::tutorial.isTutorial = c.tutorial;
        Communicator::match.localTeamCompetition = Communicator::match.visitTeamCompetition =
            "Spain";
        // The order of creation follows the case, so the third one proves that isLocal decides the
        // side and not the place in the list.
        for (const auto& [club, isLocal] : c.sides) AddSide(club, isLocal);
        Stadium& stadium = MakeStadium(authored);
        local.Step();

        EXPECT_EQ(stadium.localFlags->MainTexture() != authored, c.homePainted) << c.story;
        EXPECT_EQ(stadium.localFlagsCarpet->MainTexture(), stadium.localFlags->MainTexture())
            << c.story;
        EXPECT_EQ(stadium.visitFlags->MainTexture() != authored, c.awayPainted) << c.story;
        EXPECT_EQ(local.TakeWarnings().size(), c.warnings) << c.story;
        // A missing flag must not switch the stadium off, since its boards and kick-off work do
        // not depend on it.
        EXPECT_TRUE(stadium.IsEnabled()) << c.story;
        Communicator::tutorial = {};
    }
}

TEST(Stadium, ClearsTheGrassAtKickOffAndReportsOnlyRealMatches) {
    const CleanStore clean;
    const struct {
        TypeSubCompetition kind;
        size_t reports;
    } cases[] = {{TypeSubCompetition::FRIENDLY, 1}, {TypeSubCompetition::FREEGAME, 0}};
    for (const auto& [kind, reports] : cases) {
        engine::Sandbox local;
        Communicator::tutorial.isTutorial = true;
        Communicator::match.typeSubCompetition = kind;
        size_t reported = 0;
        // The count goes up by one for each log line that holds the event's name. The listener is
        // made anew each turn and declared after the counter it writes to, so it is gone before
        // the counter is.
        const engine::LogListener analytics([&](engine::LogLevel, const std::string& text) {
            reported += text.find("StartedMatchGame") != std::string::npos;
        });
        Stadium& stadium = MakeStadium(nullptr);
        SceneObject& carpet = SceneObject::Create("Carpet");
        SceneObject& cones = SceneObject::Create("Cones");
        // The null entry stands for a slot left empty: kick-off has to pass over it and still hide
        // the carpet.
        stadium.flagsOverGrass = {&carpet, nullptr};
        stadium.objectsToHide = {&cones};
        // A frame runs before the event is fired, so that the stadium has been started by the time
        // kick-off is announced.
        local.Step();

        EventManagerInGame::InvokeStartMatch();
        EXPECT_FALSE(carpet.IsActiveSelf());
        EXPECT_FALSE(cones.IsActiveSelf());
        EXPECT_EQ(reported, reports);
    }
}

// Four pixels in a row cover the rule for keeping the overlay: all four channels must lie above
// one half. The third pixel fails on blue alone, the fourth on every channel.
TEST(FieldDetail, SandCoversAllButTheWhiteOfTheOverlay) {
    engine::Sandbox sandbox;
    Image source(4, 1);
    source.Set(0, 0, Color(1, 1, 1, 1));                  // white: kept
    source.Set(1, 0, Color(0.51f, 0.51f, 0.51f, 0.51f));  // just above one half: kept
    source.Set(2, 0, Color(1, 1, 0.49f, 1));              // one channel not above one half: sand
    source.Set(3, 0, Color(0, 0, 0, 0));                  // clear: sand
    MaterialPtr pitch = Material::Unlit();
    pitch->SetTexture(FieldDetailGenerator::kOverlay, Texture::FromImage(source));

    SceneObject& object = SceneObject::Create("Pitch");
    AddMesh(object, Mesh::Quad(), pitch);
    FieldDetailGenerator& wear = object.Add<FieldDetailGenerator>();
    // With a single colour in the gradient the noise cannot change the shade, so the sand can be
    // compared exactly.
    wear.gradient = {{0, Rgb(0x806040)}};
    wear.intensitySand = 1;
    sandbox.Step();

    const Image& worn = pitch->GetTexture(FieldDetailGenerator::kOverlay)->Pixels();
    EXPECT_EQ(worn.At(0, 0), source.At(0, 0));
    EXPECT_EQ(worn.At(1, 0), source.At(1, 0));
    // The amount of sand follows the noise, so alpha is merely required to be above zero. That
    // says most for the fourth pixel, which began fully clear.
    for (int x : {2, 3}) {
        EXPECT_EQ(worn.At(x, 0).r, Pixel::From(Rgb(0x806040)).r);
        EXPECT_GT(worn.At(x, 0).a, 0) << "the noise is about one half, so the sand shows";
    }
}

// Exactly the listed colours are repainted in the skin's own texture, one after the other; the
// renderer then keeps its own material and its second part's.
TEST(Props, AColorizerRepaintsItsSkinsColoursAndKeepsTwoMaterials) {
    engine::Sandbox sandbox;
    constexpr Color kShirt = Rgb(0x3a4a6b), kTrim = Rgb(0xd8dade), kClub = Rgb(0xb3202c);
    Image pixels(4, 1, kShirt);
    pixels.Set(1, 0, kTrim);
    pixels.Set(2, 0, Rgb(0x3a4a6c));  // near the shirt, but not it
    pixels.Set(3, 0, WithAlpha(kShirt, 0.5f));
    const TexturePtr texture = Texture::FromImage(pixels);
    SkinnedMeshRenderer& skin = SceneObject::Create("Body").Add<SkinnedMeshRenderer>();
    skin.material = Material::Lit(kWhite, texture);
    skin.partMaterials = {Material::Lit(), Material::Lit(), Material::Lit()};
    const MaterialPtr second = skin.partMaterials[0];
    EquipmentColorizer& colours = skin.Object().Add<EquipmentColorizer>();
    // The pairs overlap on purpose: shirt becomes club, then club becomes trim. Pixel 0 therefore
    // ends as trim; if every pair were matched against the first pixels instead, it would stop at
    // club.
    colours.colorsToReplace = {kShirt, kClub};
    colours.colorsReplacing = {kClub, kTrim};
    sandbox.Step();

    const Image& painted = skin.material->MainTexture()->Pixels();
    EXPECT_EQ(skin.material->MainTexture(), texture) << "changed in place";
    EXPECT_EQ(painted.At(0, 0), Pixel::From(kTrim)) << "the shirt, then its new colour";
    EXPECT_EQ(painted.At(1, 0), Pixel::From(kTrim));
    EXPECT_EQ(painted.At(2, 0), pixels.At(2, 0));
    EXPECT_EQ(painted.At(3, 0), pixels.At(3, 0)) << "all four channels count";
    EXPECT_EQ(skin.partMaterials, std::vector<MaterialPtr>{second});
}

// A wall screen's line moves a hundredth of its length a second for each of its letters, however
// many bytes they take, and stands still while it has none. A new line sets the pace from then on.
TEST(Props, AWallScreenRunsItsLineAtAPaceSetByItsLetters) {
    // Leipzig has 7 letters, so half a second adds 0.5 / 7 * 100, about 7.14. Málaga has 6 letters
    // in 7 bytes: counting letters gives 8.33, counting bytes 7.14, a gap far wider than the
    // tolerance of 0.05.
    const struct {
        const char* line;
        float letters;
    } cases[] = {{"Leipzig", 7}, {"Málaga", 6}, {"Köln – Zürich", 13}, {"", 0}};
    for (const auto& [line, letters] : cases) {
        engine::Sandbox sandbox;
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<ui::Canvas>().targetTexture = Texture::RenderTarget(64, 16);
        SceneObject& ribbon = ui::AddElement(canvas, "Ribbon");
        ui::ScrollView& view = ribbon.Add<ui::ScrollView>();
        SceneObject& content = ui::AddElement(ribbon, "Content");
        view.content = content.Get<ui::Element>();
        ui::Text& text = ui::AddElement(content, "Line").Add<ui::Text>();
        text.text = line;
        ScrollWallScreen& screen = ribbon.Add<ScrollWallScreen>();
        screen.scrollRect = &view;
        screen.text = &text;

        sandbox.Run(0.5f);
        // An empty line is taken apart from the rest, as its pace would divide by zero.
        const float before = letters > 0 ? 0.5f / letters * 100 : 0;
        EXPECT_NEAR(screen.adderScroll, before, 0.05f) << line;

        text.text = "Lyon";
        sandbox.Run(0.5f);
        // The scroll goes on from where it stood: four letters add 12.5 in half a second, so
        // Leipzig followed by Lyon ends near 19.64.
        EXPECT_NEAR(screen.adderScroll, before + 0.5f / 4 * 100, 0.05f) << line << ", then Lyon";
    }
}

TEST(Props, ATimedObjectGoesAfterHalfASecondAndAShadowKeepsToItsHeight) {
    engine::Sandbox sandbox;
    SceneObject& spark = SceneObject::Create("Spark");
    spark.Add<DestroyObj>();
    SceneObject& runner = SceneObject::Create("Runner");
    SceneObject& shadow = runner.CreateChild("Shadow");
    shadow.Add<Sombra_Script>();
    // The runner is moved after the shadow was hung on it, and lifted to a height of 2. The shadow
    // has to follow in x and z while its world height stays at -0.55.
    runner.SetPosition({3, 2, -4});
    // A handle can be asked whether its object still exists, where the plain reference would
    // dangle once the spark is gone.
    const Handle<SceneObject> watched(&spark);

    sandbox.Run(0.45f);
    EXPECT_TRUE(watched);
    EXPECT_LT(glm::distance(shadow.Position(), Vec3(3, -0.55f, -4)), 1e-5f);
    sandbox.Run(0.1f);
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace game
