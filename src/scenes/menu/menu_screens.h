// What the builders of the menu scene's own screens share.
#pragma once

#include "scenes/menu/menu_scene.h"

namespace game {

class VIEW_ChooseTeamTrain;
class VIEW_LoadingMatch;
class VIEW_Outfit;
class VIEW_PreField;

namespace menu {

// Screens with many parts lay them out on a sheet of this size in the middle of the body.
inline constexpr Vec2 kSheet{1184, 520};
inline constexpr float kRound = 1000;  // as a corner radius: a pill or a disc

inline std::string T(std::string_view term) { return ui::Translate(term); }

inline SceneObject& Sheet(const widgets::ScreenFrame& frame) {
    return ui::AddElement(frame.body, "Sheet", ui::Centred({}, kSheet));
}

inline ui::View& ViewOf(const Component& screen) { return *screen.Object().Get<ui::View>(); }

VIEW_ChooseTeamTrain& BuildChooseTeamTrain(SceneObject& canvas);
VIEW_PreField& BuildLineUp(SceneObject& canvas);
VIEW_Outfit& BuildKits(SceneObject& canvas);
VIEW_LoadingMatch& BuildLoading(SceneObject& canvas);

// Binds the view's hooks to the screen's handlers, as far as the screen has them.
template <class Screen>
void BindViewHooks(ui::View& view, Screen& screen) {
    if constexpr (requires { screen.OnOpenView(); }) {
        view.onShowStarted.Subscribe(&screen, [&screen] { screen.OnOpenView(); });
    }
    if constexpr (requires { screen.OnShowView(); }) {
        view.onShowStarted.Subscribe(&screen, [&screen] { screen.OnShowView(); });
    }
    if constexpr (requires { screen.OnViewOpened(); }) {
        view.onOpened.Subscribe(&screen, [&screen] { screen.OnViewOpened(); });
    }
    if constexpr (requires { screen.OnCloseView(); }) {
        view.onHideStarted.Subscribe(&screen, [&screen] { screen.OnCloseView(); });
    }
    if constexpr (requires { screen.OnClosedView(); }) {
        view.onHidden.Subscribe(&screen, [&screen] { screen.OnClosedView(); });
    }
}

}  // namespace menu
}  // namespace game
