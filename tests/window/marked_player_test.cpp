// A person at the real window: he goes through the menus into a friendly by the keyboard, kicks
// off, and the player under his marker runs where the arrow keys point as he sees the pitch, in
// the first half and again after the change of ends.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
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
constexpr Seconds kIntro{60};         // before the marker shows
constexpr Seconds kKickOffReady{2};   // the taker walks to the ball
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
constexpr int kStill = 10;            // pixels: the crowd's twinkle behind a menu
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
// He may be a keeper with the ball in his hands, or play may stop while he runs.
constexpr int kMostRuns = 24;

// The display's own panels, where they stand at any window size.
constexpr Area kClock{0.458f, 0.10f, 0.542f, 0.15f};
constexpr Area kScoreboard{0.33f, 0.0f, 0.67f, 0.15f};
constexpr Area kTeamNames{0.40f, 0.01f, 0.60f, 0.08f};  // the scoreboard narrows after a while
constexpr Area kHomeWidget{0.03f, 0.16f, 0.31f, 0.29f};
constexpr Area kAwayWidget{0.69f, 0.16f, 0.97f, 0.29f};
constexpr Area kRadar{0.428f, 0.80f, 0.572f, 0.976f};
// Before each kick-off and for a while after it, the side is told which goal it attacks.
constexpr Area kHomeAttackLine{0.02f, 0.29f, 0.40f, 0.38f};
constexpr Area kAwayAttackLine{0.60f, 0.29f, 0.98f, 0.38f};
const std::vector<Area> kOverlays{kScoreboard, kHomeWidget,     kAwayWidget,
                                  kRadar,      kHomeAttackLine, kAwayAttackLine};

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

// What became of one run.
struct Run {
    Point seen;           // against the grass, in pixels
    bool spoiled = true;  // play stopped, or he was hidden, on the way
};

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

float Length(Point p) { return std::hypot(p.x, p.y); }
float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

class Person {
public:
    Person(GameWindow& window) : window(window) {}

    // Title, main menu, side, both clubs, line-up, kits and the loading screen, by keys alone.
    void GoIntoAFriendly() {
        ASSERT_TRUE(WaitUntilStill()) << "the title never settled";
        Keep("title");
        for (const char* screen : {"main-menu", "side", "home-club", "away-club", "line-up"}) {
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
        ASSERT_TRUE(PressUntil("Return", IsInStadium, kLoad)) << "the match never opened";
        Keep("intro");
    }

    // The pass key leaves the intro and takes the kick-off once the taker is at the ball.
    void KickOff() {
        ASSERT_TRUE(PressUntil("z", HasMarker, kIntro)) << "the marker never showed";
        std::this_thread::sleep_for(kKickOffReady);
        Keep("kick-off");
        firstHalfEnd = HomeEndOnRadar(last, kRadar);
        ASSERT_NE(firstHalfEnd, 0) << "the radar shows no keeper in his goal";
        window.Tap("z");
    }

    int FirstHalfEnd() const { return firstHalfEnd; }

    // Whatever the match waits for on the way, the pass key gives it. In the second half the
    // keepers, outermost on the radar, stand at the other ends.
    void PlayOnToTheSecondHalf() {
        const auto isSecondKickOff = [this](const Picture& p) {
            return HomeEndOnRadar(p, kRadar) == -firstHalfEnd;
        };
        ASSERT_TRUE(PressUntil("z", isSecondKickOff, kHalf)) << "the ends never changed";
        Keep("second-half");
    }

    // Holding each arrow key, his marker goes that way against the grass, as the camera shows
    // it. Like a person he takes the key that brings him back toward the middle of the picture,
    // so that he stays in it.
    // `end` is the home side's end in this half, as the radar shows it; the runs stop with the
    // half.
    void RunsWhereTheKeysPoint(const char* half, int end) {
        std::vector<const Way*> left;
        for (const Way& way : kWays) left.push_back(&way);
        std::string runs;
        for (int attempt = 0; attempt < kMostRuns && !left.empty(); ++attempt) {
            if (!PressUntil(
                    "z", [this](const Picture& p) { return IsInPlay(p); }, kPlayResumes)) {
                for (int look = 0; look < kLooksWhenStuck; ++look) {
                    Keep(fmt::format("not-in-play-{}", look), window.Capture());
                    std::this_thread::sleep_for(kBetweenLooksWhenStuck);
                }
                FAIL() << "play never went on";
            }
            if (HomeEndOnRadar(last, kRadar) == -end) break;
            const Point marker = FindHomeMarker(last, kOverlays)->centre;
            const Point toMiddle = Point{last.Width() / 2.0f, last.Height() / 2.0f} - marker;
            const auto chosen = std::ranges::max_element(
                left, {}, [&](const Way* way) { return Dot(way->screen, toMiddle); });
            const Way& way = **chosen;
            const Run run = RunWithKey(way, fmt::format("{}-{}-{}", half, way.key, attempt));
            const float length = Length(run.seen);
            const float along = length > 0 ? Dot(run.seen, way.screen) / length : 0;
            runs += fmt::format(" {} ({:.0f}, {:.0f}){}", way.key, run.seen.x, run.seen.y,
                                run.spoiled ? " spoiled" : "");
            fmt::print("{} half, {}: ({:.0f}, {:.0f}){}\n", half, way.key, run.seen.x, run.seen.y,
                       run.spoiled ? " spoiled" : "");
            std::fflush(stdout);
            if (run.spoiled) continue;
            EXPECT_FALSE(length >= kLeastRunAgainstKey && along <= kMostShareAgainstKey)
                << "in the " << half << " half he ran against " << way.key << ": (" << run.seen.x
                << ", " << run.seen.y << ") pixels against the grass";
            if (length >= kLeastRun && along >= kLeastShareAlongKey) {
                left.erase(chosen);
            } else if (length < kStood) {
                // A keeper with the ball in his hands stands until he throws it; then control
                // goes to the man it was thrown to.
                window.Tap("z");
                const Point stood = FindHomeMarker(window.Capture(), kOverlays)
                                        .value_or(Marker{.centre = marker})
                                        .centre;
                WaitUntil(
                    [&](const Picture& p) {
                        const auto now = FindHomeMarker(p, kOverlays);
                        return now && Length(now->centre - stood) > kControlMoved;
                    },
                    kKeeperThrows);
            }
        }
        std::string missing;
        for (const Way* way : left) missing += std::string(" ") + way->key;
        EXPECT_TRUE(left.empty()) << "in the " << half << " half he never ran as" << missing
                                  << " pointed; his runs against the grass, in pixels:" << runs;
    }

private:
    static bool IsInStadium(const Picture& p) { return p.GrassShare() > kLeastGrassInPlay; }
    static bool HasMarker(const Picture& p) {
        return IsInStadium(p) && FindHomeMarker(p, kOverlays).has_value();
    }

    // The clock runs and the marker stands over a player on screen.
    bool IsInPlay(const Picture& p) {
        const auto marker = FindHomeMarker(p, kOverlays);
        if (!IsInStadium(p) || !marker) return false;
        const Point c = marker->centre;
        if (c.x < kEdgeMargin || c.y < kEdgeMargin || c.x > p.Width() - kEdgeMargin ||
            c.y > p.Height() - kEdgeMargin) {
            return false;
        }
        // The scoreboard stands in its place, and its clock runs.
        std::this_thread::sleep_for(kClockTicks);
        const Picture later = window.Capture();
        return ChangedPixels(p, later, kTeamNames) < kLeastClockChange &&
               ChangedPixels(p, later, kClock) >= kLeastClockChange;
    }

    // His run against the grass, summed over pairs of pictures a few frames apart. It is spoiled
    // when the clock stops on the way, or his marker is seen too seldom.
    Run RunWithKey(const Way& way, const std::string& name) {
        window.KeyDown(way.key);
        std::this_thread::sleep_for(kGetGoing);
        std::vector<Picture> seen;
        for (auto end = Clock::now() + way.watch; Clock::now() < end;) {
            seen.push_back(window.Capture());
            std::this_thread::sleep_for(kBetweenPictures);
        }
        window.KeyUp(way.key);
        std::this_thread::sleep_for(kStopAfterRun);
        Keep(name + "-from", seen.front());
        Keep(name + "-to", seen.back());

        Run run{.spoiled = ChangedPixels(seen.front(), seen.back(), kClock) < kLeastClockChange};
        int steps = 0;
        for (size_t i = 1; i < seen.size(); ++i) {
            const auto before = FindHomeMarker(seen[i - 1], kOverlays);
            const auto after = FindHomeMarker(seen[i], kOverlays);
            if (!before || !after) continue;  // a man in front of his ring
            const auto grass = GrassShift(seen[i - 1], seen[i], before->centre, kOverlays);
            if (!grass) continue;
            const Point step = after->centre - before->centre - *grass;
            // Control went to another man: his marker jumped. The key held sends him as well,
            // so the steps before and after still measure the same thing.
            if (Length(step) > kLongestStep) continue;
            run.seen = run.seen + step;
            ++steps;
        }
        if (steps < kLeastSteps) run.spoiled = true;
        return run;
    }

    bool WaitUntil(const std::function<bool(const Picture&)>& done, Seconds longest) {
        for (auto end = Clock::now() + longest; Clock::now() < end;) {
            last = window.Capture();
            if (done(last)) return true;
            if (!window.IsRunning()) return false;
            std::this_thread::sleep_for(kLook);
        }
        return false;
    }

    // The key, now and then, until the screen shows what is wanted; none when it already does.
    bool PressUntil(const std::string& key, const std::function<bool(const Picture&)>& done,
                    Seconds longest) {
        for (auto end = Clock::now() + longest; Clock::now() < end;) {
            if (WaitUntil(done, kPressEvery)) return true;
            window.Tap(key);
        }
        return false;
    }

    // Two looks in a row see the same.
    bool WaitUntilStill() {
        Picture previous = window.Capture();
        return WaitUntil(
            [&](const Picture& p) {
                const bool still = ChangedPixels(p, previous) <= kStill;
                previous = p;
                return still;
            },
            kScreenChange);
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

    void Keep(const std::string& name) { Keep(name, last); }
    void Keep(const std::string& name, const Picture& picture) {
        if (picturesFolder.empty() || picture.IsEmpty()) return;
        picture.SavePortablePixmap(fmt::format("{}/{:02}-{}.ppm", picturesFolder, ++kept, name));
    }

    GameWindow& window;
    Picture last;
    int firstHalfEnd = 0;
    int kept = 0;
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
    Person person(window);
    ASSERT_NO_FATAL_FAILURE(person.GoIntoAFriendly());
    ASSERT_NO_FATAL_FAILURE(person.KickOff());
    ASSERT_NO_FATAL_FAILURE(person.RunsWhereTheKeysPoint("first", person.FirstHalfEnd()));
    ASSERT_NO_FATAL_FAILURE(person.PlayOnToTheSecondHalf());
    ASSERT_NO_FATAL_FAILURE(person.RunsWhereTheKeysPoint("second", -person.FirstHalfEnd()));
    EXPECT_TRUE(window.IsRunning()) << "the game ended by itself";
}

}  // namespace
}  // namespace window
