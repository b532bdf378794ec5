// A sheet of points that swings, bulges and settles back into its shape, for nets and flags. It is
// only for the eye: it pushes nothing. A still sheet costs nothing, and a disabled one stands, as
// one that sleeps out of view does while no camera has its object's renderer in view.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace engine {

class Cloth : public Component {
public:
    // The one sphere that can push it.
    Handle<SphereCollider> sphere;
    Vec3 wind;               // m/s² in the world, in gusts
    float springiness = 30;  // 1/s², the pull back to the rest shape
    float damping = 3;       // the share of its speed lost each second
    bool sleepsOutOfView = false;

    // Points are in the object's space; the triangles' edges keep their lengths.
    void Weave(std::vector<Vec3> restPoints, std::span<const uint32_t> triangles,
               std::vector<bool> pinnedPoints);

    const std::vector<Vec3>& Points() const { return points; }
    // Changes whenever the points have.
    uint32_t Version() const { return version; }

private:
    struct Thread {
        uint32_t from;
        uint32_t to;
        float length;
        bool fromMoves;
        bool toMoves;
    };

    void OnPhysicsStep() override;
    std::optional<Solid> SphereInReach() const;
    void Swing();
    void Tighten();
    void PushOutOf(const Solid& ball);

    std::vector<Vec3> rest;
    std::vector<Vec3> points;
    std::vector<Vec3> previous;
    std::vector<char> pinned;
    // Where each point lies in the gusts, as the cosine and sine of its lag.
    std::vector<Vec2> gustLag;
    std::vector<Thread> threads;
    Bounds restBounds;
    uint32_t version = 0;
    float secondsAwake = 0;
    ViewLook view;
};

}  // namespace engine
