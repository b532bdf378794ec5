#include "frontend/view_outfit.h"

#include <gtest/gtest.h>

#include "foundations/helper.h"
#include "foundations/team_data.h"
#include "support/sandbox.h"

namespace game {
namespace {

// Clubs whose first shirts are alike, and clubs that meet in them as they are.
TEST(KitChoice, SendsTheVisitorsOutInTheirSecondKitOnlyWhenTheFirstShirtsLookAlike) {
    Sandbox sandbox;
    const struct {
        const char *homeFolder, *home, *awayFolder, *away;
        bool clash;
    } meetings[] = {
        {"International", "Brazil", "International", "Colombia", true},
        {"Spain", "Barcelona", "Italy", "Roma", false},
        {"International", "Brazil", "International", "Brazil", true},
    };
    for (const auto& meeting : meetings) {
        SCOPED_TRACE(std::string(meeting.home) + " v " + meeting.away);
        EXPECT_EQ(
            VIEW_Outfit::FirstKitsClash(Helper::LoadTeamData(meeting.homeFolder, meeting.home),
                                        Helper::LoadTeamData(meeting.awayFolder, meeting.away)),
            meeting.clash);
    }
}

}  // namespace
}  // namespace game
