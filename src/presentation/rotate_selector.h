// Marks a side's controlled player: a triangle and his name overhead, a ring and an arrow on the
// grass, or a pointer at the edge of the screen while he is out of the picture.
#pragma once

#include "engine/render/fwd.h"
#include "foundations/fwd.h"
#include "foundations/match_interfaces.h"

namespace engine::ui {
class Image;
}

namespace game {

class RotateSelector : public Component, public ILoadSaveSnapshot {
public:
    static constexpr float kHeightOverHead = 1.5f;

    // Where the edge indicator goes, as a share of the screen, for a point outside the viewport.
    static Vec2 EdgePoint(Vec2 viewportPoint);
    // Puts an indicator that points right, placed by its centre from the canvas's bottom left
    // corner, at the edge of the screen, pointing at `target`.
    static void PointFromEdge(SceneObject& indicator, const Camera& camera, Vec3 target);
    // Where the triangle hangs: over the head, as long as the head is roughly over the feet, and
    // at the same height over the feet when he lies on the grass.
    static Vec3 OverHead(Vec3 head, Vec3 feet);

    void EndEffect() {}
    void SetRotation() {}
    void LoadSnapshot(const std::string& folder) override;
    void SaveSnapshot(const std::string& folder) override;

    Handle<Player_Script> player;
    Handle<Team> myTeam;

    // Set by the scene.
    bool isLocalTeam = true;
    bool isSecondHumanInSameTeam = false;
    Handle<MeshRenderer> rendr_triangle;
    Handle<SceneObject> rendr_direction;
    Handle<SceneObject> rendr_floorcircle;
    Handle<ui::Image> canvasimage;  // points right; anchored at the canvas's bottom left corner
    // Where the name stands in the marker's own frame: under the triangle, or over it when the
    // place under it is taken by another marker's name or by the match's own displays; failing
    // both, beside it, its near end this far to one side or the other.
    Vec3 nameUnderTriangle, nameOverTriangle, nameBesideTriangle;

    // The player's name, which the names over the heads make room for; none before the start.
    WorldText* Name() const { return text.Get(); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnAllLoaded();
    void OnChangeInputPlayer(Player_Script* controlled, int humanIndex);
    void OnStartReplay();
    void OnStoptReplay();

    void ShowWorldParts(bool show);
    void MarkOnPitch(Vec3 eye);
    void PointAtEdge(const Camera& camera);
    std::string SnapshotFile(const std::string& folder) const;

    Handle<InGameState_Script> inGame;  // none in the tutorial
    Handle<WorldText> text;
    Vec3 smoothDirectionInputPlayer;
    bool needToBeEnabledAfterReplay = false;
};

}  // namespace game
