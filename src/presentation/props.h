// Small behaviours for scenery and effects.
#pragma once

#include <cstddef>
#include <string>

#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace engine::ui {
class Image;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace game {

class DestroyObj : public Component {
public:
    float timer = 0.5f;

    void OnUpdate() override;
};

// Returns its object to the pool when the particles on it have gone.
class ParticleSystemEnds : public Component {
public:
    void OnCreate() override;
};

// Keeps a shadow at a fixed height below whatever carries it.
class Sombra_Script : public Component {
public:
    void OnLateUpdate() override;
};

// Swaps colours in the texture of its skinned mesh.
class EquipmentColorizer : public Component {
public:
    std::vector<Color> colorsToReplace;
    std::vector<Color> colorsReplacing;

    void OnStart() override;
};

// Runs a line of text across a screen, longer texts more slowly.
class ScrollWallScreen : public Component {
public:
    float adderScroll = 0;
    Handle<ui::ScrollView> scrollRect;
    Handle<ui::Text> text;

    void OnStart() override;
    void OnUpdate() override;

private:
    std::string countedLine;
    size_t characters = 0;
};

// Rolls the second material of a banner on to its next picture every few seconds.
class PublicityBannerManager : public Component {
public:
    Handle<SceneObject> banner;
    Handle<MeshRenderer> _renderer;
    float offset = 0;

    Routine SlideShow();

    void OnStart() override;
};

// Circles that pulse around a flag in the interface.
class FlagEffect2D : public Component {
public:
    std::vector<Handle<ui::Image>> circles;
    Handle<ui::Image> flag;
    std::vector<float> angles;
    std::vector<Vec3> positions;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
