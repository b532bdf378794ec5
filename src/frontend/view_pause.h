// The pause screen: holds the match still, offers the display options, and resumes or leaves.
#pragma once

#include <vector>

#include "engine/ui/scene_loader.h"
#include "frontend/view_base.h"

namespace game {

class VIEW_Pause : public VIEWBase {
public:
    // Holds the match from the moment the view begins to show, so that it can't reach a break
    // that would replace this screen.
    void OnShowView();
    // Shows the options as they are.
    void Apply();

    void OnClickResume();
    void OnClickGotoMainMenu();
    void OnClickQualitySettingsLeft() { StepQuality(-1); }
    void OnClickQualitySettingsRight() { StepQuality(+1); }
    void OnClickIK(ui::Toggle& toggle);
    void OnClickReplays(ui::Toggle& toggle);
    void OnClickBulletTime(ui::Toggle& toggle);

    // The answers to the warning that leaving forfeits a competition match.
    Routine ContinueLosingMatch();
    void OnClickResumeExitMenu();

    void OnSelect() override { NotImplemented(); }
    void OnBack() override { NotImplemented(); }

    // Set by the scene.
    Handle<InGameState_Script> inGame;
    Handle<ui::Image> fade;
    Handle<ui::SceneLoader> sceneLoader;
    Handle<ui::Text> labelQuality;
    Handle<ui::ScrollBar> scrollBar;
    std::vector<Handle<ui::Text>> labelsQualitySettings;
    std::vector<Handle<ui::Toggle>> togglesIK, togglesReplays, togglesStadiumDetails,
        togglesBulletTime;

private:
    void OnStartView() override;
    // The key that paused, or B on a pad, resumes as the button does.
    void OnUpdate() override;
    Routine ResumeAfterThisFrame();

    void StepQuality(int step);
    void WarnOfForfeit();
    void FadeToBlack();

    bool pressedGoToMainMenu = false;
    bool resumeAsked = false;
};

}  // namespace game
