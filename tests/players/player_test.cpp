#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "driver/virtual_hands.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "input/player_actions.h"
#include "match/in_game_state.h"
#include "players/animators.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/camera_manager.h"
#include "soak/soak_match.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kLongestKickOff = 120;

// A real match between two computer sides, stopped in open play and cleared of everybody who is not
// in the situation under test: those players stand still far away, and hear nothing.
class OpenPlay {
public:
    explicit OpenPlay(uint64_t seed = 1) : match({.seed = seed}) {
        const bool isPlaying = RunUntil(
            [this] {
                inGame = FindComponent<InGameState_Script>();
                return inGame && inGame->IsState("Playing") && inGame->sphere;
            },
            kLongestKickOff);
        if (!isPlaying) throw std::runtime_error("the match never got going");
        home = inGame->local;
        away = inGame->visit;
    }

    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (float elapsed = 0; elapsed < seconds; elapsed += Time::kFrame) {
            if (condition()) return true;
            if (!match.Step()) return false;
        }
        return condition();
    }

    // The ball at the feet of `player`, who stands at `where` facing `facing`.
    void GiveBall(Player_Script& player, Vec3 where, Vec3 facing) {
        Place(player, where, facing);
        inGame->sphere->SetPosition(where + Normalized(facing) * 0.4f);
        EventManagerInGame::InvokeChangeOwner(&player, 0);
    }

    void Place(Player_Script& player, Vec3 where, Vec3 facing) {
        player.SetPosition(where);
        player.SetRotation(LookRotation(facing));
        player.timeToBeSelectable = 0;
    }

    // Everybody else is sent to a corner and switched off.
    void ClearPitchBut(std::initializer_list<Player_Script*> cast) {
        float along = 0;
        for (Team* side : {home, away}) {
            for (Player_Script* player : side->arrayPlayers) {
                if (std::find(cast.begin(), cast.end(), player) != cast.end()) continue;
                player->SetPosition({-38, 0, 58 - along});
                along += 1.5f;
                if (player->fsm) player->fsm->SetEnabled(false);
            }
        }
    }

    // Points the side's stick at a direction on the pitch, through the camera that turns it.
    static void AimStick(Team& side, Vec3 direction) {
        Vec3 stick = Normalized(direction);
        const CameraManager* cameras = CameraManager::Existing();
        if (cameras && cameras->currentCamera) {
            const Vec3 angles = EulerAngles(cameras->currentCamera->Object().Rotation());
            stick = Inverse(Euler(0, angles.y, angles.z)) * stick;
        }
        side.playerActions = nullptr;  // nobody's hands on it but the test's
        side.fHorizontal = stick.x;
        side.fVertical = stick.z;
    }

    // Toward the goal that the side attacks.
    static Vec3 Attack(const Team& side) {
        return side.goalTarget->Position().z > 0 ? kForward : -kForward;
    }

    soak::SoakMatch match;
    InGameState_Script* inGame = nullptr;
    Team* home = nullptr;
    Team* away = nullptr;
};

// A shot as the event hub announces it.
struct ShotSeen {
    Player_Script* shooter = nullptr;
    Vec3 velocity;
};

class ShotWatch {
public:
    ShotWatch() {
        EventManagerInGame::OnShoot.Subscribe(&life, [this](Player_Script* shooter, Vec3 velocity) {
            if (!seen) seen = ShotSeen{shooter, velocity};
        });
    }
    std::optional<ShotSeen> seen;

private:
    Tracked life;
};

TEST(HumanControl, APassRequestFindsTheTeamMateAhead) {
    OpenPlay play;
    Team& side = *play.home;
    side.isHuman = true;
    Player_Script& passer = *side.arrayPlayers.at(6);
    Player_Script& receiver = *side.arrayPlayers.at(9);
    const Vec3 ahead = OpenPlay::Attack(side);
    play.ClearPitchBut({&passer, &receiver});
    play.Place(receiver, Vec3{8, 0, 0} + 14.0f * ahead, -ahead);
    play.GiveBall(passer, {8, 0, 0}, ahead);
    OpenPlay::AimStick(side, ahead);
    ASSERT_TRUE(play.RunUntil([&] { return passer.IsState("Controlling"); }, 1));

    side.SetFinalTimePassButtonPressed(0.3f);
    side.SetRequiredPass(true);
    EXPECT_TRUE(play.RunUntil([&] { return play.inGame->sphere->Owner() == &receiver; }, 4))
        << "the ball is at " << play.inGame->sphere->Position().z << " along the pitch";
    EXPECT_FALSE(side.RequiredPass());
}

TEST(HumanControl, AShotRequestShootsAtTheGoal) {
    OpenPlay play;
    Team& side = *play.home;
    side.isHuman = true;
    Player_Script& shooter = *side.arrayPlayers.at(9);
    const Vec3 goal = side.goalTarget->Position();
    const Vec3 spot = goal - 22.0f * OpenPlay::Attack(side);
    play.ClearPitchBut({&shooter, static_cast<Player_Script*>(side.rivalTeam->myGoalKeeper.Get())});
    play.GiveBall(shooter, spot, goal - spot);
    OpenPlay::AimStick(side, goal - spot);
    ASSERT_TRUE(play.RunUntil([&] { return shooter.IsState("Controlling"); }, 1));

    ShotWatch watch;
    side.SetFinalTimeShootButtonPressed(0.25f);
    side.SetRequiredShoot(true);
    ASSERT_TRUE(play.RunUntil([&] { return watch.seen.has_value(); }, 3));
    EXPECT_EQ(watch.seen->shooter, &shooter);
    EXPECT_LT(Angle(Flat(watch.seen->velocity), Flat(goal - spot)), 10.0f);
    EXPECT_GT(watch.seen->velocity.y, 0) << "a shot held a quarter second rises";
}

TEST(ComputerDecisions, TheManOnTheBallNearGoalShoots) {
    OpenPlay play;
    Team& side = *play.away;
    Player_Script& attacker = *side.arrayPlayers.at(9);
    const Vec3 goal = side.goalTarget->Position();
    const Vec3 spot = goal - 16.0f * OpenPlay::Attack(side) + Vec3{3, 0, 0};
    play.ClearPitchBut(
        {&attacker, static_cast<Player_Script*>(side.rivalTeam->myGoalKeeper.Get())});
    attacker.randomDistanceToShoot = 25;
    play.GiveBall(attacker, spot, goal - spot);

    ShotWatch watch;
    ASSERT_TRUE(play.RunUntil([&] { return watch.seen.has_value(); }, 3));
    EXPECT_EQ(watch.seen->shooter, &attacker);
    // He aims between the posts, beside the keeper.
    EXPECT_LT(Angle(Flat(watch.seen->velocity), Flat(goal - spot)), 15.0f);
}

TEST(BallControl, ATouchGoesFasterTheFasterHeRunsAndSlowerBehindHim) {
    OpenPlay play;
    Player_Script& player = *play.home->arrayPlayers.at(8);
    play.ClearPitchBut({&player});
    play.home->isHuman = true;  // so that the touch follows his stick
    const struct {
        float running;
        Vec3 stick;
        float touch;
    } cases[] = {
        {0, kForward, 1.5f},    // standing, the touch is a nudge
        {7, kForward, 10.5f},   // at full tilt, one and a half times his pace
        {7, -kForward, 5.25f},  // behind him, at half that
        {7, kZero, 10.5f},      // no stick: straight ahead
    };
    for (const auto& [running, stick, touch] : cases) {
        play.GiveBall(player, {0, 0, 0}, kForward);
        player.stamina = 1;
        player.locomotion->currentVelocity = kForward * running;
        player.directionInputPlayer = stick;
        player.ControlBall();
        EXPECT_NEAR(Length(play.inGame->sphere->rb->velocity), touch, 0.01f)
            << "running at " << running << ", stick " << stick.z;
    }
}

TEST(Tackles, TheAngleOfAContactIsRecordedEvenWhenNobodyFalls) {
    OpenPlay play;
    Player_Script& victim = *play.home->arrayPlayers.at(4);
    Player_Script& tackler = *play.home->arrayPlayers.at(5);  // a team-mate: nobody is fouled
    play.ClearPitchBut({&victim, &tackler});
    const struct {
        float degreesApart;
        Player_Script::FaultAngle angle;
    } cases[] = {
        {10, Player_Script::FaultAngle::BACK},
        {90, Player_Script::FaultAngle::SIDE},
        {170, Player_Script::FaultAngle::FRONT},
    };
    for (const auto& [degreesApart, angle] : cases) {
        victim.isInvolvedInPossibleFault = tackler.isInvolvedInPossibleFault = false;
        play.Place(victim, {0, 0, 0}, kForward);
        play.Place(tackler, {0, 0, -0.6f}, AngleAxis(degreesApart, kUp) * kForward);
        tackler.CheckForFault(&victim, &tackler, false);
        EXPECT_EQ(tackler.angleTackle, angle) << degreesApart << " degrees apart";
        EXPECT_TRUE(victim.isInvolvedInPossibleFault && tackler.isInvolvedInPossibleFault);
        EXPECT_FALSE(victim.IsState("Fall"));
    }
}

TEST(SimulatedInput, AComputerPressHoldsHalfItsBarAndItsChargeDoesNotDrain) {
    OpenPlay play;
    Team& side = *play.away;
    Player_Script& passer = *side.arrayPlayers.at(7);
    play.ClearPitchBut({&passer});
    play.GiveBall(passer, {0, 0, 0}, kForward);
    passer.CPUisGoingToPass = true;
    passer.StartRoutine(passer.SimulatePassInput(0.25f, "Pass"));
    play.match.Step();
    EXPECT_GT(side.timePassButtonPressed, 0) << "another player's frame must not eat the charge";
    ASSERT_TRUE(play.RunUntil([&] { return side.timePassButtonPressed == 0; }, 1));
    EXPECT_NEAR(side.finalTimePassButtonPressed(), 0.125f, Time::kFrame);
    EXPECT_TRUE(passer.CPUisGoingToPass) << "the press is kept up for a moment after its release";
    EXPECT_TRUE(play.RunUntil([&] { return !passer.CPUisGoingToPass; }, 1));
}

// The press is let go whatever happened to the ball meanwhile; the kick then sorts it out: a ball
// that ran a step ahead is still struck, one that a rival took calls the kick off.
TEST(SimulatedInput, APressOutlastsALooseBallButNotARivalsOne) {
    for (const bool rivalTakesIt : {false, true}) {
        OpenPlay play;
        Player_Script& shooter = *play.away->arrayPlayers.at(9);
        Player_Script& rival = *play.home->arrayPlayers.at(4);
        play.ClearPitchBut({&shooter, &rival});
        play.Place(rival, {10, 0, 10}, kForward);
        play.GiveBall(shooter, {0, 0, 0}, kForward);
        play.match.Step();
        ShotWatch watch;
        shooter.CPUisGoingToShoot = true;
        shooter.StartRoutine(shooter.SimulateShootInput(1, "Shoot", kForward));
        Sphere& ball = *play.inGame->sphere;
        if (rivalTakesIt) {
            ball.SetPosition(rival.Position() + kForward * 0.4f);
            EventManagerInGame::InvokeChangeOwner(&rival, 0);
        } else {
            // A touch has sent it on, and for a moment nobody may have it.
            ball.SetPosition(shooter.Position() + shooter.Forward() * 0.9f);
            ball.rb->velocity = kZero;
            EventManagerInGame::InvokeChangeOwner(nullptr, 0);
            ball.timeDisabledOwner = -1;
        }
        play.RunUntil([&] { return watch.seen.has_value(); }, 2);
        EXPECT_EQ(watch.seen.has_value(), !rivalTakesIt)
            << (rivalTakesIt ? "a rival's ball" : "a loose ball");
        EXPECT_TRUE(play.RunUntil([&] { return !shooter.CPUisGoingToShoot; }, 1));
        EXPECT_FALSE(shooter.IsState("Preparing_Shoot"));
    }
}

TEST(HumanControl, HoldingPassChargesItAndLettingGoAsksForThePass) {
    const struct {
        float held;
        float finalTime;
    } cases[] = {{0, 0.1f}, {0.3f, 0.3f}, {2, 0.5f}};  // a tap still counts; the bar stops at 0.5
    for (const auto& [held, finalTime] : cases) {
        OpenPlay play;
        Team& side = *play.home;
        side.isHuman = true;
        side.playerActions = Tarnwick::PlayerActions::CreateWithKeyboardBindings();
        Player_Script& passer = *side.arrayPlayers.at(6);
        play.ClearPitchBut({&passer, side.arrayPlayers.at(9).Get()});
        play.GiveBall(passer, {8, 0, 0}, OpenPlay::Attack(side));
        ASSERT_TRUE(play.RunUntil([&] { return passer.IsState("Controlling"); }, 1));
        passer.timeToAllowInputAgain = 0;

        driver::SetKey(Key::Z, true);
        play.RunUntil([] { return false; }, std::max(held, Time::kFrame));
        driver::SetKey(Key::Z, false);
        EXPECT_TRUE(play.RunUntil([&] { return passer.IsState("Preparing_Pass"); }, 0.25f))
            << "held for " << held;
        EXPECT_NEAR(side.finalTimePassButtonPressed(), finalTime, 2 * Time::kFrame)
            << "held for " << held;
        EXPECT_GT(passer.timeToAllowInputAgain, 0.5f) << "a request locks the buttons for a while";
    }
}

TEST(HumanControl, ARequestNobodyTakesLapsesAfterItsWindow) {
    OpenPlay play;
    Team& side = *play.home;
    play.ClearPitchBut({});
    side.SetRequiredShoot(true);
    play.RunUntil([] { return false; }, 0.45f);
    EXPECT_TRUE(side.RequiredShoot());
    play.RunUntil([] { return false; }, 0.1f);
    EXPECT_FALSE(side.RequiredShoot());
}

TEST(PlayerServices, APauseFreezesHimAndResumingGivesBackWhatHeHad) {
    OpenPlay play;
    Player_Script& player = *play.home->arrayPlayers.at(7);
    play.GiveBall(player, {0, 0, 0}, kForward);
    play.match.Step();
    player.timeToAllowInputAgain = 0.5f;
    const Vec3 velocity = player.locomotion->currentVelocity;
    const float animatorSpeed = player.animator->speed;

    // The pause screen may come up twice without a resume in between.
    for (int pauses = 0; pauses < 2; ++pauses) {
        player.OnPause();
        player.isPaused = true;
    }
    play.RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(player.animator->speed, 0);
    player.OnResume();
    player.isPaused = false;
    EXPECT_FLOAT_EQ(player.timeToAllowInputAgain, 0.5f);
    EXPECT_EQ(player.locomotion->currentVelocity, velocity);
    EXPECT_EQ(player.animator->speed, animatorSpeed);
}

TEST(PlayerServices, ASnapshotBringsHimBackAsHeWas) {
    OpenPlay play;
    Player_Script& player = *play.away->arrayPlayers.at(3);
    play.ClearPitchBut({&player});
    player.fsm->SetEnabled(true);
    play.Place(player, {12, 0, -20}, kRight);
    player.stamina = 0.6f;
    player.yellowCards = 1;
    play.match.Step();
    const Vec3 position = player.Position();
    const Vec3 facing = player.Forward();
    const float stamina = player.stamina;
    const std::string state(player.GetState());
    player.SaveSnapshot("Snapshots/outfield");

    play.Place(player, {-5, 0, 30}, -kRight);
    player.stamina = 1;
    player.yellowCards = 0;
    player.SendEvent("Rest");
    player.LoadSnapshot("Snapshots/outfield");
    EXPECT_LT(Distance(player.Position(), position), 0.01f);
    EXPECT_LT(Angle(player.Forward(), facing), 0.1f);
    EXPECT_FLOAT_EQ(player.stamina, stamina);
    EXPECT_EQ(player.yellowCards, 1);
    EXPECT_EQ(player.GetState(), state);
}

// A computer player up in the air near the goal heads the ball at it: the unit vector from him to
// the goal, whose drop leaves less of it across, with half of the header's force upward.
TEST(Headers, AComputerHeaderInTheAirGoesDownAtTheGoal) {
    OpenPlay play;
    Player_Script& header = *play.home->arrayPlayers[9];
    play.ClearPitchBut({&header});
    const Vec3 goal = header.MyTeam->goalTarget->Position();
    play.Place(header, goal - 4.0f * OpenPlay::Attack(*play.home), OpenPlay::Attack(*play.home));
    play.match.Step();

    constexpr float kLift = 1.2f;
    header.typeCabezazo = "jumping";
    header.isOnFloor = false;
    header.bHittedBallWithHead = false;
    header.fsm->ForceState("Cabezazo");
    header.yposJumpHeading = kLift;
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    Sphere& ball = *play.inGame->sphere;
    ball.SetPosition(header.HeadTopEndBone->Position() + Vec3(0, kLift, 0));
    ball.rb->velocity = kZero;
    play.match.Step();

    const Vec3 at = WithY(header.Position(), header.floorYpos + kLift);
    const Vec3 toGoal = Normalized(goal - at);
    const Vec3 expected = 15.0f * Vec3(toGoal.x, 0.5f, toGoal.z);
    EXPECT_TRUE(header.bHittedBallWithHead);
    EXPECT_NEAR(ball.rb->velocity.x, expected.x, 0.05f);
    EXPECT_NEAR(ball.rb->velocity.y, expected.y, 0.05f);
    EXPECT_NEAR(ball.rb->velocity.z, expected.z, 0.05f);

    // Once he has landed, the header is over.
    header.EndJump();
    play.match.Step();
    play.match.Step();
    EXPECT_FALSE(header.IsState("Cabezazo")) << header.GetState();
}

// A person's header request meets a ball at his head standing, and jumps for any other. Either
// starts from the ground, whatever lift a jump cut short by a fall had left behind.
TEST(Headers, ABallAtTheHeadIsMetStandingAndAHigherOneJumpedFor) {
    for (const float above : {0.0f, -0.7f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << above << " m above his head");
        OpenPlay play;
        Player_Script& header = *play.home->arrayPlayers[9];
        play.ClearPitchBut({&header});
        play.Place(header, {0, 0, 10}, OpenPlay::Attack(*play.home));
        play.home->isHuman = true;
        play.match.Step();
        EventManagerInGame::InvokeChangeOwner(nullptr, 0);
        play.inGame->sphere->SetPosition(header.HeadTopEndBone->Position() + Vec3(0, above, 0));
        play.home->playerActions = nullptr;  // nobody's hands on the buttons but the test's
        play.home->ChangeInputPlayer(&header);
        header.fsm->ForceState("Controlling");
        header.yposJumpHeading = 0.6f;
        play.home->SetRequiredJump(true);
        play.match.Step();
        play.match.Step();
        EXPECT_EQ(header.typeCabezazo, above > 0 ? "jumping" : kStandingHeaderState);
        EXPECT_TRUE(header.animator->IsInState(std::string_view(header.typeCabezazo)))
            << header.GetState();
        EXPECT_EQ(header.bHittedBallWithHead, above <= 0) << "met as it is, from the ground";
    }
}

// Plays the match on until it waits for the home side's taker to kick off; null if it never does.
InGameState_Script* WaitForTheKickOff(soak::SoakMatch& match) {
    for (float elapsed = 0; elapsed < kLongestKickOff; elapsed += Time::kFrame) {
        auto* inGame = FindComponent<InGameState_Script>();
        if (inGame && inGame->IsState("Wait Kick Off") && inGame->passerLocal) return inGame;
        match.Step();
    }
    return nullptr;
}

// A computer taker plays the kick-off a second after the match starts to wait for it, and stands
// with the ball until then.
TEST(KickOff, AComputerTakerKicksOffAfterASecond) {
    soak::SoakMatch match({.seed = 3});
    InGameState_Script* inGame = WaitForTheKickOff(match);
    ASSERT_TRUE(inGame);
    Player_Script& taker = *inGame->passerLocal;
    float waited = 0;
    while (!taker.IsState("Preparing_Pass") && waited < 3) {
        ASSERT_TRUE(taker.IsState("Kick_Offer")) << taker.GetState();
        taker.animator->SetFloat("MoveZ", 1);
        match.Step();
        waited += Time::kFrame;
        if (taker.IsState("Kick_Offer")) {
            EXPECT_EQ(taker.animator->GetFloat("MoveZ"), 0) << "he walks off with the ball";
            EXPECT_EQ(inGame->sphere->Owner(), &taker);
        }
    }
    EXPECT_NEAR(waited, 1, 2 * Time::kFrame);
    EXPECT_TRUE(taker.bKickOffer);
    EXPECT_GT(taker.timeToBeSelectable, 1.9f);
    EXPECT_FALSE(inGame->IsState("Wait Kick Off")) << inGame->GetState();
}

TEST(HumanControl, TheKickOffRequestIsSpentOnTheKickOff) {
    soak::SoakMatch match({.seed = 3});
    InGameState_Script* inGame = WaitForTheKickOff(match);
    ASSERT_TRUE(inGame);
    Team& side = *inGame->local;
    side.isHuman = true;
    side.playerActions = nullptr;
    Player_Script& taker = *inGame->passerLocal;
    Player_Script& partner = *inGame->passedLocal;

    // The button is let go again and again until the taker plays the ball.
    for (float elapsed = 0; elapsed < 5 && !taker.IsState("Preparing_Pass");
         elapsed += Time::kFrame) {
        side.SetFinalTimePassButtonPressed(0.2f);
        side.SetRequiredPass(true);
        match.Step();
    }
    ASSERT_TRUE(taker.IsState("Preparing_Pass"));
    EXPECT_FALSE(side.RequiredPass());
    for (float elapsed = 0; elapsed < 1.5f; elapsed += Time::kFrame) {
        match.Step();
        ASSERT_FALSE(partner.IsState("Preparing_Pass") || partner.IsState("Passing"))
            << "the partner passed on the taker's request";
    }
}

}  // namespace
}  // namespace game
