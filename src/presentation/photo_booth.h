// A small set off to one side where a player is built in a white kit and photographed for the
// menus' portraits.
#pragma once

#include <string>

#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace game {

class PhotoBooth : public Component {
public:
    static constexpr std::string_view kLayer = "PhotoBooth";

    Handle<SceneObject> player_PlaceHolder;  // where the player stands, facing the camera
    Handle<Camera> camera;                   // draws into its target texture

    // Builds the named player on the placeholder. A failure is logged, and leaves `loadedPlayer`
    // as far as it got.
    void LoadPlayer(const std::string& namePlayer);
    // One picture, with a clear background wherever the player is not; the caller owns it.
    TexturePtr GetImage();

    Handle<Player_Script> loadedPlayer;
};

}  // namespace game
