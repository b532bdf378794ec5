// What was seen of one match, and its line in the soak's output.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soak {

using Score = std::array<int, 2>;  // home, away

// A shoot-out adds nothing to these.
struct Counts {
    int shots = 0;
    int saves = 0;  // shots on target that the keeper touched and kept out
    int passes = 0;
    int passesCompleted = 0;  // the next owner was a team-mate
    int throwIns = 0;
    int corners = 0;
    int goalKicks = 0;
    int fouls = 0;      // the next two included
    int freeKicks = 0;  // near the area, with a wall
    int penalties = 0;
    int yellowCards = 0;
    int redCards = 0;
};

struct MatchReport {
    uint64_t seed = 0;
    std::string home;
    std::string away;
    bool finished = false;
    Score score{};
    std::array<Score, 4> goalsByPeriod{};
    std::optional<Score> shootout;
    Score shootoutKicks{};  // taken by each side, sudden death included
    double seconds = 0;     // simulated, from loading to the final result
    double cpuSeconds = 0;
    double rssMb = 0;
    // The longest stay in one state outside open play and the intro, or the longest that the ball
    // lingered around one spot in open play.
    double longestWait = 0;
    uint32_t hash = 0;  // of the places of ball and players in every frame
    Counts counts;
    std::vector<std::string> errors;

    // Keeps only the first few, and each of them once.
    void AddError(const std::string& error);
    bool IsSound() const { return finished && errors.empty(); }
    std::string ToJsonLine() const;
};

}  // namespace soak
