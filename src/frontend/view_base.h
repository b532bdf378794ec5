// The base of every screen: it sits on the object of a view, and turns submit and cancel into
// navigation events. Screens only send names; the scene's graph decides where they lead.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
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

namespace widgets {

// The two pop-ups that every canvas of the menus carries.
constexpr const char* kMessagePopup = "General PopUp";
constexpr const char* kQuestionPopup = "2 Buttons PopUp";

// Shows the one-button pop-up. Texts are shown as given, so translate them first.
void ShowMessage(std::string title, std::string message);

// White, to be tinted: left right up down back play pause rewind ball trophy cone gear power chat
// shirt table bracket fast whistle check cross plus star keyboard gamepad touch goal swap home.
Sprite Icon(std::string_view name);

}  // namespace widgets

}  // namespace game
