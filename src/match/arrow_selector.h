// The arrow with which a person aims a restart, and the arc that shows how far it may turn.
#pragma once

#include "engine/core/event.h"
#include "match/fwd.h"

namespace game {

class ArrowSelector : public Component {
public:
    enum class TypeAction { NONE, FAULT, PENALTY, FREEKICK, SAQUE_PUERTA, SAQUE_BANDA, CORNER };
    using MyEventArrowSelectorPressed = Event<Vec3>;

    static inline bool IsEnabled = false;  // shown, and following the stick
    static inline Vec3 NewDir{};           // the aim
    // How far the arrow turns from the taker's facing, to the left (negative) and to the right.
    static inline float _limitAngleLess = 0;
    static inline float _limitAngleMore = 0;

    Handle<Player_Script> playerTargeting;
    Vec3 offsetPosFromPlayer{};  // x to the taker's right, z ahead of him
    TypeAction type = TypeAction::NONE;
    float signedAngle = 0;  // degrees the arrow stands turned from the taker's first facing
    // Raised with the arrow's position when the aim is confirmed.
    MyEventArrowSelectorPressed EvenArrowSelectorPressedtPressed;

    // Filled in by the scene
    Template linePrefab;
    Handle<InGameState_Script> inGame;

    // Throws std::out_of_range unless `kind` is a restart.
    void Begin(Player_Script& taker, Vec3 offset, TypeAction kind);
    // Fades the arrow out, if it is still showing.
    void Dismiss();
    void changeSize(float width);
    // The point that the stick points at from the arrow.
    Vec3 GetInputRelativeToCamera(float distancePerSecond) const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine Show();
    Routine FadeOut();
    void DrawArc();
    void FollowStick();
    bool TakeConfirmation();

    Vec3 _initialForward{};
    Handle<LineRenderer> lineRenderer;
};

}  // namespace game
