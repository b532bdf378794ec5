// A player's record in the database.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/storage/record.h"

namespace game {

// Stats are stored from 0 to 100. On a built player they are fractions.
struct Player_Specs {
    std::string Name;  // names his files; only shown through Helper::ResolvePlayerName
    float Speed = 0;
    float Stamina = 0;
    float Force = 0;
    float Control = 0;
    float Pass = 0;
    float Shoot = 0;
    float Air = 0;
    int Demarcation = 0;  // a Player_Script::TypePlayer
    int Body = 0;         // 0 to 11
    int Hair = 0;         // 1 to 7, or 0 for none
    int Beard = 0;        // 0 or 1
    engine::Color ColorSkin{1};
    engine::Color ColorHair{1};

    void Describe(engine::Fields& fields) {
        fields("Name", Name)("Speed", Speed)("Stamina", Stamina)("Force", Force);
        fields("Control", Control)("Pass", Pass)("Shoot", Shoot)("Air", Air);
        fields("Demarcation", Demarcation)("Body", Body)("Hair", Hair)("Beard", Beard);
        fields("ColorSkin", ColorSkin)("ColorHair", ColorHair);
    }
};

}  // namespace game
