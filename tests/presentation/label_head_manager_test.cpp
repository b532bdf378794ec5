#include "presentation/label_head_manager.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/ui/element.h"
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

// At a corner the whole box stands round the ball; every name that shows there can be read,
// the marked players' included, and none lies over another: with the computer on both sides, and
// with a person on the away side, whose marker is the larger.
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
        const LabelHeadManager& labels = LabelHeadManager::Instance();
        int shown = 0, crowded = 0;
        for (int frame = 0; frame < 900; ++frame) {
            match.Step();
            const TRWCamera* rig = CameraManager::Instance().currentCamera;
            if (!rig) continue;
            const Camera& camera = *rig->_camera;
            std::vector<std::pair<std::string, ui::ScreenBox>> names;
            for (const auto* markers :
                 {&match.Match().localSelectors, &match.Match().visitSelectors}) {
                for (const auto& marker : *markers) {
                    const WorldText* name = marker ? NameOf(*marker) : nullptr;
                    if (name) {
                        names.emplace_back("marker's " + name->text,
                                           LettersOnScreen(*name, camera));
                    }
                }
            }
            for (const auto* list : {&labels.localTeams, &labels.visitTeams}) {
                for (const auto& [player, label] : *list) {
                    if (!label->Object().IsActiveSelf() || label->color.a <= 0) continue;
                    if (!InFront(*label, camera)) continue;
                    ++shown;
                    names.emplace_back(label->text, LettersOnScreen(*label, camera));
                }
            }
            crowded += names.size() >= 4;
            for (size_t i = 0; i < names.size(); ++i) {
                for (size_t j = i + 1; j < names.size(); ++j) {
                    ASSERT_FALSE(Overlap(names[i].second, names[j].second))
                        << names[i].first << " and " << names[j].first << " in " << match.State();
                }
            }
        }
        EXPECT_GT(shown, 0);
        EXPECT_GT(crowded, 60) << "the crowd never gathered";
    }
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
