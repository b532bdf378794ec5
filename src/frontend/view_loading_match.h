// The last screen before a match: it hands the devices to the match record, loads the match scene
// behind a percentage, and lets the player in once it is ready.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/ui/scene_loader.h"
#include "frontend/view_base.h"

namespace game {

class VIEW_LoadingMatch : public VIEWBase {
public:
    // The match scene is the second of the build.
    static constexpr int kMatchSceneIndex = 1;

    // Pictures and texts of one kind of controller, for the slideshow.
    struct GamepadGroup {
        std::vector<Handle<ui::Image>> images;
        std::vector<Handle<ui::Text>> texts;
    };

    Handle<ui::Button> accept;
    Handle<ui::Text> loadingText;
    Handle<ui::Image> imageFade;
    Handle<SceneObject> standAlone, nintendoSwitch;
    std::array<GamepadGroup, 3> gamepads;
    Handle<ui::SceneLoader> sceneLoader;

    // The percentage as the label shows it: halves go to the even neighbour.
    static std::string ProgressText(float num);

    void OnShowView() { CollectDataForMatch(); }
    void CollectDataForMatch();
    void LoadedScene(const LoadedScene& scene, LoadMode mode);
    void UpdateProgressLoad(float num);
    void ShowButtonSceneLoaded();
    void OnClickProceed();
    Routine SlideShowGamepadsSwitch();
    void OnSelect() override { NotImplemented(); }
    void OnBack() override { NotImplemented(); }

private:
    void OnStart() override;
    // In place of the base's: this screen wants no word of its view having shown.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
