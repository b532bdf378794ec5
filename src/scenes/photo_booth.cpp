#include "scenes/photo_booth.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "presentation/photo_booth.h"

namespace game {
namespace {

// Head and shoulders of a man 1.8 m tall, a little from above.
constexpr Vec3 kLens{0, 1.62f, 2.1f};
constexpr Vec3 kFocus{0, 1.42f, 0};
constexpr float kFieldOfView = 24;
constexpr int kPictureSize = 256;
constexpr float kFarEnough = 10;  // past the player and nothing else

}  // namespace

void BuildPhotoBooth(SceneObject& root) {
    root.name = "PhotoBooth";
    PhotoBooth& booth = root.Add<PhotoBooth>();
    booth.player_PlaceHolder = &root.CreateChild("PlayerPlaceHolder");
    booth.player_PlaceHolder->SetForward(kForward);

    SceneObject& lens = root.CreateChild("Camera", kLens);
    lens.SetForward(kFocus - kLens);
    Camera& camera = lens.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearPlane = 0.1f;
    camera.farPlane = kFarEnough;
    camera.cullingMask = MaskOf({PhotoBooth::kLayer});
    camera.targetTexture = Texture::RenderTarget(kPictureSize, kPictureSize);
    booth.camera = &camera;

    // A studio light from the upper left, for the booth's layer only.
    SceneObject& lamp = root.CreateChild("Light", {-1.5f, 3, 2.5f});
    lamp.SetForward(kFocus - lamp.LocalPosition());
    Light& light = lamp.Add<Light>();
    light.cullingMask = MaskOf({PhotoBooth::kLayer});
    light.castsShadows = false;
    light.color = Color(1, 0.95f, 0.88f, 1) * 0.7f;
}

}  // namespace game
