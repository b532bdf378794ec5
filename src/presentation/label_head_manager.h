// The names over the players' heads: they fade in as the ball comes near.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/fwd.h"
#include "engine/ui/element.h"
#include "foundations/singleton.h"

namespace game {

class RotateSelector;

class LabelHeadManager : public Singleton<LabelHeadManager> {
public:
    using Labels = std::vector<std::pair<Handle<Player_Script>, Handle<WorldText>>>;

    // The controlled player wears his name higher, right under his marker.
    static constexpr float kHeightWhenControlled = 1;

    void SetForceShowLabel(bool force) { forceShowLabels = force; }
    void ProcessLabel(const Labels& labels) const;

    Handle<InGameState_Script> inGame;  // set by the scene
    Labels localTeams, visitTeams;      // filled by the builder of sides
    // Set by the scene: the match's own displays on the screen, which no name may lie under.
    std::vector<Handle<SceneObject>> displays;
    bool forceShowLabels = false;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnStartMatch() { forceShowLabels = false; }
    void LeaveNamesToMarkers() const;
    void KeepNamesApart();
    WorldText* LabelOf(const Player_Script& player) const;

    // Kept from frame to frame, so that the layout allocates nothing once the match runs.
    std::vector<ui::ScreenBox> displayBoxes, nameBoxes;
    std::vector<RotateSelector*> markers;
    std::vector<std::pair<WorldText*, ui::ScreenBox>> names;
};

}  // namespace game
