/*
 * Checks what the base of all figures does with its body: finding the floor and the bones as it is
 * added, switching colliders and turning toward a point. Much depends on whether a step has run
 * since the component was added, as the collider switch acts only after his start, so some tests
 * step first and others deliberately do not.
 */
#include "players/character_base.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "players/pitch_figures.h"
#include "players/player.h"
#include "players/player_locomotion.h"

namespace game {
namespace {

TEST(CharacterBase, IsSetDownOnThePitchWhenHeIsCloseAboveIt) {
    // Half a metre above or below the pitch he is set to 0.1 and remembers that as his floor. At
    // 9.5 m he is too far up: he stays there and the floor stays 0.
    const struct {
        float createdAt;
        float endsAt, floor;
    } cases[] = {{0.5f, 0.1f, 0.1f}, {-0.5f, 0.1f, 0.1f}, {9.5f, 9.5f, 0}};
    for (const auto& [createdAt, endsAt, floor] : cases) {
        PitchFigures pitch;
        SceneObject& body = SceneObject::Create("Body");
        body.SetPosition({3, createdAt, 4});
        // No step follows, so adding the component must itself set him down.
        const CharacterBase& character = body.Add<CharacterBase>();
        EXPECT_FLOAT_EQ(body.Position().y, endsAt) << createdAt;
        EXPECT_FLOAT_EQ(character.floorYpos, floor) << createdAt;
        EXPECT_EQ(Flat(body.Position()), Vec3(3, 0, 4));
    }
}

TEST(CharacterBase, FindsBonesUnderTheirRigsPrefixToo) {
    PitchFigures pitch;
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& hips = body.CreateChild("mixamorig:Hips");
    for (const char* bone :
         {"RightHand", "LeftHand", "Head", "HeadTop_End", "Spine1", "LeftFoot", "RightFoot"}) {
        hips.CreateChild(std::string("mixamorig:") + bone);
    }
    const CharacterBase& character = body.Add<CharacterBase>();
    // Holds the addresses of the seven members, so that one loop can test them all.
    for (const auto* bone : {&character.RightHandBone, &character.LeftHandBone, &character.HeadBone,
                             &character.HeadTopEndBone, &character.SpineBone,
                             &character.LeftFootBone, &character.RightFootBone}) {
        EXPECT_TRUE(*bone);
    }
    // The prefix is ignored in the search, but the object found keeps its full name.
    EXPECT_EQ(character.HeadBone->name, "mixamorig:Head");
}

TEST(CharacterBase, SwitchingCollidersOffShrinksHisControllerInsteadOfDisablingIt) {
    PitchFigures pitch;
    Player_Script& player = pitch.Outfielder();
    pitch.Step();
    CharacterController& controller = *player.locomotion->cc;

    player.SetCollidersEnabled(false);
    EXPECT_FALSE(player.mainCapsuleCollider->IsEnabled());
    EXPECT_TRUE(controller.IsEnabled());
    // Shrunk to 0.1 but still enabled, so he keeps a working controller while his colliders are
    // off.
    EXPECT_FLOAT_EQ(controller.Radius(), 0.1f);
    EXPECT_FLOAT_EQ(controller.Height(), 0.1f);

    controller.SetEnabled(false);  // as a dive leaves it
    // Switching on must also enable the controller, although switching off leaves it enabled,
    // because something else may have disabled it meanwhile.
    player.SetCollidersEnabled(true);
    EXPECT_TRUE(player.mainCapsuleCollider->IsEnabled());
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_FLOAT_EQ(controller.Radius(), 0.3f);
    EXPECT_FLOAT_EQ(controller.Height(), 1.5f);
}

TEST(CharacterBase, BeforeHisStartTheColliderSwitchOnlyRemembersItsValue) {
    PitchFigures pitch;
    SceneObject& body = SceneObject::Create("Body");
    CapsuleCollider& capsule = body.Add<CapsuleCollider>(0.25f, 1.6f);
    CharacterBase& character = body.Add<CharacterBase>();
    // The pitch has not been stepped, so the value is stored and the capsule stays as it was.
    character.SetCollidersEnabled(false);
    EXPECT_FALSE(character.areCollidersEnabled);
    EXPECT_TRUE(capsule.IsEnabled());
}

TEST(CharacterBase, TurnsOnTheSpotAtMost720DegreesASecond) {
    PitchFigures pitch;
    SceneObject& body = SceneObject::Create("Body");
    body.Add<CapsuleCollider>(0.25f, 1.6f);
    CharacterBase& character = body.Add<CharacterBase>();
    pitch.Step();

    character.RotateY(body.Position() + kUp * 3.0f, 1);
    EXPECT_LT(Angle(body.Forward(), kForward), 1e-3f) << "a point overhead is no direction";
    character.RotateY({0, 0, -5}, 1);
    EXPECT_NEAR(Angle(body.Forward(), kForward), 720 * Time::Delta(), 0.01f);
    // Time does not advance between these calls, and each may turn him by 720 times the same
    // delta. Thirty of them cover the half turn if a frame lasts at least 1/120 s, and the surplus
    // must not carry him past the target.
    for (int frame = 0; frame < 30; ++frame) character.RotateY({0, 0, -5}, 1);
    EXPECT_LT(Angle(body.Forward(), -kForward), 1e-3f);
}

}  // namespace
}  // namespace game
