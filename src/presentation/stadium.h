// The components that dress a stadium: flags, adverts, the wear of the pitch and its lighting.
#pragma once

#include "engine/core/curve.h"
#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace engine {
class BoxCollider;
}

namespace game {

// Shows the two sides' flags, runs the adverts, and clears the grass at the kick-off.
class Stadium : public Component {
public:
    MaterialPtr ads;  // four adverts, one above the other
    std::vector<Handle<SceneObject>> flagsOverGrass;
    std::vector<Handle<SceneObject>> objectsToHide;
    MaterialPtr upper_ads;
    MaterialPtr localFlags, visitFlags;
    MaterialPtr localFlagsCarpet, visitFlagsCarpet;
    float periodStopAds = 15;
    float timeSinceStop = 0;

    void OnMatchStart();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// On the object that holds the pitch's positions and triggers.
class SetUpStadium : public Component {
public:
    Handle<SceneObject> penaltyArrayCamera;
    Vec2 size;
    Handle<InGameState_Script> inGame;

    void OnCreate() override;
};

// Replaces the pitch's overlay by one with patches of sand, keeping what was white.
class FieldDetailGenerator : public Component {
public:
    static constexpr std::string_view kOverlay = "Texture2D_A0323DF4";

    float intensitySand = 0.3f;
    float scaleSand = 10;
    Gradient gradient;
    TexturePtr dirtyZone;  // its alpha says where dirt may show

    void OnStart() override;
};

class LightingManager : public Component {
public:
    static inline bool fakeShadows = false;

    void OnStart() override;

private:
    Routine DropRealShadows();
};

// Shows its object's children only while the option `stadiumDetails` is on.
class StadiumDetails : public Component {
public:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

private:
    bool shown = true;
};

// Makes the line triggers solid, so that the ball never goes out while something is being tried.
class TestingSetupStadium : public Component {
public:
    std::vector<Handle<BoxCollider>> sidesAndCorners;
    bool convertTriggerToCollision = false;

    void OnStart() override;
};

// The match controller destroys what carries this when the match scene starts.
class DestroyOnGame : public Component {};

class BannerSwitch : public Component {
public:
    TexturePtr bannerSwitchVersion;
};
class ShowOnSwitch : public Component {};
class IncrementRenderQueue : public Component {};
class StadiumCheck_Script : public Component {};

}  // namespace game
