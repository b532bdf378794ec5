// The rigs through which a match is seen. Each moves by its own law; CameraManager has one active.
#pragma once

#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace engine {
class AudioSource;
}

namespace game {

class TRWCamera : public Component {
public:
    void OnBallCreated(Sphere* ball);
    // Keeps the rig inside the stadium, once everything has moved.
    virtual void CameraLimits() {}

    Handle<Camera> _camera;
    // Match sounds play on the rig, so that they follow the view.
    Handle<AudioSource> audioSource;
    Handle<AudioSource> audioSource2;
    Handle<InGameState_Script> inGame;  // none in the tutorial
    Handle<Sphere> sphere;
    Vec3 target;  // the point that it tracks

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // From the start of a replay until the wipe that ends it, the rigs keep still.
    bool IsHeldByReplay() const;
    bool IsMatchPlaying() const;
};

// A rig that glides after the play, at a fixed height and angle.
class FollowCamera : public TRWCamera {
public:
    Vec3 targetOffsetPos;
    float altura_zoom = 0;
    float limitsXnegative = 0;
    float limitsXpositive = 0;
    float limitsZnegative = 0;
    float limitsZposition = 0;
    Vec3 currentVelocity;

protected:
    void GlideTo(Vec3 point, float smoothTime);
    void FollowReferee();
    void StayInsideLimits();
};

// The broadcast view: it follows the ball, looking ahead of the attack and of a fast ball.
class CameraNormal : public FollowCamera {
public:
    void CameraLimits() override;

protected:
    void OnUpdate() override;

private:
    float AttackLead() const;
    Vec3 SpeedLead() const;
};

// For keeper practice: it keeps to the limits, and never follows.
class NormalCameraGkCatching : public CameraNormal {
protected:
    void OnUpdate() override {}
};

// Closer, and with no lead.
class CameraZoom : public FollowCamera {
public:
    void CameraLimits() override;

private:
    void OnUpdate() override;
};

// It stands still and pans.
class CameraTV : public TRWCamera {
private:
    void OnUpdate() override;
};

// These two are placed by others: the intro, and the penalty set-up.
class CameraIdle : public TRWCamera {};
class PenaltyCamera : public TRWCamera {};

// Flies on W, A, S, D, Q and E, and turns while the right mouse button is held.
class NOVUCameraDebug : public TRWCamera {
private:
    void OnUpdate() override;

    Vec2 oldPosMouse;
};

}  // namespace game
