#include "presentation/label_head_manager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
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

// Where a name stands on the screen, if any of it is in the picture, ahead of the camera.
std::optional<ui::ScreenBox> BoxInView(const WorldText& label, const Camera& camera) {
    if (camera.WorldToViewport(label.Position()).z <= 0) return std::nullopt;
    const ui::ScreenBox box = ScreenBoxOf(label, camera);
    const Vec2 corner = camera.viewportMin * Screen::Size();
    const Vec2 size = camera.PixelSize();
    if (box.max.x > corner.x && box.min.x < corner.x + size.x && box.max.y > corner.y &&
        box.min.y < corner.y + size.y) {
        return box;
    }
    return std::nullopt;
}

bool Overlap(const ui::ScreenBox& a, const ui::ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool MeetsAny(const std::vector<ui::ScreenBox>& boxes, const ui::ScreenBox& box) {
    return std::ranges::any_of(boxes,
                               [&](const ui::ScreenBox& other) { return Overlap(box, other); });
}

// Whether a piece of the match's display is drawn: active, not faded out and, for a line of text,
// saying something.
bool IsSeen(const SceneObject& piece) {
    if (!piece.IsActive()) return false;
    const ui::Text* line = piece.Get<ui::Text>();
    if (line && (!line->IsEnabled() || line->text.empty())) return false;
    for (const SceneObject* at = &piece; at; at = at->Parent()) {
        const ui::Group* group = at->Get<ui::Group>();
        if (group && group->alpha <= 0) return false;
    }
    return true;
}

// What already lies on the screen where a name would go.
struct Taken {
    std::vector<ui::ScreenBox>& displays;
    std::vector<ui::ScreenBox>& names;

    // Lower is better: under a display is worse than over another name.
    int Cost(const ui::ScreenBox& box) const {
        return 2 * MeetsAny(displays, box) + MeetsAny(names, box);
    }
};

// The places a marker's name may take, in the marker's own frame, from the one it likes best.
std::array<Vec3, 4> PlacesOf(const RotateSelector& marker, const WorldText& name) {
    const Font& face = name.font ? *name.font : Font::Bold();
    const Vec3 halfName =
        kRight * (face.Width(name.text, name.size) * name.Object().LocalScale().x / 2);
    const Vec3 beside = marker.nameBesideTriangle + halfName;
    return {marker.nameUnderTriangle, marker.nameOverTriangle, beside,
            Vec3(-beside.x, beside.y, beside.z)};
}

// The four ways, in pixels, by which a name comes out from under a display, the shortest first.
std::array<Vec2, 4> WaysOut(const ui::ScreenBox& name, const ui::ScreenBox& display) {
    std::array<Vec2, 4> ways{
        Vec2(display.max.x - name.min.x + 1, 0), Vec2(display.min.x - name.max.x - 1, 0),
        Vec2(0, display.max.y - name.min.y + 1), Vec2(0, display.min.y - name.max.y - 1)};
    std::ranges::sort(ways, {}, [](Vec2 way) { return std::abs(way.x + way.y); });
    return ways;
}

// How many times a marker's name may slide out from under what it meets.
constexpr int kSlides = 3;

// Puts a marker's name at the first of its places that is clear of the displays and of the names
// shown so far, or failing that of the displays. Where each of them meets something, the name
// slides from the best of them out from under it, a display before a name, the shortest way that
// leaves it in a better place; and again from there. Gives the box that the name covers.
ui::ScreenBox PlaceName(const RotateSelector& marker, WorldText& name, const Camera& camera,
                        const Taken& taken) {
    SceneObject& object = name.Object();
    Vec3 best = marker.nameUnderTriangle;
    ui::ScreenBox bestBox;
    int bestCost = std::numeric_limits<int>::max();
    const auto consider = [&](Vec3 place) {
        object.SetLocalPosition(place);
        const ui::ScreenBox box = ScreenBoxOf(name, camera);
        if (const int cost = taken.Cost(box); cost < bestCost) {
            best = place;
            bestBox = box;
            bestCost = cost;
        }
    };
    for (const Vec3& place : PlacesOf(marker, name)) {
        consider(place);
        if (bestCost == 0) break;
    }
    for (int slide = 0; slide < kSlides && bestCost > 0; ++slide) {
        const ui::ScreenBox from = bestBox;
        const auto meets = [&](const ui::ScreenBox& box) { return Overlap(from, box); };
        const auto display = std::ranges::find_if(taken.displays, meets);
        const ui::ScreenBox& met =
            display != taken.displays.end() ? *display : *std::ranges::find_if(taken.names, meets);
        // Pixels a metre along the marker's own axes, where the name stands: the name faces the
        // camera, and so does the marker.
        const Vec3 place = best;
        object.SetLocalPosition(place);
        const Vec3 at = name.Position();
        const Vec2 seen(camera.WorldToScreen(at));
        const float across = camera.WorldToScreen(at + marker.Object().Right()).x - seen.x;
        const float up = camera.WorldToScreen(at + marker.Object().Up()).y - seen.y;
        if (std::abs(across) < kTinyLength || std::abs(up) < kTinyLength) break;
        for (const Vec2& way : WaysOut(from, met)) {
            consider(place + Vec3(way.x / across, way.y / up, 0));
        }
        if (best == place) break;
    }
    object.SetLocalPosition(best);
    return bestBox;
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
// no more; near the edges of the picture a name could go under the scoreboard, the clock, the
// radar, a panel or the touch pad. The markers' names come first, a person's before the
// computer's: a marker's name that would lie under a display or over a name already shown goes
// over its triangle instead, or failing that beside it, or slides out from under the display (see
// PlaceName). Then come the other names from the nearest to the ball; a name that would lie under
// a display or over one already shown waits until its player stands clear. A name wholly out of
// the picture takes no room in it.
void LabelHeadManager::KeepNamesApart() {
    const TRWCamera* rig = CameraManager::Instance().currentCamera;
    if (!rig || !rig->_camera) return;
    const Camera& camera = *rig->_camera;
    displayBoxes.clear();
    nameBoxes.clear();
    Taken taken{displayBoxes, nameBoxes};
    for (const Handle<SceneObject>& display : displays) {
        if (display && IsSeen(*display)) taken.displays.push_back(ui::ScreenBoxOf(*display));
    }

    markers.clear();
    for (const auto* side : {&inGame->localSelectors, &inGame->visitSelectors}) {
        for (const Handle<RotateSelector>& marker : *side) {
            if (marker && marker->Object().IsActive()) markers.push_back(marker.Get());
        }
    }
    std::ranges::stable_partition(markers, [](const RotateSelector* marker) {
        return marker->player && marker->player->MyTeam && marker->player->MyTeam->isHuman;
    });
    for (RotateSelector* marker : markers) {
        WorldText* name = marker->Name();
        if (!name) continue;
        name->Object().SetLocalPosition(marker->nameUnderTriangle);
        if (!name->IsEnabled() || name->text.empty() || !BoxInView(*name, camera)) continue;
        taken.names.push_back(PlaceName(*marker, *name, camera, taken));
    }

    names.clear();
    for (const auto* labels : {&localTeams, &visitTeams}) {
        for (const auto& [player, label] : *labels) {
            if (!label || !label->Object().IsActiveSelf() || label->color.a <= 0) continue;
            if (const auto box = BoxInView(*label, camera)) names.emplace_back(label.Get(), *box);
        }
    }
    std::ranges::stable_sort(names, std::greater{},
                             [](const auto& name) { return name.first->color.a; });
    for (const auto& [label, box] : names) {
        if (taken.Cost(box) == 0) {
            taken.names.push_back(box);
        } else {
            Hide(*label);
        }
    }
}

// A marked player already wears his name under his marker's triangle; a head label right below it
// would write the same name twice, one over the other.
void LabelHeadManager::LeaveNamesToMarkers() const {
    for (const auto* side : {&inGame->localSelectors, &inGame->visitSelectors}) {
        for (const Handle<RotateSelector>& marker : *side) {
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
