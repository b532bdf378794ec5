// The title screen and the main menu.
#pragma once

#include <string>

#include "frontend/view_base.h"

namespace engine {
class Animator;
}

namespace game {

// Shown once. After a match it stays unseen and moves on by itself.
class VIEW_MainLogo : public VIEWBase {
public:
    static inline bool isItJustExecuted = true;

    Handle<Animator> shine, maskBright;
    Handle<SceneObject> demoInfo, signInPanel;
    Handle<ui::Text> orPressEnter;
    Handle<ui::Button> accept;

    void OnSelect() override { NotImplemented(); }
    void OnBack() override { NotImplemented(); }
    void OnSocialInit(bool result);
    void HideAll();
    Routine ShineLogo();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ReturnFromMatch();
};

// The two invitations to the game's chat community; either may be empty.
struct CommunityLinks {
    std::string first;
    std::string second;

    // From FOOTBALL_COMMUNITY_URL and FOOTBALL_COMMUNITY_INVITE_URL. Only http and https
    // addresses are taken.
    static CommunityLinks FromEnvironment();
};

class VIEW_MainMenu : public VIEWBase {
public:
    static inline bool comesFromMainScene = false;

    Handle<ui::Button> communityButton;
    CommunityLinks links;
    std::function<void(const std::string&)> openAddress;  // in the system's browser

    void OnSelect() override { NotImplemented(); }
    void OnBack() override { NotImplemented(); }
    void OnSelectFriendlyMatch();
    void OpenCommunityLink() { Open(links.first); }
    void ReleaseGame();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnStartView() override;

    void Open(const std::string& address) const;

    Handle<Tween> communityShake;
};

// Puts the class-wide values of these screens back as they are when the program starts.
void ResetMenus();

}  // namespace game
