// Sets up the match that Communicator::match describes, and announces each step on the event hub:
// the sides, the ball, and last the stadium.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "foundations/singleton.h"
#include "foundations/teams_enum.h"
#include "team/tactic.h"

namespace game {

class TeamLoader;

class LoaderManager : public Singleton<LoaderManager> {
public:
    static constexpr const char* kMatchStadium = "Assets/_Game/Scenes/Stadiums/Stadium_1";
    static constexpr const char* kTrainingStadium = "Assets/_Game/Scenes/Stadiums/Stadium_Train";

    std::vector<std::string> tactics =
        std::vector<std::string>(std::begin(kFormationNames), std::end(kFormationNames));

    // Who plays when the match scene is started on its own.
    std::string localCompetitionDefault = "International";
    std::string visitCompetitionDefault = "International";
    TeamsEnum localTeamDefault = TeamsEnum::Argentina;
    TeamsEnum visitTeamDefault = TeamsEnum::France;
    bool forceLoadTeams = false;  // for development: the scoreboard then loads no shields

    Handle<TeamLoader> teamLoader;

    void OnEnable() override;
    void OnDisable() override;

    // The sides are built within the call. Free training ignores `stadiumScene`.
    void LoadGame(const std::string& stadiumScene);
    // Nothing if `tactics` doesn't list it.
    std::optional<Tactic> FindTacticByName(const std::string& nameTactic) const;

private:
    Routine LoadMatch(std::string stadiumScene);
    void LoadSides();
    void OnLoadScene(const LoadedScene& scene, LoadMode mode);
};

}  // namespace game
