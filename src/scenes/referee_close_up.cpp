#include "scenes/referee_close_up.h"

#include "engine/render/camera.h"
#include "match/referee.h"

namespace game {
namespace {

constexpr Vec3 kInFrontOfHim{0.4f, 1.7f, 2.8f};  // his card hand is on his right
constexpr Vec3 kLookAt{0, 1.7f, 0};
constexpr float kViewAngle = 32;
constexpr float kAboveTheGameCameras = 10;
// Top right of the screen, clear of the scoreboard and the player panels.
constexpr Vec2 kCornerFrom{0.70f, 0.32f}, kCornerTo{0.97f, 0.68f};

}  // namespace

void AddCardCloseUp(Referee_Script& referee) {
    SceneObject& lens = referee.Object().CreateChild("CardCamera", kInFrontOfHim);
    lens.SetLocalRotation(LookRotation(kLookAt - kInFrontOfHim));
    Camera& camera = lens.Add<Camera>();
    camera.fieldOfView = kViewAngle;
    camera.nearPlane = 0.1f;
    camera.depth = kAboveTheGameCameras;
    camera.viewportMin = kCornerFrom;
    camera.viewportMax = kCornerTo;
    referee._camera = &camera;
    lens.SetActive(false);
}

}  // namespace game
