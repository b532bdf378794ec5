/*
 * Turns world positions into places on the map at each update. Nothing is placed until the load
 * event has come: its handler makes the dots visible and then sets `initialized`, which OnUpdate
 * tests first. The dots of a missing side are left alone.
 */
#include "presentation/radar.h"

#include "engine/ui/graphic.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kDotOpacity = 0.75f;
constexpr float kPortraitScale = 1.2f;
constexpr float kLandscapeScale = 1.8f;  // times the height over the width
// For the map's axes, not the world's: world z runs across, and world x runs down, hence the
// minus.
constexpr Vec2 kUnitsPerMetre{1.3f, -1.25f};

void RevealDots(const Team* side, const std::vector<Handle<SceneObject>>& dots) {
    if (!side) return;
    for (size_t i = 0; i < side->arrayPlayers.size(); ++i) {
        // A list with fewer dots than players throws here, before `initialized` is set; PlaceDots
        // indexes without a check.
        dots.at(i)->Require<ui::Image>().color.a = kDotOpacity;
    }
}

void PlaceDots(const Team* side, const std::vector<Handle<SceneObject>>& dots, Vec2 canvasSize) {
    if (!side) return;
    for (size_t i = 0; i < side->arrayPlayers.size(); ++i) {
        dots[i]->SetLocalPosition(Radar::MapPoint(side->arrayPlayers[i]->Position(), canvasSize));
    }
}

}  // namespace

// The map lies as the cameras see the pitch, from its +x side.
Vec3 Radar::MapPoint(Vec3 world, Vec2 canvasSize) {
    const float shape = canvasSize.y / canvasSize.x;
    // A canvas of 1920 by 1080 has shape 0.5625 and so scale 1.0125; a portrait one gets 1.2
    // whatever its shape.
    const float scale = shape > 1 ? kPortraitScale : shape * kLandscapeScale;
    return Vec3(Vec2(world.z, world.x) * kUnitsPerMetre * scale, 0);
}

void Radar::OnCreate() {
    EventManagerInGame::OnAllLoadActionsFinish.Subscribe(this, &Radar::OnLoadedAllActions);
}

void Radar::OnLoadedAllActions() {
    RevealDots(inGame->local, players1);
    RevealDots(inGame->visit, players2);
    initialized = true;
}

void Radar::OnUpdate() {
    if (!initialized) return;
    const Vec2 canvasSize = ui::Canvas::PixelSize();
    // The minus on the width cancels the one in kUnitsPerMetre, so the height comes out positive.
    pitch->size = Vec2(MapPoint({-Globals::WIDTH_FIELD, 0, Globals::HEIGHT_FIELD}, canvasSize));
    PlaceDots(inGame->local, players1, canvasSize);
    PlaceDots(inGame->visit, players2, canvasSize);
    if (inGame->sphere) ball->SetLocalPosition(MapPoint(inGame->sphere->Position(), canvasSize));
}

}  // namespace game
