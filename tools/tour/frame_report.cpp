/*
 * Times frames by drawing them itself: AfterStep presents a frame and reads the clock around that
 * call, guided by the state that MatchLoading, MatchOpened, WatchMatch and Disturb leave behind.
 * WatchMatch turns measuring on when open play comes, UnderWay picks the set of figures a frame
 * counts for, and AfterStep turns measuring off once the sets are full. Write then makes the JSON
 * and the summary from them, and refuses before that.
 */
#include "tour/frame_report.h"

#include <sys/resource.h>

#include <fmt/format.h>
#include <algorithm>
#include <fstream>

#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace tour {
namespace {

using engine::Quality;

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are made, as near its start as a clock can be read.
const Clock::time_point kProgramStart = Clock::now();

constexpr double kKilobytesPerMegabyte = 1024;
constexpr double kHighPercentile = 0.99;
// Long enough that a spell's first frame, which is left out, costs little; short enough that both
// levels meet each moment of play.
constexpr int kSpellFrames = 30;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Works on a copy, since nth_element reorders what it is given. The position is rounded down: of
// 600 values, a share of 0.99 gives 0.99 * 599 = 593.01, so index 593 in sorted order. It needs at
// least one value, which Write ensures by asking HasFrames first.
double Percentile(std::vector<double> values, double share) {
    const auto at = values.begin() + std::ptrdiff_t(share * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / kKilobytesPerMegabyte;  // Linux counts it in kilobytes
}

}  // namespace

FrameReport::FrameReport(std::string folder, std::optional<int> comparedLevel)
    : folder(std::move(folder)), figures(1) {
    // A second entry is what makes UnderWay take turns. The first one's level stays 0 until
    // WatchMatch reads the level in use.
    if (comparedLevel) figures.push_back({.level = *comparedLevel});
}

bool FrameReport::HasFrames() const { return std::ranges::all_of(figures, &Figures::IsFull); }

FrameReport::Figures* FrameReport::UnderWay() {
    if (figures.size() == 1) return &figures.front();
    // With two sets, counts 0 to 29 go to the first, 30 to 59 to the second, and 60 starts over.
    // Frames outside open play never get here, so they use up no turn.
    Figures* turn = &figures[(framesMeasured++ / kSpellFrames) % figures.size()];
    // A full set gives its turns to one still short. There is one to find, because AfterStep stops
    // measuring when none is left.
    if (turn->IsFull()) turn = &*std::ranges::find_if_not(figures, &Figures::IsFull);
    // The first frame at a new level makes what that level draws with.
    const bool isNewLevel = Quality::Level() != turn->level;
    Quality::SetLevel(turn->level);
    // Null keeps the frame out of the figures, but AfterStep still draws it and times the next one
    // from its end, so a spell of 30 after a change yields at most 29.
    return isNewLevel ? nullptr : turn;
}

void FrameReport::AfterStep() {
    if (!firstFrameSeconds) {
        engine::Window::Present();
        firstFrameSeconds = SecondsSince(kProgramStart);
        return;
    }
    if (isLoading) return engine::Window::Present();
    if (!isMeasuring) return;

    Figures* spell = isOpenPlay ? UnderWay() : nullptr;
    const Clock::time_point drawStart = Clock::now();
    engine::Window::Present();
    const Clock::time_point end = Clock::now();
    // A frame that something else drew too, or the first of a run, has no fair length.
    if (spell && lastFrameEnd && !isDisturbed) {
        // The length runs from the end of the last drawn frame, so it holds the game's own step as
        // well; drawMs holds Present alone.
        spell->frameMs.push_back(
            std::chrono::duration<double, std::milli>(end - *lastFrameEnd).count());
        spell->drawMs.push_back(std::chrono::duration<double, std::milli>(end - drawStart).count());
        spell->drawCalls.push_back(engine::Graphics::DrawCalls());
    }
    // Kept up outside open play and after a disturbed frame too, so that the frame that follows
    // has a start to be timed from.
    lastFrameEnd = end;
    isDisturbed = false;
    if (!HasFrames()) return;
    isMeasuring = false;
    // The last spell may have left the compared level set.
    Quality::SetLevel(figures.front().level);
}

void FrameReport::MatchLoading() {
    loadStarted = Clock::now();
    isLoading = true;
}

void FrameReport::MatchOpened() {
    if (!loadStarted || !isLoading) return;
    matchLoadSeconds = SecondsSince(*loadStarted);
    isLoading = false;
}

void FrameReport::WatchMatch(bool openPlay) {
    isOpenPlay = openPlay;
    if (!openPlay || isMeasuring || HasFrames()) return;
    // Read when open play begins, so it is the level really in use, and the one AfterStep goes
    // back to at the end.
    if (figures.front().frameMs.empty()) figures.front().level = Quality::Level();
    isMeasuring = true;
}

std::string FrameReport::Figures::Json() const {
    return fmt::format("\"frame_ms\": {{\"median\": {:.1f}, \"p99\": {:.1f}}}, \"draw_calls\": {}",
                       Percentile(frameMs, 0.5), Percentile(frameMs, kHighPercentile),
                       *std::ranges::max_element(drawCalls));
}

std::string FrameReport::Figures::Summary() const {
    return fmt::format(
        "{} quality frames: median {:.1f} ms, 99th percentile {:.1f} ms (drawing {:.1f} and "
        "{:.1f} ms), at most {} draw calls",
        Quality::Name(level), Percentile(frameMs, 0.5), Percentile(frameMs, kHighPercentile),
        Percentile(drawMs, 0.5), Percentile(drawMs, kHighPercentile),
        *std::ranges::max_element(drawCalls));
}

bool FrameReport::Write(std::string& summary) const {
    if (!HasFrames()) {
        // On a tie min gives the first, which is the chosen level.
        const auto fewest =
            std::ranges::min(figures, {}, [](const Figures& of) { return of.frameMs.size(); });
        summary = fmt::format(
            "only {} frames of open play were drawn at {} quality, of the {} to "
            "measure",
            fewest.frameMs.size(), Quality::Name(fewest.level), kFramesMeasured);
        return false;
    }
    std::string json = "{" + figures.front().Json();
    if (figures.size() > 1) {
        json += fmt::format(", \"compared\": {{\"quality\": \"{}\", {}}}",
                            Quality::Name(figures.back().level), figures.back().Json());
    }
    // A match load that was never timed is written as 0. Doubled braces are how fmt prints a
    // single one.
    json += fmt::format(
        ", \"first_frame_seconds\": {:.2f}, \"match_load_seconds\": {:.2f}, \"peak_mb\": "
        "{:.0f}}}\n",
        firstFrameSeconds.value_or(0), matchLoadSeconds.value_or(0), PeakMegabytes());
    std::ofstream file(folder + "/report.json");
    // A file that did not open fails here too, so a missing folder is reported by this one test.
    if (!(file << json)) {
        summary = "report.json could not be written in " + folder;
        return false;
    }
    summary = figures.front().Summary();
    if (figures.size() > 1) summary += "; drawn by turns, " + figures.back().Summary();
    summary +=
        fmt::format("; first frame after {:.2f} s, match loaded in {:.2f} s, {:.0f} MB at the peak",
                    firstFrameSeconds.value_or(0), matchLoadSeconds.value_or(0), PeakMegabytes());
    return true;
}

}  // namespace tour
