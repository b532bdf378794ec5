#include "presentation/label_head_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/ui/element.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/rotate_selector.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kHeightOverHead = 0.3f;
constexpr float kForcedScale = 0.7f;
// Round the letters, so that of two names one over the other, the nearer one reads whole.
const Color kLabelOutline = Rgb(0x0b1a12);
// After the figures and the rest of the blended things, below the screen wipe.
constexpr int kLabelOrder = 50;

void Hide(WorldText& label) {
    label.color.a = 0;
    label.Object().SetActive(false);
}

// Names near the ball stand in a cluster of heads: each is drawn over the figures, and since
// blended things are drawn from the farthest in, a nearer name lies over a farther one.
void Show(WorldText& label, const Player_Script& player, float height, float scale, float alpha) {
    label.outline = kLabelOutline;
    if (label.material) {
        label.material->depthTest = false;
        label.material->order = kLabelOrder;
    }
    label.color.a = alpha;
    label.Object().SetActive(true);
    label.Object().SetLocalScale(kOne * scale);
    label.Object().SetPosition(player.HeadBone->Position() + kUp * height);
}

void ShowNearBall(WorldText& label, const Player_Script& player, const TRWCamera* rig) {
    const float farness = LengthSquared(label.Position() - Sphere::sphere_flat) /
                          Globals::SQR_DISTANCE_TO_DEACTIVE_TAG;
    if (farness > 1 && !player.forceHeadLabel) return Hide(label);

    const bool isControlled = player.MyTeam && player.MyTeam->InputPlayer == &player;
    const float height = isControlled ? LabelHeadManager::kHeightWhenControlled : kHeightOverHead;
    Show(label, player, height, Globals::SIZE_TAG_PLAYER, Clamp01(1 - farness));
    if (rig) label.Object().SetRotation(rig->Object().Rotation());
}

// The height of a name's box, in shares of its capitals' height: room for what hangs below.
constexpr float kLineOverCapitals = 1.5f;
// Pixels kept between two names that both show.
constexpr float kNameGap = 2;

// Where a name stands on the screen. It faces the camera, so its corners are enough.
ui::ScreenBox ScreenBoxOf(const WorldText& label, const Camera& camera) {
    const Font& face = label.font ? *label.font : Font::Bold();
    const Vec3 scale = label.Object().Scale();
    const Vec3 across = label.Object().Right() * (face.Width(label.text, label.size) * scale.x / 2);
    const Vec3 up =
        label.Object().Up() * (face.CapHeight(label.size) * kLineOverCapitals * scale.y / 2);
    ui::ScreenBox box{Vec2(std::numeric_limits<float>::max()),
                      Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : {across + up, across - up, -across + up, -across - up}) {
        const Vec2 seen(camera.WorldToScreen(label.Position() + corner));
        box.min = glm::min(box.min, seen - Vec2(kNameGap / 2));
        box.max = glm::max(box.max, seen + Vec2(kNameGap / 2));
    }
    return box;
}

// Whether the name's middle is ahead of the camera and inside the picture.
bool InView(const WorldText& label, const Camera& camera) {
    const Vec3 seen = camera.WorldToViewport(label.Position());
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

bool Overlap(const ui::ScreenBox& a, const ui::ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void LabelHeadManager::OnEnable() {
    EventManagerInGame::OnStartMatch.Subscribe(this, &LabelHeadManager::OnStartMatch);
}

void LabelHeadManager::OnDisable() { EventManagerInGame::OnStartMatch.Unsubscribe(this); }

void LabelHeadManager::OnLateUpdate() {
    if (!inGame) return;
    ProcessLabel(localTeams);
    ProcessLabel(visitTeams);
    if (forceShowLabels) return;
    LeaveNamesToMarkers();
    KeepNamesApart();
}

// Round the ball the players stand in a crowd, and their names over one another could be read
// no more. The markers' names come first, a person's before the computer's: a marker's name that
// would lie over one already shown goes over its triangle instead. Then come the other names from
// the nearest to the ball; a name that would lie over one already shown waits until its player
// stands clear. A name out of the picture takes no room in it.
void LabelHeadManager::KeepNamesApart() const {
    const TRWCamera* rig = CameraManager::Instance().currentCamera;
    if (!rig || !rig->_camera) return;
    const Camera& camera = *rig->_camera;
    std::vector<ui::ScreenBox> shown;
    const auto isClear = [&](const ui::ScreenBox& box) {
        return std::ranges::none_of(
            shown, [&](const ui::ScreenBox& other) { return Overlap(box, other); });
    };

    std::vector<RotateSelector*> markers;
    for (const auto* side : {&inGame->localSelectors, &inGame->visitSelectors}) {
        for (const Handle<RotateSelector>& marker : *side) {
            if (marker && marker->Object().IsActive()) markers.push_back(marker.Get());
        }
    }
    std::ranges::stable_partition(markers, [](const RotateSelector* marker) {
        return marker->player && marker->player->MyTeam && marker->player->MyTeam->isHuman;
    });
    for (RotateSelector* marker : markers) {
        WorldText* name = marker->Object().GetInChildren<WorldText>();
        if (!name) continue;
        name->Object().SetLocalPosition(marker->nameUnderTriangle);
        if (!name->IsEnabled() || name->text.empty() || !InView(*name, camera)) continue;
        ui::ScreenBox box = ScreenBoxOf(*name, camera);
        if (!isClear(box)) {
            name->Object().SetLocalPosition(marker->nameOverTriangle);
            box = ScreenBoxOf(*name, camera);
        }
        shown.push_back(box);
    }

    std::vector<WorldText*> names;
    for (const auto* labels : {&localTeams, &visitTeams}) {
        for (const auto& [player, label] : *labels) {
            if (label && label->Object().IsActiveSelf() && label->color.a > 0 &&
                InView(*label, camera)) {
                names.push_back(label.Get());
            }
        }
    }
    std::ranges::stable_sort(names, std::greater{},
                             [](const WorldText* label) { return label->color.a; });
    for (WorldText* label : names) {
        const ui::ScreenBox box = ScreenBoxOf(*label, camera);
        if (isClear(box)) {
            shown.push_back(box);
        } else {
            Hide(*label);
        }
    }
}

// A marked player already wears his name under his marker's triangle; a head label right below it
// would write the same name twice, one over the other.
void LabelHeadManager::LeaveNamesToMarkers() const {
    for (const auto* markers : {&inGame->localSelectors, &inGame->visitSelectors}) {
        for (const Handle<RotateSelector>& marker : *markers) {
            if (!marker || !marker->Object().IsActive() || !marker->player) continue;
            if (WorldText* label = LabelOf(*marker->player)) Hide(*label);
        }
    }
}

WorldText* LabelHeadManager::LabelOf(const Player_Script& player) const {
    for (const auto* labels : {&localTeams, &visitTeams}) {
        for (const auto& [owner, label] : *labels) {
            if (owner.Get() == &player) return label.Get();
        }
    }
    return nullptr;
}

void LabelHeadManager::ProcessLabel(const Labels& labels) const {
    const bool inPlay = (inGame && inGame->IsState("Playing")) || Communicator::tutorial.isTutorial;
    const TRWCamera* rig = CameraManager::Instance().currentCamera;
    for (const auto& [player, label] : labels) {
        if (!player || !label || !player->HeadBone) continue;
        if (forceShowLabels) {
            Show(*label, *player, kHeightOverHead, kForcedScale, 1);
        } else if (inPlay) {
            ShowNearBall(*label, *player, rig);
        } else if (inGame) {
            Hide(*label);
        }
    }
}

}  // namespace game
