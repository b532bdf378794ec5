#include "engine/core/roster.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

constexpr int kToggles = 100'000;

// A label shown and hidden in every frame of a match with nothing drawing: the list must keep
// to the size of what is live.
TEST(Roster, ThatNobodyWalksKeepsToTheSizeOfWhatIsLive) {
    Roster<int> roster;
    std::array<int, 8> items{};
    for (int& item : items) roster.Add(&item);
    for (int toggle = 0; toggle < kToggles; ++toggle) {
        int& item = items[toggle % items.size()];
        roster.Remove(&item);
        roster.Add(&item);
    }
    EXPECT_LE(roster.Slots(), 2 * items.size() + 1);

    int visited = 0;
    roster.ForEach([&](int&) { ++visited; });
    EXPECT_EQ(visited, std::ssize(items));
}

// During a walk the places stay put: who joins waits for the next walk, who leaves is skipped.
TEST(Roster, ThatChangesDuringAWalkVisitsWhatWasLiveAndStaysPut) {
    Roster<int> roster;
    std::array<int, 6> items{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 4; ++i) roster.Add(&items[i]);

    std::vector<int> visited;
    roster.ForEach([&](int& item) {
        visited.push_back(item);
        if (item == 0) {
            roster.Remove(&items[1]);
            roster.Remove(&items[2]);
            roster.Remove(&items[0]);
            roster.Add(&items[4]);
            roster.Add(&items[5]);
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 3}));

    visited.clear();
    roster.ForEach([&](int& item) { visited.push_back(item); });
    EXPECT_EQ(visited, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(roster.Slots(), 3u);
}

}  // namespace
}  // namespace engine
