// Game-wide tuning values, in metres, seconds and degrees.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace game {

struct Globals {
    Globals() = delete;

    // The pitch is centred on the origin, with x across and z along it.
    static constexpr float WIDTH_FIELD = 80.0f;
    static constexpr float HEIGHT_FIELD = 120.0f;

    // Remote configuration sets these two. Until it answers, nobody tires.
    static inline float MAX_SPEED_PLAYER = 7.0f;
    static inline float STAMINA_RATE = 0.0f;

    // Running.
    static constexpr float PLAYER_ACCELERATION = 0.06f;
    static constexpr float RUNTIME_MULTIPLIYER = 1.2f;  // a sprint against a run
    static constexpr float DISTANCE_TO_ARRIVED_POINT = 0.25f;
    static constexpr float DISTANCE_TO_ALLOW_NEW_MOVE_AUTOMATIC_MIN = 0.5f;
    static constexpr float DISTANCE_TO_ALLOW_NEW_MOVE_AUTOMATIC_MAX = 1.0f;
    static constexpr float DISTANCE_TO_START_COVER = 12.0f;
    static constexpr double SQUARE_DISTANCE_BETWEEN_PLAYERS = 0.5625;

    // Possession.
    static constexpr float RADIUS_TO_BE_OWNER = 0.7f;
    static constexpr float DISTANCE_TO_CEASE_TO_BE_OWNER = 3.0f;
    static constexpr float PERIOD_TO_CONTROL_BALL = 0.05f;
    static constexpr float DISTANCE_OPPONENT_TO_DRIBBLING = 5.0f;
    static constexpr float HEIGHT_TO_AVOID_STOLEBALL_GOALKEEPER = 2.0f;

    // Passing.
    static constexpr float DISTANCE_FOR_AIRPASS = 30.0f;
    static constexpr float DISTANCE_OPPONENT_TO_CONSIDER_PASS = 7.0f;
    static constexpr float PERIOD_PREPARING_PASS = 6.0f;
    static constexpr float MAX_TIME_PREPARING_PASS = 3.0f;
    static constexpr float PERIOD_TO_ACTIVATE_NEAR_PLAYER_AGAIN = 1.0f;

    // The ball.
    static constexpr float BALL_POS_Y = 0.0f;
    static constexpr float MAX_SPEED_BALL = 36.0f;
    static constexpr float MIN_HEIGHT_TO_CONSIDER_AIR = 5.0f;
    static constexpr float PERIOD_TO_CALCULATE_PREDICT_BALL = 0.1f;

    // Buttons.
    static constexpr float TIME_TO_ALLOW_INPUT_AGAIN = 0.75f;
    static constexpr float MAX_TIME_PULSING_BUTTON = 0.5f;

    // The grid on which formations are laid out.
    static constexpr int TILES_X = 3;
    static constexpr int TILES_Z = 5;
    static constexpr float SIZE_TACTICS_TILE = 20.0f;
    static constexpr float TACTIC_SCALE_X = 1.5f;
    static constexpr float TACTIC_SCALE_Z = 1.5f;

    // Figures and their name labels.
    static constexpr engine::Vec3 HEAD_SCALE{1.0f, 1.0f, 1.0f};
    static constexpr float SIZE_TAG_PLAYER = 3.0f;
    static constexpr float SQR_DISTANCE_TO_DEACTIVE_TAG = 100.0f;

    // The competitions that the menus offer.
    static constexpr std::array ARRAY_COMPETITIONS_FRIENDLY{"International", "Spain",  "England",
                                                            "Italy",         "France", "Germany"};
    static constexpr std::array ARRAY_COMPETITIONS_CONTINENTAL{"TRW Europe 2021",
                                                               "TRW America 2021"};
    static constexpr std::array ARRAY_COMPETITIONS_NATIONALS{"Spain", "England", "Italy", "France",
                                                             "Germany"};
};

}  // namespace game
