/*
 * Turns a camera's settings into matrices, maps points between world, viewport and screen, and
 * tests what is in view. Enabled cameras stand in a shared roster, which Main, All and
 * InViewOfALiveCamera go through. HalfView measures the view for both the projection matrix and
 * the point mappings, so that they agree in perspective and flat views alike.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/roster.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kFramesBetweenLooks = 15;

Roster<Camera> liveCameras;

// The tangent of half a field of view. Names and markers are placed through it many times a frame,
// and the field seldom changes, so the last one is kept.
float HalfViewSlope(float fieldOfView) {
    // NaN equals nothing, so the first call on each thread computes the slope.
    thread_local float lastField = std::numeric_limits<float>::quiet_NaN();
    thread_local float lastSlope = 0;
    if (fieldOfView != lastField) {
        lastField = fieldOfView;
        lastSlope = std::tan(fieldOfView / 2 * kDegToRad);
    }
    return lastSlope;
}

// Half the width and height of what the camera sees at a distance.
Vec2 HalfView(const Camera& camera, float distance) {
    // With a field of 60 degrees and a distance of 10, half the height is 10 * tan(30°), about
    // 5.77. A flat view is equally large at every distance.
    const float halfHeight = camera.orthographicSize > 0
                                 ? camera.orthographicSize
                                 : distance * HalfViewSlope(camera.fieldOfView);
    return halfHeight * Vec2(camera.Aspect(), 1);
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // A glm matrix is indexed by column, so it is transposed to reach its rows. A point is in view
    // when -w <= x <= w, and likewise for y and z, which gives two planes an axis: w + x >= 0 and
    // w - x >= 0. They are not normalized, as only the sign is used.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vec3 centre = bounds.Center(), extents = bounds.Extents();
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the corner that lies furthest to the inner side of the plane. For the plane x + 1
        // >= 0, a centre at -3 with an extent of 2.5 gives 0.5 and passes; an extent of 1 gives -1
        // and fails. A box outside near a corner of the view can still pass, so the test errs
        // towards visible.
        return Dot(Vec3(plane), centre) + Dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
    });
}

void Camera::OnEnable() { liveCameras.Add(this); }

void Camera::OnDisable() { liveCameras.Remove(this); }

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    liveCameras.ForEach([&](Camera& camera) { cameras.push_back(&camera); });
    // Cameras of equal depth stay in the roster's order; Main likewise keeps the first of equals.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    liveCameras.ForEach([&](Camera& camera) {
        if (!camera.targetTexture && (!main || camera.depth < main->depth)) main = &camera;
    });
    return main;
}

Vec2 Camera::PixelSize() const {
    // On a 1920 by 1080 screen, a viewport from (0.5, 0) to (1, 1) is 960 by 1080 pixels. A target
    // texture is measured whole.
    return targetTexture ? targetTexture->Size() : Screen::Size() * (viewportMax - viewportMin);
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(Object().Rotation());
    // Undoes the camera's turn and place: the inverse of R * p + t is R⁻¹ * p - R⁻¹ * t. The scale
    // is one, so the object's own scale does not reach the view.
    return ComposeMatrix(back * -Position(), back, kOne);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, nearPlane);
    return orthographicSize > 0
               ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
               : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Object().ToLocalDirection(point - Position());
    // Keeps a point level with the camera from causing a division by zero. Behind a perspective
    // camera x and y come out mirrored, so callers have to check the sign of z, which is returned
    // unchanged.
    const float ahead = std::abs(seen.z) < kTinyLength ? kTinyLength : seen.z;
    return {0.5f + 0.5f * Vec2(seen) / HalfView(*this, ahead), seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 aside = (2.0f * Vec2(point) - 1.0f) * HalfView(*this, point.z);
    return Position() + Object().ToWorldDirection({aside, point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 viewport = WorldToViewport(point);
    return {viewportMin * Screen::Size() + Vec2(viewport) * PixelSize(), viewport.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 viewport = (point - viewportMin * Screen::Size()) / PixelSize();
    // The ray starts on the near plane, not at the camera. Taking its direction from two points at
    // different depths serves flat views too, where all rays are parallel.
    const Vec3 origin = ViewportToWorld({viewport, nearPlane});
    return {origin, Normalized(ViewportToWorld({viewport, farPlane}) - origin)};
}

TexturePtr Camera::Photograph() const {
    if (Graphics::IsOn()) return Texture::FromImage(Graphics::DrawAndRead(*this));
    // The size is captured by value, so the callback does not need the camera.
    return Texture::Deferred([size = PixelSize()] { return Image(int(size.x), int(size.y)); });
}

bool InViewOfALiveCamera(const Renderer& renderer) {
    if (!renderer.IsLive()) return false;
    const Bounds bounds = renderer.WorldBounds();
    const int layer = renderer.Object().Layer();
    bool seen = false;
    liveCameras.ForEach([&](const Camera& camera) {
        seen |= InMask(camera.cullingMask, layer) && camera.Sees(bounds);
    });
    return seen;
}

bool ViewLook::Seen(const SceneObject& object) {
    // An answer from frame 30 holds up to frame 44 and is renewed by the first call from frame 45
    // on.
    const int64_t frame = Time::Frame();
    // The clock's frames start again from nothing in a new game.
    if (lookedAt >= 0 && frame >= lookedAt && frame - lookedAt < kFramesBetweenLooks) return seen;
    lookedAt = frame;
    seen = std::ranges::any_of(object.GetAllInChildren<Renderer>(), [](const Renderer* renderer) {
        return InViewOfALiveCamera(*renderer);
    });
    return seen;
}

void VisibilityWatcher::OnLateUpdate() {
    // Watchers all look in the same frames, the multiples of 15, whereas a ViewLook counts from
    // its own last look.
    if (Time::Frame() % kFramesBetweenLooks != 0) return;
    const Renderer* renderer = Object().Get<Renderer>();
    SetVisible(renderer && InViewOfALiveCamera(*renderer));
}

void VisibilityWatcher::SetVisible(bool value) {
    // Only a change calls back, and the new value is already in place, so IsVisible is right
    // within the callback.
    if (std::exchange(visible, value) == value) return;
    visible ? OnBecameVisible() : OnBecameInvisible();
}

}  // namespace engine
