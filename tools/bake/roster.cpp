/*
 * Turns the text sources under database into the list of clubs. The constructor reads the colours
 * first, then the clubs under their league headings, then the nations, and passes every row
 * through ParseClub, which calls ParseKit and so Colour for the two shirts. A bad row throws out
 * of the constructor, so a Roster that exists has been read to its end.
 */
#include "bake/roster.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "foundations/database.h"

namespace bake {

using namespace engine;

namespace {

const std::map<std::string, game::EEquipment> kPatterns = {
    {"plain", game::EEquipment::A}, {"stripes", game::EEquipment::B},
    {"hoops", game::EEquipment::C}, {"halves", game::EEquipment::D},
    {"sash", game::EEquipment::E},  {"sleeves", game::EEquipment::F},
    {"band", game::EEquipment::G},
};

// The order of the cells between the bars of a row. kCup has to stay last, since ParseClub sizes a
// row by it.
enum Column {
    kName,
    kAbbreviation,
    kRating,
    kHomePattern,
    kHomeColours,
    kAwayPattern,
    kAwayColours,
    kBadge,
    kFlavour,
    kCup,
};

}  // namespace

Words WordsOf(std::string_view text) {
    Words words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

std::vector<std::string> LinesOf(const Oven& oven, std::string_view path) {
    std::vector<std::string> lines = Split(oven.ReadSource(path), '\n');
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line[0] == '#'; });
    return lines;
}

// Unlike std::hash, this gives a name the same seed with every standard library.
Random RandomFor(std::string_view name) {
    uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (unsigned char letter : name) hash = (hash ^ letter) * 1099511628211u;
    return Random(hash);
}

bool Club::IsNation() const { return folder == game::Database::kNationsFolder; }

Roster::Roster(const Oven& oven) {
    // This has to come first, because ParseKit looks colours up while the rows below are read.
    for (const std::string& line : LinesOf(oven, "database/colours.txt")) {
        const Words words = WordsOf(line);
        colours[words.at(0)] = Rgb(std::stoul(words.at(1), nullptr, 16));
    }

    Words league;  // its name in brackets, and its flavour
    for (const std::string& line : LinesOf(oven, "database/clubs.txt")) {
        if (line[0] == '[') {
            league = WordsOf(line);
            continue;
        }
        Club& club = clubs.emplace_back(ParseClub(line));
        // With "[North] calm" the folder is North and the flavour calm, so the name in brackets
        // can hold no space. A club above the first heading makes at() throw.
        club.folder = league.at(0).substr(1, league.at(0).size() - 2);
        club.flavour = league.at(1);
    }
    for (const std::string& line : LinesOf(oven, "database/nations.txt")) {
        clubs.emplace_back(ParseClub(line)).folder = game::Database::kNationsFolder;
    }
}

Color Roster::Colour(const std::string& name) const {
    if (!colours.contains(name)) throw std::runtime_error("there is no colour " + name);
    return colours.at(name);
}

Club Roster::ParseClub(const std::string& line) const {
    std::vector<std::string> cells;
    for (const std::string& cell : Split(line, '|')) cells.emplace_back(Trim(cell));
    // Eight cells are required. A row of just eight is padded with an empty flavour and cup, and
    // cells beyond the tenth are dropped.
    if (cells.size() <= kBadge) throw std::runtime_error("columns are missing in: " + line);
    cells.resize(kCup + 1);

    Club club;
    club.name = cells[kName];
    club.abbreviation = cells[kAbbreviation];
    club.rating = std::stoi(cells[kRating]);
    club.homeKit = ParseKit(cells[kHomePattern], cells[kHomeColours]);
    club.awayKit = ParseKit(cells[kAwayPattern], cells[kAwayColours]);
    club.badge = WordsOf(cells[kBadge]);
    club.flavour = cells[kFlavour];
    club.cup = cells[kCup];
    return club;
}

game::Equipment_Specs Roster::ParseKit(const std::string& pattern, const std::string& names) const {
    if (!kPatterns.contains(pattern)) throw std::runtime_error("there is no pattern " + pattern);
    game::Equipment_Specs kit{kPatterns.at(pattern), {}};
    for (const std::string& name : WordsOf(names)) kit.colors.push_back(Colour(name));
    return kit;
}

}  // namespace bake
