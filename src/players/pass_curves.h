// How hard and how high a pass is struck, by its length in metres. A force is the ball's speed over
// the ground; times the height, it gives the speed upward.
#pragma once

#include "engine/core/curve.h"

namespace game {

// A ground pass arrives after about a second, which is how far ahead of the receiver it is aimed.
// It keeps a small hop because the flight prediction has a flat ball stop far too soon, and
// control would then go to the wrong receiver.
inline engine::Curve PassForceCurve() {
    return {{2, 6}, {5, 8}, {10, 12.5f}, {15, 17}, {20, 21.5f}, {25, 26}, {30, 30}};
}
inline engine::Curve PassHeightCurve() {
    return {{2, 0.4f}, {5, 0.3f}, {10, 0.19f}, {15, 0.14f}, {20, 0.11f}, {25, 0.09f}, {30, 0.08f}};
}

// A lofted pass first lands at its length.
inline engine::Curve AirPassForceCurve() {
    return {{5, 5.7f},   {10, 8.7f},  {20, 14.1f}, {30, 18.2f},
            {45, 23.8f}, {60, 27.7f}, {80, 32.4f}, {120, 40.6f}};
}
inline engine::Curve AirPassHeightCurve() {
    return {{5, 0.8f}, {10, 0.7f}, {20, 0.55f}, {30, 0.5f}, {45, 0.45f}};
}

}  // namespace game
