// Small pieces of geometry: an oriented box, a quadratic solver, and where a chaser meets a runner.
#pragma once

#include <array>
#include <limits>

#include "foundations/fwd.h"

namespace engine {
class BoxCollider;
}

namespace game {

struct OBB {
    Vec3 C;                    // centre
    std::array<float, 3> e{};  // half extents along the axes
    std::array<Vec3, 3> u{};   // unit axes

    // The extents are those of the collider's world bounds, so it should stand square to the world.
    void ConvertFromBoxCollider(const BoxCollider& bc);
};

namespace MathUtils {

// Solves a x² + b x + c = 0. Without a solution both results are not a number.
bool QuadraticSolver(double a, double b, double c, double& solution1, double& solution2);
Vec3 ClosestPtPointOBB(Vec3 p, const OBB& b);
float SqDistPointOBB(Vec3 p, const OBB& b);

}  // namespace MathUtils

// Works its results out when they are first asked for after a change of input.
class CInterceptCalculator2d {
public:
    Vec2 ChaserPosition() const { return m_chaserPosition; }
    double ChaserSpeed() const { return m_chaserSpeed; }
    Vec2 RunnerPosition() const { return m_runnerPosition; }
    Vec2 RunnerVelocity() const { return m_runnerVelocity; }
    void SetChaserPosition(Vec2 position);
    void SetChaserSpeed(double speed);
    void SetRunnerPosition(Vec2 position);
    void SetRunnerVelocity(Vec2 velocity);
    // A zero vector counts as not given.
    bool HasValidInputs() const;

    bool InterceptionPossible();
    Vec2 InterceptionPoint();
    Vec2 ChaserVelocity();
    double TimeToInterception();

    void ClearResults();
    void SetResults();

private:
    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

    double SolveTime() const;

    Vec2 m_chaserPosition;
    double m_chaserSpeed = kUnknown;
    Vec2 m_runnerPosition;
    Vec2 m_runnerVelocity;
    bool m_interceptionPossible = false;
    Vec2 m_chaserVelocity;
    Vec2 m_interceptionPosition;
    double m_timeToInterception = kUnknown;
    bool m_calculationPerformed = false;
};

}  // namespace game
