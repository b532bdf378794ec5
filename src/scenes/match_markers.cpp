#include "scenes/match_markers.h"

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundations/base_vantor_fsm.h"
#include "match/in_game_state.h"
#include "scenes/widgets.h"

namespace game {
namespace {

constexpr int kMarkSize = 256;  // pixels of a mark's picture
constexpr Vec2 kMarkCentre{kMarkSize / 2.0f};
// Navy under the white lines keeps them apart from the pitch's own paint.
const Color kEdge = WithAlpha(palette::kOnAccent, 0.7f);

// Seen from the normal camera a ring this wide reads at a glance once it has shrunk onto its spot.
constexpr Vec2 kLandingSize{2.0f, 2.0f};
constexpr Vec2 kAimSize{2.4f, 2.4f};

constexpr int kPointerSize = 32;

// A sprite lies in its object's xy plane: this turn lays it on the grass, facing up.
void LayFlat(SceneObject& object) { object.SetLocalRotation(Euler(90, 0, 0)); }

Shape Ring(float radius, float width) { return Shape::Circle(kMarkCentre, radius).Stroked(width); }

Vec2 Towards(float degrees, float radius) {
    return kMarkCentre +
           radius * Vec2(std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad));
}

// A target: a ring with four ticks pointing in, and a dot where the ball will land.
TexturePtr LandingMark() {
    return Texture::Deferred([] {
        Image image(kMarkSize, kMarkSize);
        Painter painter(image);
        painter.Fill(Shape::Circle(kMarkCentre, 100), WithAlpha(kWhite, 0.14f));
        painter.Fill(Ring(104, 24), kEdge);
        painter.Fill(Ring(104, 12), kWhite);
        for (float angle = 45; angle < 360; angle += 90) {
            const Shape::Contour tick = {Towards(angle, 92), Towards(angle, 62)};
            painter.Fill(Shape::Line(tick, 22), kEdge);
            painter.Fill(Shape::Line(tick, 11), kWhite);
        }
        painter.Fill(Shape::Circle(kMarkCentre, 17), kEdge);
        painter.Fill(Shape::Circle(kMarkCentre, 10), kWhite);
        return image;
    });
}

// A ring round a disc, softer than the landing target; the pass tints and fades it.
TexturePtr AimMark() {
    return Texture::Deferred([] {
        Image image(kMarkSize, kMarkSize);
        Painter painter(image);
        painter.Fill(Ring(100, 26), kEdge);
        painter.Fill(Ring(100, 14), kWhite);
        painter.Fill(Shape::Circle(kMarkCentre, 44), kEdge);
        painter.Fill(Shape::Circle(kMarkCentre, 36), kWhite);
        return image;
    });
}

}  // namespace

void BuildBallMarkers(InGameState_Script& inGame) {
    SceneObject& landing = SceneObject::Create("BallLanding");
    SceneObject& ring = landing.CreateChild("HighBall");
    LayFlat(ring);
    SpriteRenderer& sprite = ring.Add<SpriteRenderer>();
    sprite.sprite = {LandingMark()};
    sprite.size = kLandingSize;
    // The ball shows it once it is in the air.
    sprite.SetEnabled(false);
    inGame.predictBallSelector = &landing;
    inGame.ballFloorSelector = &sprite;
}

void BuildPassMarker(BaseGameManager& manager) {
    SceneObject& marker = SceneObject::Create("PassAim");
    LayFlat(marker);
    SpriteRenderer& sprite = marker.Add<SpriteRenderer>();
    sprite.sprite = {AimMark()};
    sprite.size = kAimSize;
    marker.SetActive(false);
    manager.posFloorSelector = &marker;
}

TexturePtr MenuPointer() {
    return Texture::Deferred(
        [] {
            Image image(kPointerSize, kPointerSize);
            Painter painter(image);
            const Shape arrow = Shape::Polygon(
                {{2, 2}, {2, 25}, {8, 19.5f}, {12.5f, 29}, {17, 27}, {12.5f, 18}, {20, 18}});
            painter.Stroke(arrow, 3, palette::kOnAccent);
            painter.Fill(arrow, kWhite);
            return image;
        },
        {Wrap::Clamp, Filter::Nearest});
}

}  // namespace game
