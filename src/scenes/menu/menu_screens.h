// The builders of the menu scene's screens. Each adds one view to the canvas and returns the
// screen, with the buttons that the navigation graph leads on from.
#pragma once

#include "scenes/widgets.h"

namespace game {

class SideSelectorTeams;
class VIEW_ChooseSide;
class VIEW_ChooseTeam;
class VIEW_ChooseTeamTrain;
class VIEW_LoadingMatch;
class VIEW_MainLogo;
class VIEW_MainMenu;
class VIEW_Outfit;
class VIEW_PreField;
class VIEW_Settings;
class VIEW_Training;

namespace menu {

// Screens with many parts lay them out on a sheet of this size in the middle of the body.
inline constexpr Vec2 kSheet{1184, 520};
inline constexpr float kRound = 1000;  // as a corner radius: a pill or a disc

inline std::string T(std::string_view term) { return ui::Translate(term); }

inline SceneObject& Sheet(const widgets::ScreenFrame& frame) {
    return ui::AddElement(frame.body, "Sheet", ui::Centred({}, kSheet));
}

struct Title {
    VIEW_MainLogo& screen;
    ui::Button& play;
};
Title BuildTitle(SceneObject& canvas);

struct MainMenu {
    VIEW_MainMenu& screen;
    ui::Button& friendly;
    ui::Button& competition;
    ui::Button& training;
    ui::Button& settings;
};
MainMenu BuildMainMenu(SceneObject& canvas);

struct Training {
    VIEW_Training& screen;
    ui::Button& freeTraining;
    ui::Button& penalties;
};
Training BuildTraining(SceneObject& canvas);

VIEW_Settings& BuildSettings(SceneObject& canvas);
VIEW_ChooseSide& BuildChooseSide(SceneObject& canvas);
VIEW_ChooseTeam& BuildChooseTeam(SceneObject& canvas);
VIEW_ChooseTeamTrain& BuildChooseTeamTrain(SceneObject& canvas);
VIEW_PreField& BuildLineUp(SceneObject& canvas);
VIEW_Outfit& BuildKits(SceneObject& canvas);
VIEW_LoadingMatch& BuildLoading(SceneObject& canvas);

// A club carousel: arrows either side of a shield and a name, on a plate of `layout`.
SideSelectorTeams& ClubCarousel(SceneObject& parent, std::string name, const ui::Layout& layout);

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
