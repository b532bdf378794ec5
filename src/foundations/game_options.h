// The options that a player can set.
#pragma once

#include "engine/storage/record.h"

namespace game {

struct GameOptions {
    int qualitySettings = 0;
    bool replay = false;
    bool IK = false;
    bool stadiumDetails = false;
    bool bulletTimeOnShoot = false;
    bool IsInCinematic = false;

    // The strings are the names under which the options are stored. A new option needs an entry
    // here besides its default above, or it is neither written nor read.
    void Describe(engine::Fields& fields) {
        fields("qualitySettings", qualitySettings)("replay", replay)("IK", IK);
        fields("stadiumDetails", stadiumDetails)("bulletTimeOnShoot", bulletTimeOnShoot);
        fields("IsInCinematic", IsInCinematic);
    }
};

}  // namespace game
