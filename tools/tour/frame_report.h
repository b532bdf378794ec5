// Measures what a player waits for: how soon the first frame shows, how long a match takes to
// load, and how fast open play is drawn; and writes it all to report.json beside the pictures.
//
//     {"frame_ms": {"median": 21.0, "p99": 30.2}, "draw_calls": 84,
//      "first_frame_seconds": 0.4, "match_load_seconds": 0.9, "peak_mb": 240}
//
// Asked to compare with another quality level, it draws open play at the two levels by turns, in
// short spells of the same match, so that both meet the same moments and the same load on the
// machine; the other level's figures go under "compared".
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tour {

class FrameReport {
public:
    static constexpr int kFramesMeasured = 600;

    // `comparedLevel`: a second quality level to draw by turns with the chosen one.
    explicit FrameReport(std::string folder, std::optional<int> comparedLevel = std::nullopt);

    // After every logic frame: draws the frames that the figures are made of.
    void AfterStep();

    // From the loading screen to the match's first frame; every frame in between is drawn.
    void MatchLoading();
    void MatchOpened();

    // Each frame of the match. From the first frame of open play on, every frame is drawn, and
    // those of open play are timed, until there are enough of them.
    void WatchMatch(bool isOpenPlay);
    // Leaves out the frame under way, which something else drew as well.
    void Disturb() { isDisturbed = true; }

    bool IsMeasuring() const { return isMeasuring; }
    bool HasFrames() const;

    // The figures as JSON, and a line for the log. False with a reason when open play was too
    // short to measure.
    bool Write(std::string& summary) const;

private:
    using Clock = std::chrono::steady_clock;

    std::string folder;
    std::optional<double> firstFrameSeconds;
    std::optional<Clock::time_point> loadStarted;
    std::optional<double> matchLoadSeconds;
    bool isLoading = false;
    bool isMeasuring = false;
    bool isOpenPlay = false;
    bool isDisturbed = false;
    std::optional<Clock::time_point> lastFrameEnd;

    struct Figures {
        int level = 0;
        std::vector<double> frameMs;
        std::vector<double> drawMs;  // of the same frames, the part spent drawing
        std::vector<int> drawCalls;

        bool IsFull() const { return int(frameMs.size()) >= kFramesMeasured; }
        std::string Json() const;
        std::string Summary() const;
    };
    // The chosen level's, and the compared one's.
    std::vector<Figures> figures;
    int framesMeasured = 0;
    int chosenLevel = 0;
    // Which of the figures this frame is drawn for; a frame just after a change of level is not.
    Figures* UnderWay();
};

}  // namespace tour
