// The match's canvas: keeps the clubs' names, shields and scores right on every view that shows
// them.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "foundations/fwd.h"
#include "foundations/match_interfaces.h"

namespace engine {
class AudioSource;
}

namespace game {

class CANVAS_InGame : public Component, public ILoadSaveSnapshot {
public:
    void LoadSnapshot(const std::string& folder) override;
    void SaveSnapshot(const std::string& folder) override;

    std::vector<Handle<ui::View>> views;

    // Set by the scene.
    std::vector<Handle<ui::Text>> localTeamNames, visitTeamNames;
    std::vector<Handle<ui::Image>> localShields, visitShields;
    std::vector<Handle<ui::Text>> localScores, visitScores;
    Handle<SceneObject> fade;
    Handle<SceneObject> backButtonFreeGame;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnTeamsLoaded(Team* local, Team* visitor);
    void OnShieldsLoaded(const Sprite& local, const Sprite& visit);
    void OnGoalScored(Team* scorers);
    void ShowScore(int local, int visit);
};

// Holders that the HUD can carry; they drive nothing.

class BarManager : public Component {
public:
    Handle<Team> localTeam, visitTeam;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLoadedTeams(Team* local, Team* visitor);
};

class SwitchHUDChangesInGame : public Component {
public:
    Handle<AudioSource> audioSource;

private:
    void OnCreate() override;
};

class HUDInGame : public Component {};

}  // namespace game
