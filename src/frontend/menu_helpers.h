// Small pieces of the menu scene that no screen owns: the stadium behind the menus, the boxes that
// turn in it, and the tab bars.
#pragma once

#include <memory>

#include "engine/scene/scenes.h"
#include "foundations/fwd.h"

namespace game {

// Loads the stadium that stands behind the menus, and keeps it once it is in.
class MenuManager : public Component {
public:
    static constexpr std::string_view kStadiumScene = "Main_Stadium";
    static constexpr std::string_view kStadiumRoot = "Stadium_Root";

    static inline bool hasLoadedStadium = false;  // its load has come as far as it can by itself
    static inline std::shared_ptr<SceneLoad> asyncOperation;
    static inline bool stadiumLoaded = false;  // its root object was found

    // Starts the load with its activation held back, and waits until it is ready.
    Routine LoadStadium();
    void OnStadiumLoaded(const LoadedScene& scene, LoadMode mode);
    // Lets the stadium go a second from now, once whatever stood in front of it has left.
    Routine UnloadScene();

private:
    Routine KeepStadium(LoadedScene scene);
};

// A box of the menu scene that turns slowly, later the further it stands from its parent.
class BoxMenu_Script : public Component {
public:
    float delayToStart = 0;  // seconds

private:
    void OnCreate() override;
    void OnStart() override;
};

// Brings a tab of a bar in front of the ones before it.
class TabController : public Component {
public:
    int tabCount = 0;  // the sibling position of the tab in front

    void SetTabFront(SceneObject& tabObject) const;
};

}  // namespace game
