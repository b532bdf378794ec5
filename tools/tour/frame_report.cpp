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

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are made, as near its start as a clock can be read.
const Clock::time_point kProgramStart = Clock::now();

constexpr double kKilobytesPerMegabyte = 1024;
constexpr double kHighPercentile = 0.99;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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

FrameReport::FrameReport(std::string folder) : folder(std::move(folder)) {}

void FrameReport::AfterStep() {
    if (!firstFrameSeconds) {
        engine::Window::Present();
        firstFrameSeconds = SecondsSince(kProgramStart);
        return;
    }
    if (isLoading) return engine::Window::Present();
    if (!isMeasuring) return;

    const Clock::time_point drawStart = Clock::now();
    engine::Window::Present();
    const Clock::time_point end = Clock::now();
    drawMs.push_back(std::chrono::duration<double, std::milli>(end - drawStart).count());
    // A frame that something else drew too, or the first of a run, has no fair length.
    if (lastFrameEnd && isOpenPlay && !isDisturbed) {
        frameMs.push_back(std::chrono::duration<double, std::milli>(end - *lastFrameEnd).count());
        drawCalls.push_back(engine::Graphics::DrawCalls());
    }
    lastFrameEnd = end;
    isDisturbed = false;
    if (HasFrames()) isMeasuring = false;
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
    if (openPlay && !isMeasuring && !HasFrames()) isMeasuring = true;
}

bool FrameReport::Write(std::string& summary) const {
    if (!HasFrames()) {
        summary = fmt::format("only {} frames of open play were drawn, of the {} to measure",
                              frameMs.size(), kFramesMeasured);
        return false;
    }
    const double median = Percentile(frameMs, 0.5), high = Percentile(frameMs, kHighPercentile);
    const int mostCalls = *std::ranges::max_element(drawCalls);
    const std::string_view quality = engine::Quality::Name(engine::Quality::Level());
    const std::string json = fmt::format(
        "{{\"frame_ms\": {{\"median\": {:.1f}, \"p99\": {:.1f}}}, \"draw_calls\": {}, "
        "\"first_frame_seconds\": {:.2f}, \"match_load_seconds\": {:.2f}, \"peak_mb\": {:.0f}}}\n",
        median, high, mostCalls, firstFrameSeconds.value_or(0), matchLoadSeconds.value_or(0),
        PeakMegabytes());
    std::ofstream file(folder + "/report.json");
    if (!(file << json)) {
        summary = "report.json could not be written in " + folder;
        return false;
    }
    summary = fmt::format(
        "{} quality frames: median {:.1f} ms (drawing {:.1f} ms), 99th percentile {:.1f} ms, at "
        "most {} draw "
        "calls; first frame after {:.2f} s, match loaded in {:.2f} s, {:.0f} MB at the peak",
        quality, median, Percentile(drawMs, 0.5), high, mostCalls, firstFrameSeconds.value_or(0),
        matchLoadSeconds.value_or(0), PeakMegabytes());
    return true;
}

}  // namespace tour
