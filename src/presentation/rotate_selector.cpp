#include "presentation/rotate_selector.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/storage.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/replay_manager.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kStickDeadZone = 0.1f;
constexpr float kArrowTurnRate = 6;    // a second
constexpr float kEdgeDivisor = 2.02f;  // a little over 2, to stay just inside the screen
// How far the head may lean from over the feet before the triangle stops following it: a player
// on the ground has his head a body's length away, often under somebody else.
constexpr float kHeadReach = 0.4f;
constexpr const char* kSnapshotKey = "RotateSelector";

}  // namespace

void RotateSelector::OnEnable() {
    using Hub = EventManagerInGame;
    Hub::OnAllLoadActionsFinish.Subscribe(this, &RotateSelector::OnAllLoaded);
    (isLocalTeam ? Hub::OnChangeInputPlayerLocal : Hub::OnChangeInputPlayerVisit)
        .Subscribe(this, &RotateSelector::OnChangeInputPlayer);
    Hub::OnStartInstantReplay.Subscribe(this, &RotateSelector::OnStartReplay);
    Hub::OnStopInstantReplay.Subscribe(this, &RotateSelector::OnStoptReplay);
}

void RotateSelector::OnStart() {
    inGame = FindComponent<InGameState_Script>();
    text = Object().GetInChildren<WorldText>();
    // The indicator is placed by its centre, from the bottom left corner of the screen.
    if (auto* element = canvasimage->Object().Get<ui::Element>()) {
        element->anchorMin = element->anchorMax = Vec2{0};
        element->pivot = Vec2{0.5f};
    }
}

void RotateSelector::OnDisable() {
    using Hub = EventManagerInGame;
    Hub::OnAllLoadActionsFinish.Unsubscribe(this);
    Hub::OnChangeInputPlayerLocal.Unsubscribe(this);
    Hub::OnChangeInputPlayerVisit.Unsubscribe(this);
    Hub::OnStartInstantReplay.Unsubscribe(this);
    Hub::OnStopInstantReplay.Unsubscribe(this);
}

void RotateSelector::OnAllLoaded() {
    if (inGame) myTeam = isLocalTeam ? inGame->local : inGame->visit;
    // Two people on one side share one player, so no side has a use for its second marker.
    if (isSecondHumanInSameTeam) Object().SetActive(false);
}

void RotateSelector::OnChangeInputPlayer(Player_Script* controlled, int) {
    const Team* side = controlled ? controlled->MyTeam.Get() : nullptr;
    if (inGame && side && side->isLocal == isLocalTeam) player = controlled;
}

// Late, so that the marker doesn't trail a frame behind its player.
void RotateSelector::OnLateUpdate() {
    if (ReplayManager::itIsReplaying) return;
    if (Communicator::tutorial.isTutorial && TutorialManager::Pupil()) {
        player = TutorialManager::Pupil();
    }

    const TRWCamera* rig = CameraManager::Instance().currentCamera;
    if (!player || !rig || !rig->_camera) {
        ShowWorldParts(false);
        canvasimage->SetEnabled(false);
        return;
    }

    text->text = player->Object().name;
    const bool inView =
        player->Object().IsActive() && rig->_camera->Sees(player->skinned->WorldBounds());
    ShowWorldParts(inView);
    canvasimage->SetEnabled(!inView);
    if (inView) {
        MarkOnPitch(rig->Position());
    } else {
        PointAtEdge(*rig->_camera);
        Object().LookAt(rig->Position());
    }
}

void RotateSelector::ShowWorldParts(bool show) {
    const bool isSteered =
        Communicator::tutorial.isTutorial || (player && player->MyTeam && player->MyTeam->isHuman);
    rendr_triangle->SetEnabled(show);
    text->SetEnabled(show);
    rendr_floorcircle->SetActive(show);
    rendr_direction->SetActive(show && isSteered);
}

void RotateSelector::MarkOnPitch(Vec3 eye) {
    const Vec3 feet = player->Position();
    Object().SetPosition(OverHead(player->HeadBone->Position(), feet));
    Object().LookAt(eye);

    const Vec3 stick = player->directionInputPlayer;
    const Vec3 aim = Length(stick) > kStickDeadZone ? Normalized(stick) : player->Forward();
    // The arrow turns its back on a point that trails behind him.
    smoothDirectionInputPlayer =
        Lerp(smoothDirectionInputPlayer, feet - aim, kArrowTurnRate * Time::Delta());
    rendr_direction->SetPosition(feet);
    rendr_direction->SetForward(Flat(feet - smoothDirectionInputPlayer));

    rendr_floorcircle->SetPosition(feet);
    rendr_floorcircle->SetRotation(Euler(90, 0, 0));
}

Vec3 RotateSelector::OverHead(Vec3 head, Vec3 feet) {
    const Vec3 lean = Flat(head - feet);
    const float reach = Length(lean);
    if (reach > kHeadReach) head -= lean * (1 - kHeadReach / reach);
    return head + kUp * kHeightOverHead;
}

Vec2 RotateSelector::EdgePoint(Vec2 viewportPoint) {
    const Vec2 fromCentre = viewportPoint - 0.5f;
    const float reach = std::max({std::abs(fromCentre.x), std::abs(fromCentre.y), kTinyLength});
    return fromCentre / (reach * kEdgeDivisor) + 0.5f;
}

void RotateSelector::PointAtEdge(const Camera& camera) {
    PointFromEdge(canvasimage->Object(), camera, player->Position());
}

void RotateSelector::PointFromEdge(SceneObject& indicator, const Camera& camera, Vec3 target) {
    const Vec3 seen = camera.WorldToViewport(target);
    // What lies behind the camera projects to the opposite side.
    const Vec2 edge = EdgePoint(seen.z < 0 ? 1.0f - Vec2(seen) : Vec2(seen));
    const Vec2 canvasSize = ui::Canvas::PixelSize() / ui::Canvas::PixelsPerUnit();
    const Vec2 outwards = (edge - 0.5f) * canvasSize;

    // Wholly on the screen, however near the corner and however it is turned.
    const auto* element = indicator.Get<ui::Element>();
    const Vec2 half{element ? Length(element->size) / 2 : 0};
    indicator.SetLocalPosition(Vec3(glm::clamp(edge * canvasSize, half, canvasSize - half), 0));
    indicator.SetLocalRotation(Euler(0, 0, std::atan2(outwards.y, outwards.x) * kRadToDeg));
}

void RotateSelector::OnStartReplay() {
    needToBeEnabledAfterReplay = rendr_triangle->IsEnabled();
    ShowWorldParts(false);
    canvasimage->SetEnabled(false);
}

void RotateSelector::OnStoptReplay() {
    if (needToBeEnabledAfterReplay) ShowWorldParts(true);
}

std::string RotateSelector::SnapshotFile(const std::string& folder) const {
    return folder + (isLocalTeam ? "/Team_IsLocal_Selector" : "/Team_IsVisitor_Selector");
}

void RotateSelector::SaveSnapshot(const std::string& folder) {
    if (player) Storage::Save(kSnapshotKey, player->indexInTeam, SnapshotFile(folder));
}

void RotateSelector::LoadSnapshot(const std::string& folder) {
    const auto index = Storage::TryLoad<int>(kSnapshotKey, SnapshotFile(folder));
    // A damaged file may name nobody of the side.
    if (index && myTeam && *index >= 0 && *index < std::ssize(myTeam->arrayPlayers)) {
        player = myTeam->arrayPlayers[*index];
    }
}

}  // namespace game
