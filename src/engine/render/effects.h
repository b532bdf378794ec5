// Ribbons and particles, which always turn their face to the camera.
#pragma once

#include <deque>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/render/renderer.h"

namespace engine {

// A ribbon through points in the world. The curves run from 0 at its first point to 1 at its last,
// as does the texture's u.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    std::vector<Vec3> points;
    float widthMultiplier = 1;
    Curve width{{0, 0.1f}};
    Gradient color{{0, kWhite}};

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    MeshPtr ribbon;
};

// A ribbon from the object back along the way it came. A teleport starts it afresh.
class TrailRenderer : public LineRenderer {
public:
    float seconds = 0.3f;

    void Clear();
    void OnLateUpdate() override;

private:
    std::deque<float> times;
};

class ParticleSystem : public Renderer {
public:
    struct Range {
        float min, max;
    };
    struct Settings {
        float duration = 1;  // of the emission
        bool loops = false;
        bool playsOnEnable = false;
        int burst = 0;   // particles at the start
        float rate = 0;  // and a second afterwards

        Range lifetime{1, 1};
        Range size{0.2f, 0.2f};
        Range speed{1, 1};  // along the object's forward direction
        float spread = 25;  // degrees off that direction
        Vec3 area;          // size of the box, in the object's axes, in which they are born
        Vec3 gravity;
        float drag = 0;                     // a second
        float spin = 0;                     // up to this many degrees a second
        float flutter = 0;                  // end-over-end turns a second, as of falling paper
        std::vector<Color> colors{kWhite};  // each particle takes one
        Curve sizeOverLife{{0, 1}};
        Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    };

    // Soft dots until given another material.
    ParticleSystem();
    explicit ParticleSystem(Settings settings);

    Settings settings;
    // When the last particle has gone, window or not.
    Event<> stopped;

    // Starts the emission, unless it is under way.
    void Play();
    // Ends the emission; the particles live out their time.
    void Stop();
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting; }

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, lifetime, size, angle, spin;
    };

    void Emit(int count);
    void MoveParticles(float seconds);

    std::vector<Particle> particles;
    MeshPtr quads;
    bool emitting = false;
    float emittedFor = 0;
    float owed = 0;
    float secondsToSilence = 0;
};

}  // namespace engine
