// Ways a save file goes bad: cut short by a crash, garbled on disk, emptied, or edited by hand into
// values of the wrong type or far out of range. Each turns the text of a sound file into a
// damaged one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace robustness {

struct Damage {
    std::string what;
    std::string text;
};

// Every damage of `sound`, which must be the JSON of a real save. Leaves are picked from the
// seed, so a failure names a case that can be run again. None gives back `sound` itself.
std::vector<Damage> DamagesOf(const std::string& sound, uint64_t seed = 1);

}  // namespace robustness
