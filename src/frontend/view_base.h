// The base of every screen: it sits on the object of a view, and turns submit and cancel into
// navigation events. Screens only send names; the scene's graph decides where they lead.
#pragma once

#include <string_view>

#include "engine/ui/view.h"
#include "foundations/fwd.h"

namespace game {

class FootMenu;

class VIEWBase : public Component {
public:
    Handle<ui::View> uiView;
    Handle<FootMenu> footMenu;

    virtual void OnSelect() = 0;
    virtual void OnBack() = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    // The view has finished showing.
    virtual void OnStartView();
    void OnDisable() override;

    bool IsVisible() const { return uiView && uiView->IsVisible(); }
    // Each reports a press in this frame, and then sends the event unless it is empty. Cancel is
    // ignored while a pop-up shows.
    bool ProcessSelectButton(std::string_view gameEvent);
    bool ProcessBackButton(std::string_view gameEvent);

    // For an action that a screen does not have.
    [[noreturn]] static void NotImplemented();
};

// A footer with two soft keys for the screen around it. It hides itself when enabled.
class FootMenu : public Component {
public:
    Handle<SceneObject> acceptButton, backButton;
    Handle<VIEWBase> vantorView;

    void OnClickSelect() { vantorView->OnSelect(); }
    void OnClickBack() { vantorView->OnBack(); }

private:
    void OnCreate() override;
    void OnEnable() override;
};

enum class MenuSound { Navigate, Step, Hover, Click };
void PlayMenuSound(MenuSound sound);

}  // namespace game
