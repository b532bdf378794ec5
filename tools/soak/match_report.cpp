/*
 * Writes a match report as one line of JSON, put together from format strings. The Json overloads
 * each turn one kind of value into text, JsonList joins several of them, and ToJsonLine sets the
 * results into a fixed object.
 */
#include "soak/match_report.h"

#include <fmt/format.h>

#include <algorithm>

namespace soak {
namespace {

constexpr size_t kMostErrors = 10;

std::string Json(const Score& score) { return fmt::format("[{}, {}]", score[0], score[1]); }

std::string Json(const std::string& text) {
    std::string quoted = "\"";
    for (const unsigned char letter : text) {
        if (letter < ' ' || letter == '"' || letter == '\\') {
            quoted += fmt::format("\\u{:04x}", letter);
        } else {
            quoted += static_cast<char>(letter);
        }
    }
    return quoted + '"';
}

std::string Json(const Counts& counts) {
    return fmt::format(
        R"({{"shots": {}, "saves": {}, "passes": {}, "passes_completed": {}, "throw_ins": {}, )"
        R"("corners": {}, "goal_kicks": {}, "fouls": {}, "free_kicks": {}, "penalties": {}, )"
        R"("yellow_cards": {}, "red_cards": {}}})",
        counts.shots, counts.saves, counts.passes, counts.passesCompleted, counts.throwIns,
        counts.corners, counts.goalKicks, counts.fouls, counts.freeKicks, counts.penalties,
        counts.yellowCards, counts.redCards);
}

template <class List>
std::string JsonList(const List& list) {
    std::vector<std::string> items;
    for (const auto& item : list) items.push_back(Json(item));
    return fmt::format("[{}]", fmt::join(items, ", "));
}

}  // namespace

void MatchReport::AddError(const std::string& error) {
    // A fault seen in every frame takes up one entry, and new ones are dropped once the list is
    // full.
    if (errors.size() < kMostErrors && std::ranges::count(errors, error) == 0) {
        errors.push_back(error);
    }
}

std::string MatchReport::ToJsonLine() const {
    return fmt::format(
        R"({{"seed": {}, "home": {}, "away": {}, "finished": {}, "score": {}, )"
        R"("goals_by_period": {}, "shootout": {}, "shootout_kicks": {}, "seconds": {:.1f}, "cpu_seconds": {:.2f}, )"
        R"("rss_mb": {:.1f}, "longest_wait": {:.1f}, "hash": "{:08x}", "counts": {}, "errors": {}}})",
        seed, Json(home), Json(away), finished, Json(score), JsonList(goalsByPeriod),
        shootout ? Json(*shootout) : "null", shootout ? Json(shootoutKicks) : "null", seconds,
        cpuSeconds, rssMb, longestWait, hash, Json(counts), JsonList(errors));
}

}  // namespace soak
