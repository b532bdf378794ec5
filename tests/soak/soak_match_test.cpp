// The soak plays many matches in one process, one after the other. A match must come out the same
// whatever was played before it, or a seed that fails could not be played again on its own.
#include <gtest/gtest.h>

#include "soak/soak_match.h"

namespace soak {
namespace {

// The hash of the places seen until the match has run this long, or has ended.
uint32_t HashAfter(const MatchPlan& plan, double seconds) {
    SoakMatch match(plan);
    while (match.Step() && match.Report().seconds < seconds) {
    }
    return match.Report().hash;
}

TEST(SoakMatch, APersonsSideMakesTheSameMatchAfterAnotherAsOnItsOwn) {
    struct Case {
        SideInput input;
        uint64_t seed;
        double seconds;  // past the first restart that the person's side takes
    };
    for (const Case& each : {Case{SideInput::Bot, 5, 30}, Case{SideInput::Monkey, 10, 65}}) {
        const MatchPlan plan{.seed = each.seed, .homeInput = each.input};
        // The second time it follows a match that has taken the same restarts.
        const uint32_t first = HashAfter(plan, each.seconds);
        EXPECT_EQ(HashAfter(plan, each.seconds), first) << "seed " << each.seed;
    }
}

}  // namespace
}  // namespace soak
