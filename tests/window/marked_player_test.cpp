// A person at the real window. By the keyboard he goes through the menus into a friendly, kicks
// off and charges a kick, and the player under his marker runs where the arrow keys point as he
// sees the pitch, in the first half and again after the change of ends. With one finger on the
// on-screen pad he does the same in the first half of a match opened on its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "window/window_test.h"
#include "window/x_screen.h"

namespace window {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 960;
constexpr int kHeight = 540;

constexpr Seconds kLook{0.2f};        // between two looks while waiting
constexpr Seconds kScreenChange{10};  // for a menu screen to follow a key
constexpr Seconds kArrowGap{0.15f};   // between two taps of the arrows
constexpr Seconds kLoad{90};          // of the match, by the loading screen's button
constexpr Seconds kFirstScreen{60};   // the window is black until the game draws, long when busy
constexpr Seconds kTitleAnswers{4};   // a press while the logo comes in may go unheard
constexpr Seconds kTitleSettles{40};  // ten of the logo's breaths
constexpr Seconds kIntro{60};         // before the marker shows
constexpr Seconds kKickOffReady{2};   // the taker walks to the ball
constexpr Seconds kRadarBack{3};      // after the wipe, the displays fade back in
constexpr Seconds kHalf{300};         // the first half, its break and the second kick-off
constexpr Seconds kPressEvery{2};     // a person's patience with a screen that waits
constexpr Seconds kGetGoing{0.5f};    // he turns and starts to run
constexpr Seconds kBetweenPictures{0.05f};
constexpr Seconds kStopAfterRun{0.4f};
constexpr Seconds kKeeperThrows{4};
constexpr float kStood = 10;         // pixels over a run
constexpr float kControlMoved = 60;  // pixels: his marker jumps to another man
constexpr int kLooksWhenStuck = 4;
constexpr Seconds kBetweenLooksWhenStuck{1.5f};

constexpr int kPlainDifference = 60;  // in the sum of the three channels
constexpr int kMenuChange = 100;      // pixels: a selection ring that moves is more
// Pixels: a third of the window, as when one screen takes another's place. The logo coming in and
// breathing on the title is less.
constexpr int kNewScreen = 40000;
constexpr int kStill = 10;  // pixels: the crowd's twinkle behind a menu
constexpr int kArrowStepsToProceed = 8;
constexpr float kLeastGrassInPlay = 0.35f;
constexpr Seconds kClockTicks{1};     // half a minute of the match clock, on a slow machine too
constexpr int kLeastClockChange = 4;  // pixels
constexpr Seconds kPlayResumes{90};   // after a restart, or a goal with its replay and kick-off
constexpr float kEdgeMargin = 20;     // pixels: at the edge the marker is the off-screen one
// Control moves to another player: his marker jumps.
constexpr float kLongestStep = 40;  // pixels between two pictures
constexpr int kLeastSteps = 5;      // pairs of pictures in which he and the grass were both found
// Over the run he goes this far on the pitch, as seen, and mostly the way of the key. A run away
// from the camera or toward it shows in fewer pixels than one across, so it is watched longer.
constexpr float kLeastRun = 25;  // pixels
constexpr float kLeastShareAlongKey = 0.7f;
// A run that goes this plainly the other way, with play going on throughout and the same man in
// control, is a fault of the game and no accident of play.
constexpr float kMostShareAgainstKey = -0.7f;
constexpr float kLeastRunAgainstKey = 40;  // pixels
// Runs in a half, far more than it has time for: the half's end stops them.
constexpr int kMostRuns = 200;

// The display's own panels that stand where they are at any window size. The players' panels and
// the lines beside them change places with the touch pad and are read where the picture shows
// them: the panels hold no lime and, drawn dark over the grass, are no grass to match; the line's
// letters are no ring, and it shows only for a few seconds after a kick-off.
constexpr Area kClock{0.458f, 0.10f, 0.542f, 0.15f};
constexpr Area kScoreboard{0.33f, 0.0f, 0.67f, 0.15f};
constexpr Area kRadar{0.428f, 0.80f, 0.572f, 0.976f};
const std::vector<Area> kOverlays{kScoreboard, kRadar};
// The home side's panel and the line over or under it that tells which goal it attacks stand on
// the left, as its name on the scoreboard, wherever the layout puts them: left of the radar.
constexpr Area kHomeSide{0.0f, 0.0f, kRadar.left, 1.0f};
// For a moment after a kick, the kick-off's pass among them, the controls are not taken.
constexpr Seconds kLongestCharging{1.5f};
// The kick's charge is a gold bar under his stamina: gold in runs along the rows this long, which
// the gold of a crest, a kit or a board's letters is not.
constexpr int kLeastBarRun = 24;       // pixels
constexpr int kLeastChargeShown = 30;  // gold pixels
// Gold, seen through the half-shown panel.
constexpr int kGoldLeastRed = 120;
constexpr int kGoldLeastGreen = 100;
constexpr int kGoldMostBlue = 90;
constexpr int kArrowReach = 150;       // pixels round his marker
constexpr int kLeastArrowShown = 150;  // gold pixels

// The on-screen pad at this window size, in shares of its width and height.
constexpr Point kTouchStick{0.123f, 0.778f};
constexpr Point kTouchPass{0.828f, 0.861f};
constexpr Point kTouchShoot{0.922f, 0.694f};
constexpr float kLean = 80;  // pixels from the stick's middle: its rim
constexpr Seconds kFingerSettles{0.05f};

struct Way {
    const char* key;
    Point screen;   // y down, as the picture's rows
    Seconds watch;  // the run that is measured
};

constexpr Seconds kWatchAcross{1};
constexpr Seconds kWatchAlongView{1.6f};
const Way kWays[] = {{"Right", {1, 0}, kWatchAcross},
                     {"Left", {-1, 0}, kWatchAcross},
                     {"Up", {0, -1}, kWatchAlongView},
                     {"Down", {0, 1}, kWatchAlongView}};

float Length(Point p) { return std::hypot(p.x, p.y); }
float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

// What became of one run.
struct Run {
    Point seen;            // against the grass, in pixels
    int steps = 0;         // pairs of pictures in which he and the grass were both found
    bool stopped = false;  // the clock stood
};

// What the runs under one key came to.
struct Evidence {
    Point seen;
    int steps = 0;

    void Add(const Run& run) {
        seen = seen + run.seen;
        steps += run.steps;
    }
    bool Shows(const Way& way) const {
        const float length = Length(seen);
        return steps >= kLeastSteps && length >= kLeastRun &&
               Dot(seen, way.screen) / length >= kLeastShareAlongKey;
    }
};

bool RanAgainst(const Run& run, const Way& way) {
    const float length = Length(run.seen);
    return length >= kLeastRunAgainstKey &&
           Dot(run.seen, way.screen) / length <= kMostShareAgainstKey;
}

enum class Play { kOn, kHalfOver, kStuck };

// How many pixels differ plainly between two pictures, every other row and column.
int ChangedPixels(const Picture& a, const Picture& b, Area area = {0, 0, 1, 1}) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
    int changed = 0;
    const int right = static_cast<int>(area.right * a.Width());
    const int bottom = static_cast<int>(area.bottom * a.Height());
    for (int y = static_cast<int>(area.top * a.Height()); y < bottom; y += 2) {
        for (int x = static_cast<int>(area.left * a.Width()); x < right; x += 2) {
            const Colour p = a.At(x, y), q = b.At(x, y);
            const int difference =
                std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue);
            changed += difference > kPlainDifference ? 1 : 0;
        }
    }
    return changed;
}

// How the person's hands reach the game.
class Hands {
public:
    virtual ~Hands() = default;
    // Holds the way until LetGo.
    virtual void Push(const Way& way) const = 0;
    virtual void LetGo(const Way& way) const = 0;
    // The pass control, which also leaves the intro, answers the breaks and takes a restart.
    virtual void Pass() const = 0;
    virtual void HoldShoot() const = 0;
    virtual void LetGoShoot() const = 0;
};

// The keyboard as a pad: the arrows are the stick, Z passes.
class Keys : public Hands {
public:
    explicit Keys(const GameWindow& window) : window(window) {}
    void Push(const Way& way) const override { window.KeyDown(way.key); }
    void LetGo(const Way& way) const override { window.KeyUp(way.key); }
    void Pass() const override { window.Tap("z"); }
    void HoldShoot() const override { window.KeyDown("x"); }
    void LetGoShoot() const override { window.KeyUp("x"); }

private:
    const GameWindow& window;
};

// One finger on the on-screen pad: the stick in the lower left corner, which comes to the thumb,
// and the pass and shoot buttons in the lower right.
class Finger : public Hands {
public:
    explicit Finger(const GameWindow& window) : window(window) {}

    void Push(const Way& way) const override {
        const Point stick = InPixels(kTouchStick);
        window.PressAt(stick);
        std::this_thread::sleep_for(kFingerSettles);
        window.MoveTo(stick + Point{way.screen.x * kLean / 2, way.screen.y * kLean / 2});
        std::this_thread::sleep_for(kFingerSettles);
        window.MoveTo(stick + Point{way.screen.x * kLean, way.screen.y * kLean});
    }
    void LetGo(const Way&) const override { window.Release(); }
    void Pass() const override { window.Touch(InPixels(kTouchPass)); }
    void HoldShoot() const override { window.PressAt(InPixels(kTouchShoot)); }
    void LetGoShoot() const override { window.Release(); }

private:
    static Point InPixels(Point share) { return {share.x * kWidth, share.y * kHeight}; }

    const GameWindow& window;
};

class Person {
public:
    Person(GameWindow& window, const Hands& hands) : window(window), hands(hands) {}

    // Title, main menu, side, both clubs, line-up, kits and the loading screen, by keys alone.
    void GoIntoAFriendly() {
        ASSERT_TRUE(WaitUntil(IsDrawn, kFirstScreen)) << "the title never showed";
        // The logo breathes: two looks see it still only near the ends of a breath, and on a
        // busy machine the looks are far apart, so it is given a good many breaths.
        ASSERT_TRUE(WaitUntilStill(kTitleSettles)) << "the title never settled";
        Keep("title");
        // Only the main menu in its place is a change: the logo on the title never stands still.
        const Picture title = last;
        ASSERT_TRUE(
            PressUntil([this] { window.Tap("Return"); },
                       [&](const Picture& p) { return ChangedPixels(p, title) > kNewScreen; },
                       kScreenChange, kTitleAnswers) &&
            WaitUntilStill())
            << "no main-menu screen after Enter";
        Keep("main-menu");
        for (const char* screen : {"side", "home-club", "away-club", "line-up"}) {
            ASSERT_TRUE(PressAndSee("Return")) << "no " << screen << " screen after Enter";
            Keep(screen);
        }
        // The line-up's way on is right of and below everything on it.
        for (int step = 0; step < kArrowStepsToProceed; ++step) {
            window.Tap("Right");
            std::this_thread::sleep_for(kArrowGap);
            window.Tap("Down");
            std::this_thread::sleep_for(kArrowGap);
        }
        ASSERT_TRUE(PressAndSee("Return")) << "the arrows never reached the line-up's way on";
        Keep("kits");
        ASSERT_TRUE(PressAndSee("Return")) << "no loading screen";
        Keep("loading");
        // Its button shows once the match has loaded; Enter before that does nothing.
        ASSERT_TRUE(PressUntil([this] { window.Tap("Return"); }, IsInStadium, kLoad))
            << "the match never opened";
        Keep("intro");
    }

    // The pass control leaves the intro and takes the kick-off once the taker is at the ball.
    void KickOff() {
        ASSERT_TRUE(PressUntil([this] { hands.Pass(); }, HasMarker, kIntro))
            << "the marker never showed";
        std::this_thread::sleep_for(kKickOffReady);
        Keep("kick-off");
        // Before the kick-off each side stands in its own half. The radar comes back only once
        // the wipe has left the picture, and fades in.
        WaitUntil([](const Picture& p) { return HomeEndOnRadar(p, kRadar) != 0; }, kRadarBack);
        firstHalfEnd = HomeEndOnRadar(last, kRadar);
        ASSERT_NE(firstHalfEnd, 0)
            << "at the kick-off the radar shows the home side in neither half";
        kickOffEnd = firstHalfEnd;
        hands.Pass();
    }

    int FirstHalfEnd() const { return firstHalfEnd; }

    // Whatever the match waits for on the way, the pass key gives it. The second half kicks off
    // with the home side at the other end.
    void PlayOnToTheSecondHalf() {
        const auto isSecondKickOff = [this](const Picture&) { return kickOffEnd == -firstHalfEnd; };
        ASSERT_TRUE(PressUntil([this] { hands.Pass(); }, isSecondKickOff, kHalf))
            << "the ends never changed";
        Keep("second-half");
    }

    // Holding each way on the stick, the arrow keys or the pad's, his marker goes that way
    // against the grass, as the camera shows it. Like a person he takes the way that brings him
    // back toward the middle of the picture, so that he stays in it, and he plays on through the
    // stops until every way has shown: a run may be cut short by a tackle, a stop or a change of
    // man, so each way's runs are summed over the half.
    // `end` is the home side's end in this half, as the radar showed it at the kick-off; the runs
    // stop when the next half kicks off.
    void RunsWhereHePoints(const char* half, int end) {
        std::vector<Evidence> evidence(std::size(kWays));
        const auto unproven = [&] {
            std::vector<size_t> ways;
            for (size_t i = 0; i < evidence.size(); ++i) {
                if (!evidence[i].Shows(kWays[i])) ways.push_back(i);
            }
            return ways;
        };
        for (int hold = 0; hold < kMostRuns && !unproven().empty(); ++hold) {
            const Play play = WaitForPlay(end);
            if (play == Play::kHalfOver) break;
            if (play == Play::kStuck) {
                for (int look = 0; look < kLooksWhenStuck; ++look) {
                    Keep(fmt::format("not-in-play-{}", look), Look());
                    std::this_thread::sleep_for(kBetweenLooksWhenStuck);
                }
                ADD_FAILURE() << "in the " << half << " half play never went on";
                break;
            }
            const Point marker = FindHomeMarker(last, kOverlays)->centre;
            const Point toMiddle = Point{last.Width() / 2.0f, last.Height() / 2.0f} - marker;
            const std::vector<size_t> ways = unproven();
            const size_t chosen = *std::ranges::max_element(
                ways, {}, [&](size_t i) { return Dot(kWays[i].screen, toMiddle); });
            const Way& way = kWays[chosen];
            const Run run = RunThatWay(way, half, hold);
            // The next half kicked off while he ran: the run belongs to neither.
            if (kickOffEnd == -end) break;
            fmt::print("{} half, {}: ({:.0f}, {:.0f}) in {} steps{}\n", half, way.key, run.seen.x,
                       run.seen.y, run.steps, run.stopped ? ", play stopped" : "");
            std::fflush(stdout);
            if (run.stopped) {
                // A restart waits for its taker, who may be the man he steers. Once play is on,
                // a pass with the ball elsewhere would send his man after it instead.
                if (!ClockRuns()) hands.Pass();
                continue;
            }
            EXPECT_FALSE(RanAgainst(run, way))
                << "in the " << half << " half he ran against " << way.key << ": (" << run.seen.x
                << ", " << run.seen.y << ") pixels against the grass";
            evidence[chosen].Add(run);
            if (Length(run.seen) < kStood && run.steps >= kLeastSteps) LetTheKeeperThrow(marker);
        }
        std::string missing;
        for (size_t i : unproven()) {
            const Evidence& e = evidence[i];
            missing += fmt::format(" {} ({:.0f}, {:.0f} in {} steps)", kWays[i].key, e.seen.x,
                                   e.seen.y, e.steps);
        }
        EXPECT_TRUE(missing.empty()) << "in the " << half << " half he never ran as the stick "
                                     << "pointed; against the grass, in pixels:" << missing;
    }

    // Holding the shoot control fills the gold bar in his panel with the kick's strength.
    void ChargesAKick(int end) {
        ASSERT_EQ(WaitForPlay(end), Play::kOn) << "play never went on";
        const int before = GoldInBars(Look(), kHomeSide);
        hands.HoldShoot();
        const bool charged = WaitUntil(
            [&](const Picture& p) {
                return GoldInBars(p, kHomeSide) >= before + kLeastChargeShown;
            },
            kLongestCharging);
        hands.LetGoShoot();
        Keep("charging");
        EXPECT_TRUE(charged) << "no charge showed in his panel";
    }

private:
    static bool IsGold(Colour c) {
        // Less green than red: the marker's lime is no gold.
        return c.red >= kGoldLeastRed && c.green >= kGoldLeastGreen && c.green <= c.red &&
               c.blue <= kGoldMostBlue;
    }
    // Gold pixels in a part of the picture, given in pixels.
    static int GoldPixels(const Picture& p, int left, int top, int right, int bottom) {
        int gold = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, p.Height()); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, p.Width()); ++x) {
                gold += IsGold(p.At(x, y)) ? 1 : 0;
            }
        }
        return gold;
    }
    // Gold pixels in `area` that stand in runs of at least kLeastBarRun along a row.
    static int GoldInBars(const Picture& p, Area area) {
        const int left = static_cast<int>(area.left * p.Width());
        const int right = static_cast<int>(area.right * p.Width());
        int gold = 0;
        for (int y = static_cast<int>(area.top * p.Height());
             y < static_cast<int>(area.bottom * p.Height()); ++y) {
            int run = 0;
            for (int x = left; x <= right; ++x) {
                if (x < right && IsGold(p.At(x, y))) {
                    ++run;
                    continue;
                }
                if (run >= kLeastBarRun) gold += run;
                run = 0;
            }
        }
        return gold;
    }

    // At a restart of his side's the gold arrow of the aim lies at the taker's feet, with the arc
    // of where it may turn. The first that shows in each half is kept, for a person to look at.
    void KeepTheAimingArrow(const Picture& p, const std::string& half) {
        if (aimsKept.contains(half)) return;
        const auto marker = FindHomeMarker(p, kOverlays);
        if (!marker) return;
        const int x = static_cast<int>(marker->centre.x), y = static_cast<int>(marker->centre.y);
        if (GoldPixels(p, x - kArrowReach, y - kArrowReach, x + kArrowReach, y + kArrowReach) <
            kLeastArrowShown) {
            return;
        }
        aimsKept.insert(half);
        Keep(half + "-aiming-arrow", p);
        fmt::print("{} half: the aiming arrow showed at a restart\n", half);
    }

    static bool IsDrawn(const Picture& p) {
        return ChangedPixels(p, Picture(p.Width(), p.Height())) > kNewScreen;
    }
    static bool IsInStadium(const Picture& p) { return p.GrassShare() > kLeastGrassInPlay; }
    static bool HasMarker(const Picture& p) {
        return IsInStadium(p) && FindHomeMarker(p, kOverlays).has_value();
    }

    static bool IsAtTheEdge(const Picture& p, Point c) {
        return c.x < kEdgeMargin || c.y < kEdgeMargin || c.x > p.Width() - kEdgeMargin ||
               c.y > p.Height() - kEdgeMargin;
    }

    // Until his marker shows in the stadium. Whatever the match waits for on the way, a goal's
    // replay or a restart, the pass control gives it.
    Play WaitForPlay(int end) {
        for (auto until = Clock::now() + kPlayResumes; Clock::now() < until;) {
            last = Look();
            if (!window.IsRunning()) return Play::kStuck;
            if (kickOffEnd == -end) return Play::kHalfOver;
            if (HasMarker(last)) return Play::kOn;
            hands.Pass();
            std::this_thread::sleep_for(kPressEvery);
        }
        return Play::kStuck;
    }

    bool ClockRuns() {
        const Picture now = Look();
        std::this_thread::sleep_for(kClockTicks);
        return ChangedPixels(now, Look(), kClock) >= kLeastClockChange;
    }

    // A keeper with the ball in his hands stands until he throws it; then control goes to the
    // man it was thrown to.
    void LetTheKeeperThrow(Point stood) {
        hands.Pass();
        WaitUntil(
            [&](const Picture& p) {
                const auto now = FindHomeMarker(p, kOverlays);
                return now && Length(now->centre - stood) > kControlMoved;
            },
            kKeeperThrows);
    }

    // His run against the grass, summed over pairs of pictures a few frames apart, leaving out
    // the pairs in which he or the grass can't be told. It counts for nothing when the clock
    // stood on the way: then play had stopped.
    Run RunThatWay(const Way& way, const std::string& half, int hold) {
        const std::string name = fmt::format("{}-{}-{}", half, way.key, hold);
        hands.Push(way);
        std::this_thread::sleep_for(kGetGoing);
        std::vector<Picture> seen;
        for (auto end = Clock::now() + way.watch; Clock::now() < end;) {
            seen.push_back(Look());
            std::this_thread::sleep_for(kBetweenPictures);
        }
        hands.LetGo(way);
        std::this_thread::sleep_for(kStopAfterRun);
        Keep(name + "-from", seen.front());
        Keep(name + "-to", seen.back());

        Run run{.stopped = ChangedPixels(seen.front(), seen.back(), kClock) < kLeastClockChange};
        if (run.stopped) KeepTheAimingArrow(seen.back(), half);
        for (size_t i = 1; i < seen.size(); ++i) {
            const auto before = FindHomeMarker(seen[i - 1], kOverlays);
            const auto after = FindHomeMarker(seen[i], kOverlays);
            if (!before || !after) continue;  // a man in front of his ring
            // Off the screen he is shown by an arrow at its edge, which follows him only across.
            if (IsAtTheEdge(seen[i - 1], before->centre) || IsAtTheEdge(seen[i], after->centre)) {
                continue;
            }
            const auto grass = GrassShift(seen[i - 1], seen[i], before->centre, kOverlays);
            if (!grass) continue;
            const Point step = after->centre - before->centre - *grass;
            // Control went to another man: his marker jumped. The key held sends him as well,
            // so the steps before and after still measure the same thing.
            if (Length(step) > kLongestStep) continue;
            run.seen = run.seen + step;
            ++run.steps;
        }
        // Of a run against the key every picture is kept, for a person to see what happened.
        if (!run.stopped && RanAgainst(run, way)) {
            for (size_t i = 0; i < seen.size(); ++i) {
                Keep(fmt::format("{}-{:02}", name, i), seen[i]);
            }
        }
        return run;
    }

    bool WaitUntil(const std::function<bool(const Picture&)>& done, Seconds longest) {
        for (auto end = Clock::now() + longest; Clock::now() < end;) {
            last = Look();
            if (done(last)) return true;
            if (!window.IsRunning()) return false;
            std::this_thread::sleep_for(kLook);
        }
        return false;
    }

    // A press now and then until the screen shows what is wanted; none when it already does.
    bool PressUntil(const std::function<void()>& press,
                    const std::function<bool(const Picture&)>& done, Seconds longest,
                    Seconds every = kPressEvery) {
        for (auto end = Clock::now() + longest; Clock::now() < end;) {
            if (WaitUntil(done, every)) return true;
            press();
        }
        return false;
    }

    // Two looks in a row see the same.
    bool WaitUntilStill(Seconds longest = kScreenChange) {
        Picture previous = Look();
        return WaitUntil(
            [&](const Picture& p) {
                const bool still = ChangedPixels(p, previous) <= kStill;
                previous = p;
                return still;
            },
            longest);
    }

    // A key that changes the settled screen, and the screen once it has settled again.
    bool PressAndSee(const std::string& key) {
        if (!WaitUntilStill()) return false;
        const Picture before = last;
        window.Tap(key);
        return WaitUntil([&](const Picture& p) { return ChangedPixels(p, before) > kMenuChange; },
                         kScreenChange) &&
               WaitUntilStill();
    }

    // Every picture he takes. At a kick-off, and only then, it also tells which end the home side
    // keeps, and so whether the ends have changed: in open play the radar can't say.
    Picture Look() {
        Picture picture = window.Capture();
        const int end = IsInStadium(picture) ? HomeEndAtKickOff(picture, kRadar, kHomeSide) : 0;
        if (end != 0 && end != kickOffEnd) {
            kickOffEnd = end;
            Keep(end < 0 ? "kick-off-home-keeps-left" : "kick-off-home-keeps-right", picture);
            fmt::print("a kick-off with the home side keeping the goal on the {}\n",
                       end < 0 ? "left" : "right");
            std::fflush(stdout);
        }
        return picture;
    }

    void Keep(const std::string& name) { Keep(name, last); }
    void Keep(const std::string& name, const Picture& picture) {
        if (picturesFolder.empty() || picture.IsEmpty()) return;
        picture.SavePortablePixmap(fmt::format("{}/{:02}-{}.ppm", picturesFolder, ++kept, name));
    }

    GameWindow& window;
    const Hands& hands;
    Picture last;
    int firstHalfEnd = 0;
    int kickOffEnd = 0;  // the home side's end as the latest kick-off seen showed it
    int kept = 0;
    std::set<std::string> aimsKept;
};

// A save folder of its own, so that the game starts as on a first day and leaves nothing behind.
struct SaveFolder {
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "football-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
        path = pattern;
    }
    ~SaveFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST(RealWindow, TheMarkedPlayerRunsWhereTheArrowsPointInBothHalves) {
    const SaveFolder saves;
    const VirtualScreen screen(kWidth, kHeight);
    GameWindow window(screen, gameProgram,
                      {"--scene", "MainMenu", "--save-dir", saves.path.string(), "--size",
                       fmt::format("{}x{}", kWidth, kHeight), "--seed", "1"});
    const Keys keys(window);
    Person person(window, keys);
    ASSERT_NO_FATAL_FAILURE(person.GoIntoAFriendly());
    ASSERT_NO_FATAL_FAILURE(person.KickOff());
    ASSERT_NO_FATAL_FAILURE(person.ChargesAKick(person.FirstHalfEnd()));
    ASSERT_NO_FATAL_FAILURE(person.RunsWhereHePoints("first", person.FirstHalfEnd()));
    ASSERT_NO_FATAL_FAILURE(person.PlayOnToTheSecondHalf());
    ASSERT_NO_FATAL_FAILURE(person.RunsWhereHePoints("second", -person.FirstHalfEnd()));
    EXPECT_TRUE(window.IsRunning()) << "the game ended by itself";
}

// The match opened on its own, played by one finger on the on-screen pad, which SDL makes of the
// mouse: it leaves the intro, kicks off and charges a kick with the pad's buttons, and the stick
// sends the marked player where it leans.
TEST(RealWindow, TheTouchStickSendsHimWhereItLeans) {
    const SaveFolder saves;
    const VirtualScreen screen(kWidth, kHeight);
    GameWindow window(screen, gameProgram,
                      {"--scene", "Match", "--save-dir", saves.path.string(), "--size",
                       fmt::format("{}x{}", kWidth, kHeight), "--seed", "1"},
                      {"SDL_MOUSE_TOUCH_EVENTS=1"});
    const Finger finger(window);
    Person person(window, finger);
    ASSERT_NO_FATAL_FAILURE(person.KickOff());
    ASSERT_NO_FATAL_FAILURE(person.ChargesAKick(person.FirstHalfEnd()));
    ASSERT_NO_FATAL_FAILURE(person.RunsWhereHePoints("first", person.FirstHalfEnd()));
    EXPECT_TRUE(window.IsRunning()) << "the game ended by itself";
}

}  // namespace
}  // namespace window
