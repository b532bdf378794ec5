// A point of view. Every live camera draws each frame, in the order of its depth; its projections
// and tests also work without a window.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/fwd.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

class Camera : public Component {
public:
    enum class Clear {
        Background,
        DepthOnly  // draws over what the cameras before it have drawn
    };

    float fieldOfView = 60;      // vertical
    float orthographicSize = 0;  // half the height of a flat view; 0 for perspective
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float depth = 0;
    LayerMask cullingMask = kAllLayers;
    Clear clear = Clear::Background;
    Color background = Rgb(0x0b1630);
    // The part of the screen that it fills, as fractions from the bottom left corner.
    Vec2 viewportMin{0, 0}, viewportMax{1, 1};
    // From Texture::RenderTarget: the camera then draws there instead of on the screen.
    TexturePtr targetTexture;

    // The live screen camera of the lowest depth, if any.
    static Camera* Main();
    // The live ones, by depth.
    static std::vector<Camera*> All();

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // x and y run from 0 at the bottom left to 1 at the top right; z is the distance ahead.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    // In pixels from the screen's bottom left corner.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    bool Sees(const Bounds& bounds) const { return Frustum(ViewProjection()).Intersects(bounds); }

    // Draws into `targetTexture` at once, live or not, and returns a copy of the picture.
    // Without a window the copy is clear.
    TexturePtr Photograph() const;

    void OnEnable() override;
    void OnDisable() override;
};

// Whether a live camera that draws the renderer's layer has it in view.
bool InViewOfALiveCamera(const Renderer& renderer);

// What the cameras see of an object, looked at again a few times a second as the watchers below
// do; for work that is only for the eye and can sleep while nobody sees it.
class ViewLook {
public:
    // The last answer, or a new one when it is due: whether a live renderer of the object or of
    // its descendants is in view.
    bool Seen(const SceneObject& object);

private:
    int64_t lookedAt = -1;
    bool seen = false;
};

// Base of components that want to know whether a camera has their object's renderer in view.
// It looks a few times a second.
class VisibilityWatcher : public Component {
public:
    bool IsVisible() const { return visible; }

    void OnLateUpdate() override;
    void OnDisable() override { SetVisible(false); }

protected:
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;

private:
    void SetVisible(bool value);

    bool visible = false;
};

}  // namespace engine
