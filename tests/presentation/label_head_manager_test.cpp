#include "presentation/label_head_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/virtual_hands.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "match/in_game_state.h"
#include "match/pitch_triggers.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/rotate_selector.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kReach = 10;    // m from the ball within which a name shows
constexpr float kSlack = 0.5f;  // what players and ball cover in a frame, and then some

TEST(HeadLabels, NamesShowNearTheBallAndFadeWithTheDistance) {
    MatchFixture match;
    match.KickOff();
    const LabelHeadManager& labels = LabelHeadManager::Instance();
    ASSERT_EQ(labels.localTeams.size(), 18u);
    ASSERT_EQ(labels.visitTeams.size(), 18u);

    int shown = 0;
    for (int frame = 0; frame < 300; ++frame) {
        match.Step();
        for (const auto* list : {&labels.localTeams, &labels.visitTeams}) {
            for (const auto& [player, label] : *list) {
                if (!label->Object().IsActiveSelf() || player->forceHeadLabel) continue;
                ++shown;
                const float distance = Length(label->Position() - Sphere::sphere_flat);
                ASSERT_LT(distance, kReach + kSlack) << player->Object().name;
                EXPECT_LE(label->color.a, 1);
                EXPECT_GT(label->color.a, -0.2f);
            }
        }
    }
    EXPECT_GT(shown, 0) << "somebody is always near the ball";
}

// The controlled player is named by his marker; his head label, right under it, would say the
// same name again.
TEST(HeadLabels, AMarkedPlayerIsNamedOnlyByHisMarker) {
    MatchFixture match;
    match.KickOff();
    const LabelHeadManager& labels = LabelHeadManager::Instance();
    const auto labelOf = [&](const Player_Script* player) -> const WorldText* {
        for (const auto* list : {&labels.localTeams, &labels.visitTeams}) {
            for (const auto& [owner, label] : *list) {
                if (owner.Get() == player) return label.Get();
            }
        }
        return nullptr;
    };

    int markedNearTheBall = 0;
    for (int frame = 0; frame < 300; ++frame) {
        match.Step();
        for (const auto* markers : {&match.Match().localSelectors, &match.Match().visitSelectors}) {
            for (const auto& marker : *markers) {
                if (!marker || !marker->Object().IsActive() || !marker->player) continue;
                const WorldText* label = labelOf(marker->player.Get());
                ASSERT_NE(label, nullptr) << marker->player->Object().name;
                EXPECT_FALSE(label->Object().IsActiveSelf()) << marker->player->Object().name;
                if (LengthSquared(label->Position() - Sphere::sphere_flat) < kReach * kReach) {
                    ++markedNearTheBall;
                }
            }
        }
    }
    EXPECT_GT(markedNearTheBall, 0) << "the controlled players were never near the ball";
}

TEST(HeadLabels, ForcedOnTheyAllShowSmallerAndCloseOverTheHead) {
    MatchFixture match;
    match.KickOff();
    LabelHeadManager& labels = LabelHeadManager::Instance();
    labels.SetForceShowLabel(true);
    match.Step();
    for (const auto& [player, label] : labels.localTeams) {
        EXPECT_TRUE(label->Object().IsActiveSelf());
        EXPECT_FLOAT_EQ(label->Object().LocalScale().x, 0.7f);
        EXPECT_FLOAT_EQ(label->color.a, 1);
    }
}

// The box that a name's letters cover on the screen, whatever way the name is turned.
ui::ScreenBox LettersOnScreen(const WorldText& label, const Camera& camera) {
    const Font& face = label.font ? *label.font : Font::Bold();
    const Vec3 scale = label.Object().Scale();
    const Vec3 across = label.Object().Right() * (face.Width(label.text, label.size) * scale.x / 2);
    const Vec3 up = label.Object().Up() * (face.CapHeight(label.size) * scale.y / 2);
    ui::ScreenBox box{Vec2(std::numeric_limits<float>::max()),
                      Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : {across + up, across - up, -across + up, -across - up}) {
        const Vec2 seen(camera.WorldToScreen(label.Position() + corner));
        box.min = glm::min(box.min, seen);
        box.max = glm::max(box.max, seen);
    }
    return box;
}

bool Overlap(const ui::ScreenBox& a, const ui::ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

const WorldText* NameOf(const RotateSelector& marker) {
    if (!marker.Object().IsActive()) return nullptr;
    const WorldText* name = marker.Object().GetInChildren<WorldText>();
    return name && name->IsEnabled() && !name->text.empty() ? name : nullptr;
}

bool InFront(const WorldText& label, const Camera& camera) {
    return camera.WorldToViewport(label.Position()).z > 0;
}

using NamedBoxes = std::vector<std::pair<std::string, ui::ScreenBox>>;

// The names that show, each with the box its letters cover: the markers', then those over heads.
NamedBoxes NamesShown(const MatchFixture& match, const Camera& camera) {
    NamedBoxes names;
    for (const auto* markers : {&match.Match().localSelectors, &match.Match().visitSelectors}) {
        for (const auto& marker : *markers) {
            const WorldText* name = marker ? NameOf(*marker) : nullptr;
            if (name) names.emplace_back("marker's " + name->text, LettersOnScreen(*name, camera));
        }
    }
    const LabelHeadManager& labels = LabelHeadManager::Instance();
    for (const auto* list : {&labels.localTeams, &labels.visitTeams}) {
        for (const auto& [player, label] : *list) {
            if (!label->Object().IsActiveSelf() || label->color.a <= 0) continue;
            if (!InFront(*label, camera)) continue;
            names.emplace_back(label->text, LettersOnScreen(*label, camera));
        }
    }
    return names;
}

int HeadLabelsAmong(const NamedBoxes& names) {
    return int(std::ranges::count_if(
        names, [](const auto& name) { return !name.first.starts_with("marker's "); }));
}

// The match's own displays as they are drawn now: the scoreboard, its clock, the radar, the
// players' panels, while they say something the lines beside them, and the touch pad once it
// shows.
NamedBoxes DisplaysShown() {
    NamedBoxes displays;
    for (const char* path : {"ScorerManager", "ScorerManager/BoxTimer", "Radar", "PlayerHome",
                             "PlayerAway", "AttackHome/Text", "AttackAway/Text"}) {
        const SceneObject* piece = FindObject(std::string("CANVAS_InGame/Play/") + path);
        if (!piece || !piece->IsActive()) continue;
        float alpha = 1;
        for (const SceneObject* at = piece; at; at = at->Parent()) {
            if (const ui::Group* group = at->Get<ui::Group>()) alpha *= group->alpha;
        }
        const ui::Text* line = piece->Get<ui::Text>();
        if (alpha > 0 && !(line && line->text.empty())) {
            displays.emplace_back(path, ui::ScreenBoxOf(*piece));
        }
    }
    if (const SceneObject* pad = FindObject("CANVAS_InGame/Play/TouchPad/Pictures")) {
        for (const SceneObject* control : pad->Children()) {
            if (control->IsActive())
                displays.emplace_back(control->name, ui::ScreenBoxOf(*control));
        }
    }
    return displays;
}

std::string Where(const ui::ScreenBox& box) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x,
                       box.max.y);
}

// No name lies over another, nor under a display.
void ExpectApart(const NamedBoxes& names, const NamedBoxes& displays, std::string_view when) {
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            ASSERT_FALSE(Overlap(names[i].second, names[j].second))
                << names[i].first << " and " << names[j].first << " in " << when;
        }
        for (const auto& [display, box] : displays) {
            ASSERT_FALSE(Overlap(names[i].second, box))
                << names[i].first << " at " << Where(names[i].second) << " under the " << display
                << " at " << Where(box) << " in " << when;
        }
    }
}

// At a corner the whole box stands round the ball; every name that shows there can be read,
// the marked players' included, and none lies over another or under the match's displays: with
// the computer on both sides, and with a person on the away side, whose marker is the larger.
TEST(HeadLabels, NamesInACrowdNeverLieOverOneAnother) {
    for (const bool awayIsHuman : {false, true}) {
        SCOPED_TRACE(awayIsHuman ? "a person away" : "the computer on both sides");
        MatchFixture match({.awayIsHuman = awayIsHuman});
        match.KickOff();
        // The computer takes the corner: a person would have to be there to take it.
        const Team& defenders = awayIsHuman ? match.Away() : match.Home();
        match.Touch(awayIsHuman ? match.Away(5) : match.Home(5));
        for (const Goal_Script* goal : FindComponents<Goal_Script>()) {
            if (goal->Object().tag != defenders.Object().tag) continue;
            // Wide of the post and over the line, off a defender: a corner.
            const Bounds mouth = goal->Object().Require<BoxCollider>().WorldBounds();
            const Vec3 out = Normalized(Flat(mouth.Center()));
            match.Ball().SetOwner(nullptr);
            match.Ball().SetPosition(mouth.Center() - out * 2.0f + kRight * 15.0f);
            match.Ball().rb->velocity = out * 10.0f;
        }
        int shown = 0, crowded = 0;
        for (int frame = 0; frame < 900; ++frame) {
            match.Step();
            const TRWCamera* rig = CameraManager::Instance().currentCamera;
            if (!rig) continue;
            const NamedBoxes names = NamesShown(match, *rig->_camera);
            shown += HeadLabelsAmong(names);
            crowded += names.size() >= 4;
            ASSERT_NO_FATAL_FAILURE(ExpectApart(names, DisplaysShown(), match.State()));
        }
        EXPECT_GT(shown, 0);
        EXPECT_GT(crowded, 60) << "the crowd never gathered";
    }
}

// A crowd round the ball high in the picture, just under the clock, with both marked men in it,
// the computer's right behind the person's: the computer's marker can put its name neither under
// its triangle, where the person's name stands, nor over it, under the clock, and puts it beside
// it. The names over the heads behind them wait until they stand clear. On the usual screen and on
// a wide phone, under the clock, under the side of the scoreboard and, while the touch pad shows,
// under the players' panels beside it.
TEST(HeadLabels, NamesNeverLieUnderTheMatchDisplays) {
    const struct {
        int width, height;
        float fromClock;  // in shares of the screen's width
        bool touch;       // the pad shows, and the panels stand under the scoreboard
        const char* under;
    } cases[] = {{1280, 720, 0, false, "clock"},           {2400, 1080, 0, false, "clock"},
                 {1280, 720, -0.12f, false, "scoreboard"}, {2400, 1080, 0.09f, false, "scoreboard"},
                 {1280, 720, -0.3f, true, "home panel"},   {2400, 1080, 0.33f, true, "away panel"}};
    for (const auto& [width, height, fromClock, touch, under] : cases) {
        const std::string where = fmt::format("{}x{}, under the {}", width, height, under);
        SCOPED_TRACE(where);
        Screen::Resize(width, height);
        MatchFixture match({.awayIsHuman = true});
        match.KickOff();
        std::unique_ptr<driver::VirtualHands> hands;
        if (touch) {
            hands = driver::VirtualHands::On(driver::HandsOn::Touch);
            hands->Lean({1, 0});
            match.Step(3);
            hands->LetGo();
        }
        // The camera stands still, looking at the crowd from the gantry's side, and leaves it high
        // in the picture.
        TRWCamera& rig = *CameraManager::Instance().currentCamera;
        const Camera& camera = *rig._camera;
        const Vec3 crowd{2, 0, 12};
        const float ballHeight = match.Ball().Position().y;
        // At the rig's own height, which it keeps to in play.
        const Vec3 eye{crowd.x + 24, rig.Position().y, crowd.z};
        const Vec3 away = Normalized(Flat(crowd - eye)), aside = Cross(kUp, away);
        rig.Object().SetPosition(eye);
        rig.Object().LookAt(crowd);
        // The person's triangle, at the front, just under the clock.
        const ui::ScreenBox clock =
            ui::ScreenBoxOf(*FindObject("CANVAS_InGame/Play/ScorerManager/BoxTimer"));
        const Vec2 spot{clock.Centre().x + fromClock * width, clock.min.y - 0.005f * height};
        Quat look = rig.Object().Rotation();
        const auto aim = [&](Vec3 point) {
            rig.Object().SetRotation(look);
            look =
                FromToRotation(camera.ScreenPointToRay(spot).direction, Normalized(point - eye)) *
                look;
        };

        RotateSelector& persons = *match.Match().visitSelectors[0];
        RotateSelector& computers = *match.Match().localSelectors[0];
        int staged = 0;
        bool pictured = false;
        for (int frame = 0; frame < 240; ++frame) {
            if (persons.player && computers.player) {
                persons.player->SetPosition(crowd);
                computers.player->SetPosition(crowd + away * 0.35f);
                int next = 0;
                for (Team* side : {&match.Home(), &match.Away()}) {
                    for (int index : {3, 7, 9}) {
                        Player_Script* player = side->arrayPlayers[index];
                        if (player == persons.player || player == computers.player) continue;
                        const Vec3 places[] = {away * 2.0f + aside * 1.2f,
                                               away * 2.4f - aside * 1.4f,
                                               away * 4.0f,
                                               aside * 2.5f,
                                               -aside * 2.5f + away * 1.0f,
                                               away * 5.0f + aside * 2.0f};
                        if (next < std::ssize(places)) player->SetPosition(crowd + places[next++]);
                    }
                }
            }
            if (frame == 5) aim(persons.Position() + kUp * 0.3f);
            TRWCamera& current = *CameraManager::Instance().currentCamera;
            current.SetEnabled(false);
            current.Object().SetPosition(eye);
            current.Object().SetRotation(look);
            match.Ball().SetOwner(nullptr);
            match.Ball().SetPosition(crowd - away * 1.5f + kUp * ballHeight);
            match.Ball().rb->velocity = kZero;
            match.Step();
            if (frame < 10 || match.State() != "Playing") continue;
            const Camera& seen = *CameraManager::Instance().currentCamera->_camera;
            const NamedBoxes names = NamesShown(match, seen);
            const WorldText* personsName = NameOf(persons);
            const WorldText* computersName = NameOf(computers);
            if (personsName && computersName &&
                seen.WorldToScreen(persons.Position()).y > clock.min.y - 0.1f * height) {
                ++staged;
            }
            // The first moment the computer's name has to leave its place under the triangle,
            // once the scoreboard has opened.
            const char* folder = std::getenv("LABEL_PICTURES");
            if (folder && !pictured && frame >= 120 && computersName &&
                computersName->Object().LocalPosition() != computers.nameUnderTriangle) {
                SavePicture(
                    fmt::format("{}/labels-hud-{}x{}-{}.png", folder, width, height, under));
                pictured = true;
                // The next picture is taken at the next size.
                Window::Close();
            }
            ASSERT_NO_FATAL_FAILURE(ExpectApart(names, DisplaysShown(), where));
        }
        EXPECT_GT(staged, 200) << "the marked men never stood under the clock";
    }
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
}

// A name over a head is written no larger than the marked man's name under his triangle, so that
// near the camera, at the bottom of the picture, it does not grow into a banner across the play.
TEST(HeadLabels, NamesKeepTheSizeOfTheMarkersName) {
    MatchFixture match({.awayIsHuman = true});
    match.KickOff();
    const LabelHeadManager& labels = LabelHeadManager::Instance();
    const auto capitals = [](const WorldText& text) {
        const Font& face = text.font ? *text.font : Font::Bold();
        return face.CapHeight(text.size) * text.Object().Scale().y;
    };
    int shown = 0;
    for (int frame = 0; frame < 600; ++frame) {
        match.Step();
        const TRWCamera* rig = CameraManager::Instance().currentCamera;
        const WorldText* marked = NameOf(*match.Match().visitSelectors[0]);
        if (!rig || !marked) continue;
        const Camera& camera = *rig->_camera;
        for (const auto* list : {&labels.localTeams, &labels.visitTeams}) {
            for (const auto& [player, label] : *list) {
                if (!label->Object().IsActiveSelf() || label->color.a <= 0) continue;
                ++shown;
                ASSERT_LE(capitals(*label), capitals(*marked) * 1.01f) << label->text;
                if (!InFront(*label, camera)) continue;
                const ui::ScreenBox box = LettersOnScreen(*label, camera);
                EXPECT_LT(box.max.y - box.min.y, camera.PixelSize().y * 0.03f) << label->text;
            }
        }
    }
    EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace game
