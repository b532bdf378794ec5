// Keeps a picture of each of the match's moments that a store page would show: the walk-out, the
// kick-off, open play under each camera and at each quality level, a pass, a shot, a keeper's dive,
// a lofted ball over its landing marker, the net bulging, the goal, its replay, and the breaks. It
// watches the match's graph and notice board, and asks for each picture once, at the moment it is
// worth taking.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "foundations/shared_types.h"

namespace game {
class InGameState_Script;
}

namespace tour {

class MatchPictures : public engine::Tracked {
public:
    using TakePicture = std::function<void(std::string_view name)>;

    explicit MatchPictures(TakePicture take);
    ~MatchPictures();

    // Once a frame. The camera is free when nothing measures the view it shows.
    void Watch(const game::InGameState_Script& match, bool cameraIsFree);

    const std::vector<std::string>& Taken() const { return taken; }
    // While it waits for a moment that the players would hurry past, such as the walk-out.
    bool HoldsTheMatch(const game::InGameState_Script& match) const;

    struct Rig {
        const char* name;
        game::STYLE style;
    };

private:
    bool WasTaken(std::string_view name) const;
    // True once `seconds` have passed since `since`, and the picture is not yet taken.
    bool IsDue(std::string_view name, float since, float seconds) const;
    void Take(std::string_view name);
    void ShowEachRig(const game::InGameState_Script& match, bool cameraIsFree);
    void ShowEachLook(const game::InGameState_Script& match, bool cameraIsFree);
    bool IsAKeeperDiving() const;
    bool IsALoftedBallComingDown(const game::InGameState_Script& match) const;

    TakePicture take;
    std::vector<std::string> taken;
    std::string state;
    float stateSince = 0;
    float lastPass = -1, lastShot = -1, lastNet = -1;
    bool netSwung = false;
    bool detailsTakenAway = false, detailsWereShown = true;
    std::optional<Rig> shownRig;
    float rigSince = 0;
};

}  // namespace tour
