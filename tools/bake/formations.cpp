// Spreads the few figures of content/formations.txt into full formation records.
#include <map>
#include <sstream>
#include <stdexcept>

#include "bake/bake.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "foundations/globals.h"
#include "team/tactic.h"

namespace bake {
namespace {

using namespace engine;
using game::Globals;
using game::Tactic;
using Table = Tactic::Table;
using Section = std::map<std::string, std::vector<float>>;
using Source = std::map<std::string, Section>;

// These are keys in both the formation and the shape sections. Their order, from the back
// forwards, is also the order of the players in every table built by LineUp.
constexpr const char* kLines[] = {"back", "middle", "front"};

constexpr float kHalfLength = Globals::HEIGHT_FIELD / 2;
constexpr float kFarthestAcross = Globals::WIDTH_FIELD / 2 - 3;
constexpr float kNearestToGoalLine = 4;
constexpr float kKeeperOffLine = 2;
constexpr float kKeeperOffLineAtPenalty = 0.6f;
constexpr float kKickOffClearance = 13;  // just outside the no-walk zone

// Which way the side faces along z in a table.
enum Facing { kAttack = -1, kDefend = 1 };

// A place as the side sees it.
struct Spot {
    // Distance from the middle of the pitch towards the side's own right; negative is left.
    float right;
    // Distance from the side's own goal line, so kHalfLength is the halfway line.
    float up;
};

Source Parse(const std::string& text) {
    Source source;
    // The pointer stays good while more sections are added, because a std::map does not move its
    // elements.
    Section* section = nullptr;
    for (const std::string& rawLine : Split(text, '\n')) {
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            section = &source[std::string(line.substr(1, line.size() - 2))];
            continue;
        }
        // Commas count as spaces: "back -0.5, 0, 0.5, 0" gives the key "back" and four numbers.
        std::istringstream words(ReplaceAll(line, ",", " "));
        std::string key;
        words >> key;
        std::vector<float> numbers;
        for (float number; words >> number;) numbers.push_back(number);
        // Reading stops at the first word that is not a number, and then the end has not been
        // reached. That throws, as do a key without figures and a line above the first heading.
        if (!section || numbers.empty() || !words.eof()) {
            throw std::runtime_error("formations.txt: can't read \"" + rawLine + "\"");
        }
        (*section)[key] = numbers;
    }
    return source;
}

// Facing kDefend, the side's own goal is at -z and its right is +x. kAttack flips both signs,
// which turns the side half way round the centre spot.
Vec3 ToFormationSpace(Spot spot, Facing facing) {
    const float sign = static_cast<float>(facing);
    return {sign * spot.right / Globals::TACTIC_SCALE_X, 0,
            sign * (spot.up - kHalfLength) / Globals::TACTIC_SCALE_Z};
}

Table ToTable(const std::vector<Spot>& spots, Facing facing) {
    // Counts the keeper too, and so catches a formation whose lines hold too many or too few
    // places.
    if (spots.size() != game::kPlayersPerSide) {
        throw std::runtime_error("formations.txt: a side needs ten outfield players");
    }
    Table table;
    for (Spot spot : spots) table.push_back(ToFormationSpace(spot, facing));
    return table;
}

// The keeper and the three lines, at the `height`th figure of the shape and moved `shift` sideways.
std::vector<Spot> LineUp(const Section& formation, const Section& shape, int height = 0,
                         float shift = 0) {
    // The keeper comes first and takes no part in the shift.
    std::vector<Spot> spots{{0, kKeeperOffLine}};
    for (const char* line : kLines) {
        const std::vector<float>& places = formation.at(line);
        // Places come in pairs, a share of the width and a distance ahead of the line. A share of
        // 0.5 with a width of 40 and a shift of 3 stands 23 to the right. An odd figure at the end
        // makes at() throw.
        for (size_t i = 0; i < places.size(); i += 2) {
            const float right = places[i] * shape.at("width").front() + shift;
            const float up = shape.at(line).at(height) + places.at(i + 1);
            spots.push_back(
                {Clamp(right, -kFarthestAcross, kFarthestAcross),
                 Clamp(up, kNearestToGoalLine, Globals::HEIGHT_FIELD - kNearestToGoalLine)});
        }
    }
    return spots;
}

Table OpenPlay(const Section& formation, const Section& shape, int column, int row, Facing facing) {
    // The ball's column is turned into the side's own right, so that a positive drift moves the
    // lines towards the ball whichever way the side faces.
    const float ballRight = facing * column * Globals::SIZE_TACTICS_TILE * Globals::TACTIC_SCALE_X;
    // Index 0 means the ball is at the side's own goal. If TILES_Z / 2 were 5, row -5 would be
    // index 0 for the defenders and 10 for the attackers, so each line needs a figure for every
    // row.
    const int height = Globals::TILES_Z / 2 + facing * row;
    return ToTable(LineUp(formation, shape, height, ballRight * shape.at("drift").front()), facing);
}

std::vector<Spot> KickOff(const Section& formation, const Section& shape) {
    std::vector<Spot> spots = LineUp(formation, shape);
    for (Spot& spot : spots) {
        // Everyone is brought at least 1 short of the halfway line. This also keeps the vector
        // from being zero when it is normalized below.
        Vec2 fromCentre(spot.right, std::min(spot.up - kHalfLength, -1.0f));
        if (Length(fromCentre) < kKickOffClearance) {
            // A player too near is pushed straight away from the centre spot: (0, -1) becomes (0,
            // -13), still in the side's own half.
            fromCentre = Normalized(fromCentre) * kKickOffClearance;
        }
        spot = {fromCentre.x, fromCentre.y + kHalfLength};
    }
    return spots;
}

// A restart at the -z goal. `side` is the sign of x at the corner flag.
Table AtOneGoal(const Section& restart, float keeperOut, float side = 1) {
    const std::vector<float>& places = restart.at("places");
    std::vector<Spot> spots{{0, keeperOut}};
    for (size_t i = 0; i < places.size(); i += 2) {
        spots.push_back({side * places[i], places.at(i + 1)});
    }
    // Both sides use kDefend here, so the figures are plain pitch positions measured from the -z
    // goal. That is why the attackers' keeper is given a distance of nearly the whole pitch.
    return ToTable(spots, kDefend);
}

Tactic MakeTactic(const Source& source, const std::string& name) {
    const Section& formation = source.at(name);
    Tactic tactic;
    // Positions are stored row by row from -z to +z, and within a row from -x to +x, one for each
    // tile the ball can be on.
    for (int row = -Globals::TILES_Z / 2; row <= Globals::TILES_Z / 2; ++row) {
        for (int column = -Globals::TILES_X / 2; column <= Globals::TILES_X / 2; ++column) {
            tactic.positions.push_back(
                {OpenPlay(formation, source.at("attack"), column, row, kAttack),
                 Vec3(column, 0, row) * Globals::SIZE_TACTICS_TILE,
                 OpenPlay(formation, source.at("defend"), column, row, kDefend)});
        }
    }

    const std::vector<Spot> kickOff = KickOff(formation, source.at("kick-off"));
    tactic.kickOffAttack = ToTable(kickOff, kAttack);
    tactic.kickOffDefend = ToTable(kickOff, kDefend);
    tactic.saquePuertaAttack = ToTable(LineUp(formation, source.at("goal-kick attack")), kAttack);
    tactic.saquePuertaDefend = ToTable(LineUp(formation, source.at("goal-kick defend")), kDefend);

    constexpr float kFarKeeper = Globals::HEIGHT_FIELD - kKeeperOffLine;
    tactic.cornerLeftAttack = AtOneGoal(source.at("corner attack"), kFarKeeper, -1);
    tactic.cornerLeftDefend = AtOneGoal(source.at("corner defend"), kKeeperOffLine, -1);
    tactic.cornerRightAttack = AtOneGoal(source.at("corner attack"), kFarKeeper);
    tactic.cornerRightDefend = AtOneGoal(source.at("corner defend"), kKeeperOffLine);
    tactic.penaltyAttack = AtOneGoal(source.at("penalty attack"), kFarKeeper);
    tactic.penaltyDefend = AtOneGoal(source.at("penalty defend"), kKeeperOffLineAtPenalty);
    return tactic;
}

}  // namespace

// Each formation name must have a section of its own in the text; a missing one throws and ends
// the bake.
void BakeFormations(const Oven& oven) {
    const Source source = Parse(oven.ReadSource("formations.txt"));
    for (const std::string name : game::kFormationNames) {
        oven.Write("Tactics/" + name + ".bytes",
                   Storage::FileText("Tactic", MakeTactic(source, name)));
    }
}

}  // namespace bake
