// One whole match in the real scene, with no window, in an engine of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/runtime.h"
#include "foundations/shared_types.h"
#include "soak/match_report.h"
#include "soak/side_driver.h"

namespace soak {

class MatchWatcher;
class PathPicture;

struct MatchPlan {
    uint64_t seed = 1;
    game::TypeSubCompetition kind = game::TypeSubCompetition::FRIENDLY;
    // A folder, a slash and a club. One left empty is drawn from the seed.
    std::string home = {};
    std::string away = {};
    SideInput homeInput = SideInput::Cpu;
    SideInput awayInput = SideInput::Cpu;
    bool looseBall = false;  // the ball runs free of its owner's feet, as the remote settings allow
    bool trace = false;      // tells the changes of the match's state on the error stream
    std::string paths = {};  // a folder for a top view of each match's first half
};

class SoakMatch {
public:
    explicit SoakMatch(const MatchPlan& plan);
    ~SoakMatch();

    // Plays a frame; false once the match is over, or has been given up.
    bool Step();
    const MatchReport& Report() const { return report; }

private:
    // A save folder that nothing else has written to.
    struct FreshSaves {
        FreshSaves();
        ~FreshSaves();
        std::string folder;
    };

    MatchReport report;
    engine::LogListener errorListener;
    FreshSaves saves;
    engine::Runtime runtime;
    std::unique_ptr<MatchWatcher> watcher;
    std::vector<std::unique_ptr<SideDriver>> drivers;
    std::unique_ptr<PathPicture> paths;
    std::string pathsFile;
};

MatchReport PlayMatch(const MatchPlan& plan);

}  // namespace soak
