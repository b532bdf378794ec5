// The panel that shows a side's controlled player, with his stamina and the charge of his kick.
#pragma once

#include "engine/ui/controls.h"
#include "foundations/fwd.h"
#include "foundations/match_interfaces.h"

namespace engine {
class Fields;
}

namespace game {

class InputPlayerView : public Component, public ILoadSaveSnapshot {
public:
    // In the tutorial, shows the pupil's player.
    void Init();
    void RefreshPlayerInfo(Player_Script* player);

    void LoadSnapshot(const std::string& folder) override;
    void SaveSnapshot(const std::string& folder) override;
    void Describe(Fields& fields);

    Handle<Player_Script> currentPlayer;

    // Set by the scene.
    bool isLocal = true;
    Handle<ui::Slider> sliderEnergy, forceAction;
    Handle<ui::Text> text;
    Handle<ui::Image> shield;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ChangeInputPlayer(Player_Script* player, int humanIndex);
    void LoadedShields(const Sprite& local, const Sprite& visit);
    void ShowBars();
    void FadeOutAfterAWhile();
    void FadeTo(float alpha);
    void SetFadingStateInactive() { isFading = false; }

    Handle<ui::Group> canvasGroup;
    float timeWithoutPlayer = 0;
    bool isFading = false;
};

}  // namespace game
