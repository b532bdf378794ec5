// The one clock. A logic frame always lasts 1/60 s of unscaled time, however long it takes to run.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrame = 1.0f / kFramesPerSecond;
    static constexpr float kPhysicsStep = 0.02f;  // of scaled time

    // Scaled length of this frame; inside a physics step, the length of the step.
    static float Delta() { return inPhysicsStep ? kPhysicsStep : delta; }
    static float UnscaledDelta() { return kFrame; }
    // Scaled seconds since the start.
    static float Now() { return static_cast<float>(now); }
    static float UnscaledNow() { return static_cast<float>(frame) * kFrame; }
    static int64_t Frame() { return frame; }

    // A new scale counts from the next frame.
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

    // How far this frame lies between the last physics step and the next, 0 to 1.
    static float PhysicsBlend() { return static_cast<float>(physicsDebt / kPhysicsStep); }

    // For the frame loop.
    static void Reset();
    static void BeginFrame();
    // True while a step is due; the step lasts until the next call.
    static bool NextPhysicsStep();

private:
    static inline int64_t frame = 0;
    static inline double now = 0;
    static inline double physicsDebt = 0;
    static inline float delta = kFrame;
    static inline float scale = 1;
    static inline bool inPhysicsStep = false;
};

}  // namespace engine
