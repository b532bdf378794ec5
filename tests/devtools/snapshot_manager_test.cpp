/*
 * Checks that a match comes back from a snapshot as it was, that it can be played to its end from
 * there, and that a broken snapshot is refused while the match goes on. SaveRunOnAndLoad is the
 * common path: it brings a match to the moment a SnapshotCase describes, records a Situation,
 * saves, lets the match change and loads. Nothing may run between the record and the save, or
 * between the load and the next record, since the comparison expects the very same moment.
 */
#include "devtools/snapshot_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/statemachine/state_machine.h"
#include "engine/storage/storage.h"
#include "match/in_game_state.h"
#include "match/scorer_manager.h"
#include "match/scorer_time_hud.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kIntoPlay = 20;
constexpr float kOnwards = 25;
constexpr float kLongestWaitForARestart = 600;
constexpr float kLongestHalf = 400;
// One tolerance for positions, the ball's velocity and the normalized pose time.
constexpr float kPlace = 1e-3f;
constexpr float kWhileTheThrowerAims = 1.5f;

// What a snapshot must bring back, as seen from outside.
struct Situation {
    struct Man {
        Vec3 position;
        std::string state;
        // The hash of the animator's state. A player without an animator keeps the default values,
        // which then match on both sides.
        int pose = 0;
        float poseTime = 0;
    };
    Vec3 ball;
    Vec3 ballVelocity;
    std::vector<Man> men;
    int homeGoals = 0, awayGoals = 0;
    float clock = 0;
    std::string matchState;

    static Situation Of(const MatchFixture& match) {
        Situation now;
        now.ball = match.Ball().Position();
        now.ballVelocity = match.Ball().rb->velocity;
        for (const Team* side : {&match.Home(), &match.Away()}) {
            for (const auto& player : side->arrayPlayers) {
                // The rest are listed home side first, in the order of arrayPlayers. ExpectBack
                // pairs them by index, so a load that reordered a side would show up as wrong
                // positions.
                if (player->isInBanquillo) continue;
                const Animator* animator = player->Object().Get<Animator>();
                const AnimatorStateInfo pose =
                    animator ? animator->currentState() : AnimatorStateInfo{};
                // The state's name is copied into a string of its own, because the record is
                // compared after the match has moved on.
                now.men.push_back({player->Position(), std::string(player->GetState()), pose.hash,
                                   pose.normalizedTime});
            }
        }
        now.homeGoals = match.Score().score_local;
        now.awayGoals = match.Score().score_visiting;
        now.clock = match.Match().scorerTime->currentTimeMatch;
        now.matchState = std::string(match.State());
        return now;
    }

    void ExpectBack(const Situation& then) const {
        EXPECT_LT(Distance(ball, then.ball), kPlace);
        EXPECT_LT(Distance(ballVelocity, then.ballVelocity), kPlace);
        // Fatal, as the loop indexes both lists. It leaves just this function, so the score and
        // the clock then go uncompared.
        ASSERT_EQ(men.size(), then.men.size());
        for (size_t i = 0; i < men.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_LT(Distance(men[i].position, then.men[i].position), kPlace);
            EXPECT_EQ(men[i].state, then.men[i].state);
            EXPECT_EQ(men[i].pose, then.men[i].pose);
            EXPECT_NEAR(men[i].poseTime, then.men[i].poseTime, kPlace);
        }
        EXPECT_EQ(homeGoals, then.homeGoals);
        EXPECT_EQ(awayGoals, then.awayGoals);
        // Near exact, within four units in the last place, because no time passes between the load
        // and the record.
        EXPECT_FLOAT_EQ(clock, then.clock);
        EXPECT_EQ(matchState, then.matchState);
    }
};

void SetScore(int home, int away) {
    ScorerManager::Instance().score_local = home;
    ScorerManager::Instance().score_visiting = away;
}

// Plays on through the breaks, as the screens would let it, until the players leave.
void ExpectTheMatchToFinish(MatchFixture& match) {
    for (const char* screen : {"Half Screen", "Full Screen"}) {
        // The wait for a case's moment can last past the break. A match loaded in the second half
        // has no "Half Screen" ahead, so just "Full Screen" is awaited.
        if (match.Match().matchTime == MatchTime::SECOND_HALF &&
            std::string_view(screen) == "Half Screen") {
            continue;
        }
        ASSERT_TRUE(match.RunUntilState(screen, kLongestHalf)) << "stuck in " << match.State();
        // Stands in for the screen's button; without it the match would wait at the break.
        match.Send("Continue");
    }
    // Asks whether the state was entered, not whether the match is in it now.
    EXPECT_TRUE(match.HasEntered("Leave"));
}

// With no `atTheMoment` the snapshot is taken in open play and `into` is not used. With one but no
// `bringAbout`, the match runs until the restart comes by itself.
struct SnapshotCase {
    const char* folder;
    bool (*atTheMoment)();                        // none in open play
    void (*bringAbout)(MatchFixture&) = nullptr;  // or wait for it to come
    float into = 0;                               // seconds into the restart
};
// The predicates read static flags, so they need no captures and convert to plain function
// pointers. The last case puts the ball over the line, waits for the flag and runs 1.5 seconds
// more; the third saves as soon as the flag is up.
constexpr SnapshotCase kCases[] = {
    {"Snapshots/open", nullptr},
    {"Snapshots/restart",
     [] {
         return InGameState_Script::isInCornerStates || InGameState_Script::isInSaquePuertaStates;
     }},
    {"Snapshots/throw-in", [] { return InGameState_Script::isInSaqueBandaStates; },
     [](MatchFixture& match) { match.PutBallOverTouchLine(); }},
    {"Snapshots/mid-throw", [] { return InGameState_Script::isInSaqueBandaStates; },
     [](MatchFixture& match) { match.PutBallOverTouchLine(); }, kWhileTheThrowerAims},
};

// Takes the snapshot, lets the match go on and change, and loads it again.
Situation SaveRunOnAndLoad(MatchFixture& match, const SnapshotCase& snapshot) {
    match.KickOff();
    match.Run(kIntoPlay);
    // At an outfielder's feet: a keeper who holds the ball is set on the floor again when his
    // state is restored, and the ball he throws or kicks out is not to be rolled elsewhere.
    EXPECT_TRUE(match.sandbox.RunUntil(
        [&] {
            const Player_Script* owner = match.Ball().Owner();
            return owner && !owner->IsKeeper();
        },
        kLongestWaitForARestart));
    if (snapshot.bringAbout) snapshot.bringAbout(match);
    if (snapshot.atTheMoment) {
        // ASSERT needs a function that returns void, so a restart that never comes is reported
        // here and the case still runs on.
        EXPECT_TRUE(match.sandbox.RunUntil(snapshot.atTheMoment, kLongestWaitForARestart))
            << "the restart never came";
        match.Run(snapshot.into);
    }
    // Written before the record and the save, so both hold 2-1. The 0-3 set later differs in both
    // numbers, and a load that missed either side's goals would be caught.
    SetScore(2, 1);
    const Situation saved = Situation::Of(match);
    SnapshotManager::Instance().SaveSnapshot(snapshot.folder);

    match.Run(kOnwards);
    SetScore(0, 3);
    // Shows that there is something to bring back; otherwise a load that did nothing could pass.
    EXPECT_NE(Situation::Of(match).clock, saved.clock) << "the match has moved on";
    SnapshotManager::Instance().LoadSnapshot(snapshot.folder);
    return saved;
}

TEST(Snapshots, BringBackTheBallThePlayersWithTheirStatesAndPosesTheScoreAndTheClock) {
    for (const SnapshotCase& snapshot : kCases) {
        SCOPED_TRACE(snapshot.folder);
        MatchFixture match({.kind = TypeSubCompetition::LEAGUE});
        const Situation saved = SaveRunOnAndLoad(match, snapshot);
        Situation::Of(match).ExpectBack(saved);
        if (snapshot.atTheMoment) {
            EXPECT_NE(saved.matchState, "Playing");
            // The flags are static and not part of a Situation, so their return is checked
            // separately.
            EXPECT_TRUE(snapshot.atTheMoment()) << "the restart is under way again";
        }
        EXPECT_TRUE(match.sandbox.TakeErrors().empty());
    }
}

// A throw-in under way when the snapshot was taken is taken again once it is loaded.
TEST(Snapshots, TheMatchPlaysOnToItsEndFromALoadedSnapshot) {
    for (const SnapshotCase& snapshot : kCases) {
        SCOPED_TRACE(snapshot.folder);
        MatchFixture match({.kind = TypeSubCompetition::LEAGUE});
        SaveRunOnAndLoad(match, snapshot);
        ExpectTheMatchToFinish(match);
        // The home score was 0 just before the load, so the two goals come from the snapshot. More
        // may fall afterwards, hence at least 2.
        EXPECT_GE(match.Score().score_local, 2) << "the goals of the snapshot count";
        EXPECT_TRUE(match.sandbox.TakeErrors().empty());
    }
}

TEST(Snapshots, AMissingOrDamagedFileOrAStrangerEndsTheLoadWithAClearError) {
    MatchFixture match;
    match.KickOff();
    const std::string folder = "Snapshots/broken";
    SnapshotManager::Instance().SaveSnapshot(folder);

    // A file that is gone, one whose JSON breaks off, and one that can be read but holds a value
    // the load must refuse.
    const std::function<void()> breakages[] = {
        [&] { Storage::Delete(folder + "/Sphere"); },
        [&] { Storage::WriteBytes(folder + "/Teamlocal_.sav", "{\"Team\": [", Location::Local); },
        [&] { Storage::Save("whoLastTouched", std::string("99_True"), folder + "/InGameScript"); },
    };
    for (const auto& breakage : breakages) {
        // Saved afresh each time; otherwise the deleted file would still be missing in the later
        // rounds and they would throw for the wrong reason.
        SnapshotManager::Instance().SaveSnapshot(folder);
        breakage();
        EXPECT_THROW(SnapshotManager::Instance().LoadSnapshot(folder), StorageError);
        match.Run(1);
        // A load that throws must not leave the state machine switched off, so the match gets a
        // second to run first.
        EXPECT_TRUE(match.Match().fsm->IsEnabled()) << "the match goes on";
    }
    match.sandbox.TakeWarnings();
}

TEST(Snapshots, SaveAsksEveryObjectThatKeepsOneAndLoadFindsTheInactiveOnesToo) {
    MatchFixture match;
    match.KickOff();
    const std::vector<ILoadSaveSnapshot*> all = SnapshotManager::Implementers();
    const auto isComponentOf = [&](const Component& component) {
        // A cast across to the interface: it gives null for a component that does not implement
        // it.
        return std::ranges::find(all, dynamic_cast<const ILoadSaveSnapshot*>(&component)) !=
               all.end();
    };
    EXPECT_TRUE(isComponentOf(match.Match()));
    EXPECT_TRUE(isComponentOf(match.Ball()));
    EXPECT_TRUE(isComponentOf(match.Home(5)));
    EXPECT_TRUE(isComponentOf(match.Away()));

    match.Home(5).Object().SetActive(false);
    EXPECT_TRUE(isComponentOf(match.Home(5)));
    // Gathered again, because `all` dates from when the player was still active. This list shows
    // that inactive objects are found.
    const auto found = SnapshotManager::Implementers();
    EXPECT_NE(std::ranges::find(found, static_cast<ILoadSaveSnapshot*>(&match.Home(5))),
              found.end());
}

}  // namespace
}  // namespace game
