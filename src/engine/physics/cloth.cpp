/*
 * Moves a sheet of points by keeping each one's last position and taking the difference as its
 * speed. Weave must come first, as it sizes the arrays that share an index and turns triangle
 * edges into threads. Each physics step then swings the free points, pulls stretched threads tight
 * and pushes points out of the ball, until the sheet has been undisturbed for a few seconds.
 */
#include "engine/physics/cloth.h"

#include <cmath>
#include <set>

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSettlingSeconds = 3;
constexpr int kTighteningRounds = 2;
constexpr float kGustsPerSecond = 6;  // in radians
constexpr float kGustsPerMetre = 4;

}  // namespace

void Cloth::Weave(std::vector<Vec3> restPoints, std::span<const uint32_t> triangles,
                  std::vector<bool> pinnedPoints) {
    // With `previous` equal to `points` the sheet starts without speed.
    points = previous = rest = std::move(restPoints);
    // Points without a flag are free, and surplus flags are cut off.
    pinnedPoints.resize(rest.size());
    pinned.assign(pinnedPoints.begin(), pinnedPoints.end());
    gustLag.clear();
    for (Vec3 point : rest) {
        const float lag = Dot(point, kOne) * kGustsPerMetre;
        gustLag.emplace_back(std::cos(lag), std::sin(lag));
    }

    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (size_t corner = 0; corner < triangles.size(); ++corner) {
        // Wraps round within each triangle: corners 3, 4 and 5 lead to 4, 5 and 3.
        const size_t next = corner % 3 == 2 ? corner - 2 : corner + 1;
        // Ordering the ends lets the set keep one copy of an edge that two triangles share as (4,
        // 7) and (7, 4).
        edges.insert(std::minmax(triangles[corner], triangles[next]));
    }
    threads.clear();
    // A thread between two pinned points has nothing to pull.
    for (const auto& [from, to] : edges) {
        if (pinned[from] && pinned[to]) continue;
        threads.push_back({from, to, Distance(rest[from], rest[to]), !pinned[from], !pinned[to]});
    }

    // Starts at a real point, so the box doesn't take in the origin needlessly.
    restBounds = rest.empty() ? Bounds{} : Bounds{rest.front(), rest.front()};
    for (Vec3 point : rest) restBounds.Include(point);
    ++version;
}

void Cloth::OnPhysicsStep() {
    // Leaves before the countdown, so the sheet still has its time to settle when it is seen
    // again.
    if (sleepsOutOfView && !view.Seen(Object())) return;
    const std::optional<Solid> ball = SphereInReach();
    if (ball || !IsZero(wind)) secondsAwake = kSettlingSeconds;
    if (secondsAwake <= 0) return;
    secondsAwake -= kStep;

    Swing();
    if (ball) PushOutOf(*ball);
    for (int round = 0; round < kTighteningRounds; ++round) Tighten();
    // Tightening may have drawn points back into the ball.
    if (ball) PushOutOf(*ball);
    ++version;
}

// In the cloth's own space.
std::optional<Solid> Cloth::SphereInReach() const {
    if (!sphere || !sphere->IsLive()) return std::nullopt;
    const Solid world = sphere->WorldShape();
    const Solid local{.center = Object().ToLocalPoint(world.center),
                      .radius = world.radius / Object().Scale().x};
    return local.WorldBounds().Intersects(restBounds) ? std::optional(local) : std::nullopt;
}

// Each point feels the gust as 0.5 + sin(now * kGustsPerSecond - its lag), which is worked out
// from the sine and cosine of the two, so that a step needs one of each rather than one a point.
void Cloth::Swing() {
    const Vec3 localWind = Object().ToLocalDirection(wind);
    // The clamp makes very strong damping stop a point instead of throwing it back.
    const float keptSpeed = Clamp01(1 - damping * kStep);
    const float phase = Time::Now() * kGustsPerSecond;
    const float sinNow = std::sin(phase), cosNow = std::cos(phase);
    for (size_t i = 0; i < points.size(); ++i) {
        if (pinned[i]) continue;
        Vec3 pull = (rest[i] - points[i]) * springiness;
        if (!IsZero(localWind)) {
            // This is sin(phase - lag). The factor below thus runs from -0.5 to 1.5, so the wind
            // briefly turns round in each gust.
            const float gust = sinNow * gustLag[i].x - cosNow * gustLag[i].y;
            pull += localWind * (0.5f + gust);
        }
        // The old movement is already a distance per step; only the pull, an acceleration, needs
        // the step squared.
        const Vec3 step = (points[i] - previous[i]) * keptSpeed + pull * Square(kStep);
        previous[i] = points[i];
        points[i] += step;
    }
}

void Cloth::Tighten() {
    for (const Thread& thread : threads) {
        const Vec3 span = points[thread.to] - points[thread.from];
        const float length = Length(span);
        if (length <= thread.length) continue;  // a slack thread does not push
        // Half the excess for each end: a thread of 1.0 stretched to 1.2 moves both by 0.1. A
        // length of 0 never gets here, as it counts as slack.
        const Vec3 excess = span * ((length - thread.length) / length / 2);
        if (thread.fromMoves) points[thread.from] += excess;
        if (thread.toMoves) points[thread.to] -= excess;
    }
}

void Cloth::PushOutOf(const Solid& ball) {
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 offset = points[i] - ball.center;
        if (pinned[i] || LengthSquared(offset) >= Square(ball.radius)) continue;
        // `previous` stays as it is, so the push also gives the point speed in the next step.
        points[i] = ball.center + Normalized(offset) * ball.radius;
    }
}

}  // namespace engine
