// The clubs and nations as content/database describes them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/bake.h"
#include "engine/core/random.h"
#include "foundations/team_data.h"

namespace bake {

using Words = std::vector<std::string>;

Words WordsOf(std::string_view text);
// The lines of a source that hold more than a comment.
std::vector<std::string> LinesOf(const Oven& oven, std::string_view path);
// Seeded by a name, so that changing one club leaves the others as they were.
engine::Random RandomFor(std::string_view name);

struct Club {
    std::string folder;
    std::string name;
    std::string abbreviation;
    int rating = 0;
    game::Equipment_Specs homeKit;
    game::Equipment_Specs awayKit;
    Words badge;  // a club's emblem, or a nation's flag
    std::string flavour;
    std::string cup;  // of a nation; empty if it plays in none

    bool IsNation() const;
};

class Roster {
public:
    explicit Roster(const Oven& oven);

    const std::vector<Club>& Clubs() const { return clubs; }
    // Throws on a name that colours.txt lacks.
    engine::Color Colour(const std::string& name) const;

private:
    Club ParseClub(const std::string& line) const;
    game::Equipment_Specs ParseKit(const std::string& pattern, const std::string& names) const;

    std::map<std::string, engine::Color> colours;
    std::vector<Club> clubs;
};

}  // namespace bake
