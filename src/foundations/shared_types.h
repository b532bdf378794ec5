// Enumerations and small records that menus, match and presentation all speak in.
#pragma once

#include <string_view>

namespace game {

// The kind of match. FREEGAME is free training: one side and no opponent.
enum class TypeSubCompetition { FRIENDLY, FREEGAME, LEAGUE, CUP, CUP_NATIONS, PENALTIES };

// The camera style.
enum class STYLE { NORMAL, ZOOM, TV, PENALTY, DEBUG, IDLE };

// The period of a match.
enum class MatchTime {
    NONE,
    FIRST_HALF,
    SECOND_HALF,
    END_MATCH,
    EXTRA_TIME_FIRST_HALF,
    EXTRA_TIME_SECOND_HALF,
    END_EXTRA_TIME,
    PENALTIES,
};

// As the log and the overlays name it.
constexpr std::string_view NameOf(MatchTime period) {
    constexpr std::string_view kNames[] = {"NONE",
                                           "FIRST_HALF",
                                           "SECOND_HALF",
                                           "END_MATCH",
                                           "EXTRA_TIME_FIRST_HALF",
                                           "EXTRA_TIME_SECOND_HALF",
                                           "END_EXTRA_TIME",
                                           "PENALTIES"};
    return kNames[static_cast<int>(period)];
}

enum class TUTORIAL_STEP { START, MOVE_PLAYER, PASSING_BALL, SHOOTING_BALL, FINISH };

// Which side of the match an input device plays for.
struct SideController {
    enum class Side { CENTER, LEFT, RIGHT };  // undecided, home, away
    enum class TypeController { GAMEPAD, KEYBOARD, TOUCH };

    int index = 0;
    Side side = Side::CENTER;
    TypeController type = TypeController::GAMEPAD;
};

}  // namespace game
