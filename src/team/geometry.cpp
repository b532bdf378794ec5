/*
 * Turns box colliders into oriented boxes, measures points against them, solves quadratics, and
 * finds where a chaser of constant speed can meet a runner of constant velocity. The interception
 * part is lazy: each setter clears the old results, and the first getter asked afterwards runs
 * SetResults, which keeps its answer until an input changes again. SolveTime feeds the quadratic
 * solver, and not-a-number stands for "no meeting" all the way through.
 */
#include "team/geometry.h"

#include "engine/physics/collider.h"

namespace game {
namespace {

constexpr float kStandingSpeed = 0.01f;

}  // namespace

void OBB::ConvertFromBoxCollider(const BoxCollider& bc) {
    const Bounds bounds = bc.WorldBounds();
    const Vec3 extents = bounds.Extents();
    C = bounds.Center();
    e = {extents.x, extents.y, extents.z};
    u = {bc.Object().Right(), bc.Object().Up(), bc.Object().Forward()};
}

// The root with plus comes first, which is the larger only when a is positive: 1, -3, 2 gives 2
// and then 1.
bool MathUtils::QuadraticSolver(double a, double b, double c, double& solution1,
                                double& solution2) {
    const double discriminant = b * b - 4 * a * c;
    if (a != 0 && discriminant >= 0) {
        solution1 = (-b + std::sqrt(discriminant)) / (2 * a);
        solution2 = (-b - std::sqrt(discriminant)) / (2 * a);
        return true;
    }
    // With a at zero the equation is a line with one root, stored in both results: 0, 2, -6 gives
    // 3 twice.
    const bool isLinear = a == 0 && b != 0;
    solution1 = solution2 = isLinear ? -c / b : std::numeric_limits<double>::quiet_NaN();
    return isLinear;
}

Vec3 MathUtils::ClosestPtPointOBB(Vec3 p, const OBB& b) {
    Vec3 closest = b.C;
    for (size_t axis = 0; axis < b.u.size(); ++axis) {
        // The offset along each axis is cut to the half extent: 5 along an axis of half extent 2
        // adds 2. A point inside the box comes back unchanged.
        closest += Clamp(Dot(p - b.C, b.u[axis]), -b.e[axis], b.e[axis]) * b.u[axis];
    }
    return closest;
}

float MathUtils::SqDistPointOBB(Vec3 p, const OBB& b) {
    return LengthSquared(ClosestPtPointOBB(p, b) - p);
}

void CInterceptCalculator2d::SetChaserPosition(Vec2 position) {
    ClearResults();
    m_chaserPosition = position;
}

void CInterceptCalculator2d::SetChaserSpeed(double speed) {
    ClearResults();
    m_chaserSpeed = speed;
}

void CInterceptCalculator2d::SetRunnerPosition(Vec2 position) {
    ClearResults();
    m_runnerPosition = position;
}

void CInterceptCalculator2d::SetRunnerVelocity(Vec2 velocity) {
    ClearResults();
    m_runnerVelocity = velocity;
}

bool CInterceptCalculator2d::HasValidInputs() const {
    return !IsZero(m_chaserPosition) && !IsZero(m_runnerPosition) && !IsZero(m_runnerVelocity) &&
           std::isfinite(m_chaserSpeed);
}

bool CInterceptCalculator2d::InterceptionPossible() {
    SetResults();
    return m_interceptionPossible;
}

Vec2 CInterceptCalculator2d::InterceptionPoint() {
    SetResults();
    return m_interceptionPosition;
}

Vec2 CInterceptCalculator2d::ChaserVelocity() {
    SetResults();
    return m_chaserVelocity;
}

double CInterceptCalculator2d::TimeToInterception() {
    SetResults();
    return m_timeToInterception;
}

void CInterceptCalculator2d::ClearResults() {
    m_calculationPerformed = false;
    m_interceptionPossible = false;
    m_chaserVelocity = {};
    m_interceptionPosition = {};
    m_timeToInterception = kUnknown;
}

void CInterceptCalculator2d::SetResults() {
    // The flag is set before the inputs are checked, so bad inputs are not tried again until a
    // setter clears it.
    if (std::exchange(m_calculationPerformed, true) || !HasValidInputs()) return;
    // Answered apart, since a time of zero would make the chaser's velocity below 0 / 0.
    if (m_runnerPosition == m_chaserPosition) {
        m_interceptionPossible = true;
        m_interceptionPosition = m_chaserPosition;
        m_timeToInterception = 0;
        return;
    }
    if (m_chaserSpeed <= 0) return;

    const bool runnerStands = Length(m_runnerVelocity) < kStandingSpeed;
    const double time =
        runnerStands ? Distance(m_chaserPosition, m_runnerPosition) / m_chaserSpeed : SolveTime();
    if (std::isnan(time)) return;

    const float seconds = static_cast<float>(time);
    m_interceptionPossible = true;
    m_timeToInterception = time;
    m_interceptionPosition = m_runnerPosition + m_runnerVelocity * (runnerStands ? 0 : seconds);
    m_chaserVelocity = (m_interceptionPosition - m_chaserPosition) / seconds;
}

// The first moment at which the runner is as far from the chaser's start as the chaser can run.
double CInterceptCalculator2d::SolveTime() const {
    // Squaring |v t - gap| = s t gives (s² - v²) t² + 2 (gap · v) t - gap² = 0. A chaser of speed
    // 5 with a runner 16 ahead, fleeing at 3, gets 16 t² - 96 t - 256 = 0, so t is 8 or -2 and 8
    // is taken.
    const Vec2 gap = m_chaserPosition - m_runnerPosition;
    double first = 0;
    double second = 0;
    const bool solved = MathUtils::QuadraticSolver(
        m_chaserSpeed * m_chaserSpeed - LengthSquared(m_runnerVelocity),
        2.0 * Dot(gap, m_runnerVelocity), -LengthSquared(gap), first, second);
    if (!solved || (first < 0 && second < 0)) return kUnknown;
    // Of two future moments the earlier counts; if only one lies in the future, it is the larger.
    return first > 0 && second > 0 ? std::min(first, second) : std::max(first, second);
}

}  // namespace game
