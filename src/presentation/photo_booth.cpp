/*
 * Builds one player in front of the set's camera and photographs him on request; LoadPlayer comes
 * first, as GetImage poses whoever `loadedPlayer` holds just before the shot.
 */
#include "presentation/photo_booth.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "foundations/player_manager.h"
#include "players/player.h"

namespace game {
namespace {

constexpr Color kClearWhite{1, 1, 1, 0};
constexpr int kKitColours = 4;
constexpr int kPortraitNumber = 1;

}  // namespace

void PhotoBooth::LoadPlayer(const std::string& namePlayer) {
    try {
        camera->background = kClearWhite;
        // Without a placeholder the booth's own object supplies the position and rotation.
        const SceneObject& spot = player_PlaceHolder ? *player_PlaceHolder : Object();
        Player_Script& player = PlayerManager::Instance().InstancePlayer(
            namePlayer, spot.Position(), spot.Rotation(), std::vector<Color>(kKitColours, kWhite),
            EEquipment::A, kPortraitNumber, nullptr);
        // Kept before the steps below, so that a throw from one of them doesn't lose the player
        // already built.
        loadedPlayer = &player;
        player.Object().SetParent(&Object());
        // Nothing else may update him: he is posed once, just before the picture.
        player.SetEnabled(false);
        player.Object().SetLayerWithChildren(LayerIndex(kLayer));
    } catch (const std::exception& error) {
        LogError("The portrait of {} could not be taken: {}", namePlayer, error.what());
    }
}

TexturePtr PhotoBooth::GetImage() {
    // With no player or no animator the shot is still taken, only without posing.
    if (loadedPlayer && loadedPlayer->animator) loadedPlayer->animator->PoseNow();
    return camera->Photograph();
}

}  // namespace game
