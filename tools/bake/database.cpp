// The competitions, the clubs with their invented squads, and the default options.
#include "foundations/database.h"

#include <cctype>
#include <set>

#include "bake/roster.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "foundations/game_options.h"
#include "foundations/player_specs.h"

namespace bake {

using namespace engine;
using game::Player_Specs;
namespace Database = game::Database;

namespace {

// The values are indices too: they pick the row of kBodies and the line of roles.txt, and go into
// the record as the player's position. Reordering them means reordering those as well.
enum Role { kKeeper, kDefender, kMidfielder, kAttacker };

// The starters in the order of a 4-3-3, then the bench.
constexpr Role kSquad[game::kSquadSize] = {
    kKeeper,     kDefender,   kDefender,   kDefender,   kDefender, kMidfielder,
    kMidfielder, kMidfielder, kAttacker,   kAttacker,   kAttacker, kKeeper,
    kDefender,   kDefender,   kMidfielder, kMidfielder, kAttacker, kAttacker,
};

// In the order of the columns of roles.txt.
constexpr float Player_Specs::*kStats[] = {
    &Player_Specs::Speed, &Player_Specs::Stamina, &Player_Specs::Force, &Player_Specs::Control,
    &Player_Specs::Pass,  &Player_Specs::Shoot,   &Player_Specs::Air,
};

constexpr int kLowestStat = 50;
constexpr int kHighestStat = 95;
constexpr int kTalent = 4;  // a player is up to this much better or worse in everything
// Luck is drawn anew for each stat, while talent is drawn once per player.
constexpr int kLuck = 3;    // and this much in each stat
constexpr int kStarterBonus = 1;
constexpr int kBenchBonus = -3;
constexpr int kTutorialRating = 80;
constexpr float kForeignShare = 0.25f;  // of a club's squad
constexpr float kBeardShare = 0.25f;

constexpr Color kSkinTones[] = {Rgb(0xFFCBB0), Rgb(0xEDB08C), Rgb(0xD49468),
                                Rgb(0xAE724B), Rgb(0x805033), Rgb(0x5A3825)};
// Tones from this index on take their hair style from kDarkHairStyles and the first hair colour.
constexpr int kFirstDarkTone = 3;
constexpr Color kHairColours[] = {Rgb(0x191513), Rgb(0x38241A), Rgb(0x6B4526), Rgb(0xD8B25C),
                                  Rgb(0xB5531F)};

// How often each style turns up: bald, quiff, cropped, short, long, undercut, crest and afro.
const std::vector<int> kHairStyles = {1, 4, 3, 6, 2, 5, 1, 0};
// The place of a weight is the number stored in the record, so both lists must keep the same
// order.
const std::vector<int> kDarkHairStyles = {2, 1, 6, 2, 1, 3, 2, 4};
// The same for the bodies, by role: keepers are tall, defenders strong and midfielders slight.
const std::vector<int> kBodies[] = {
    {0, 0, 4, 0, 1, 6, 0, 1, 4, 0, 0, 1},
    {1, 2, 2, 0, 5, 5, 2, 5, 4, 0, 1, 1},
    {5, 5, 1, 4, 6, 2, 2, 2, 0, 1, 1, 0},
    {4, 4, 2, 3, 5, 4, 2, 3, 2, 1, 0, 0},
};

const std::pair<const char*, Role> kTutorialPlayers[] = {
    {"Tomas Quillen", kAttacker},  {"Bram Vellacot", kMidfielder}, {"Osvin Harlet", kMidfielder},
    {"Emil Stavrakov", kAttacker}, {"Jorik Wendahl", kKeeper},
};

// std::stoi throws on a word that does not begin with a number, which ends the bake rather than
// letting a bad figure through.
std::vector<int> Numbers(const Words& words) {
    std::vector<int> numbers;
    for (const std::string& word : words) numbers.push_back(std::stoi(word));
    return numbers;
}

// The urn holds each index as many times as its weight: {2, 0, 1} becomes 0, 0, 2, so index 0
// comes up two times in three and index 1 never. At least one weight must be above zero.
int PickWeighted(const std::vector<int>& weights, Random& random) {
    std::vector<int> urn;
    for (int i = 0; i < std::ssize(weights); ++i) urn.insert(urn.end(), weights[i], i);
    return random.Pick(urn);
}

// The game shows a name with its vowels swapped in pairs, so they are stored swapped and the name
// reads as it was invented. Nothing if it would not come back that way, or would not change.
std::optional<std::string> StoredFormOf(const std::string& shown) {
    // "Marlon Vesti" is stored as "Morlan Viste": the first vowel of a word waits in `first` until
    // the second arrives, then the two change places and the next pair begins. A vowel left
    // without a partner stays where it is.
    std::string stored = shown;
    char* first = nullptr;
    for (char& letter : stored) {
        // Pairs do not reach across a space, so a waiting vowel is dropped at the end of its word.
        if (letter == ' ') first = nullptr;
        if (std::string_view("aeiouyAEIOUY").find(letter) == std::string_view::npos) continue;
        if (!first) {
            first = &letter;
            continue;
        }
        // Two equal vowels in a pair, as in "Hanna", rule the whole name out.
        if (*first == letter) return std::nullopt;
        // The capital stays with the place and not with the letter: "Adrien" becomes "Idraen", and
        // swapping that again gives "Adrien" back.
        const char held = static_cast<char>(std::tolower(*first));
        *first = std::isupper(*first) ? static_cast<char>(std::toupper(letter)) : letter;
        letter = held;
        first = nullptr;
    }
    // A name without a full pair in either word arrives here unchanged and is refused.
    return stored == shown ? std::nullopt : std::optional(stored);
}

// Invents players and writes their records.
class Academy {
public:
    // In names.txt a [flavour] heading opens a section, and each line below it is a key followed
    // by its words; a key repeated within a flavour replaces the earlier list. In roles.txt the
    // first word is only a label: the order of the lines has to follow Role.
    explicit Academy(const Oven& oven) : oven(oven) {
        std::string flavour;
        for (const std::string& line : LinesOf(oven, "database/names.txt")) {
            const Words words = WordsOf(line);
            if (line[0] == '[') {
                flavour = line.substr(1, line.size() - 2);
            } else {
                flavours[flavour][words.at(0)].assign(words.begin() + 1, words.end());
            }
        }
        for (const std::string& line : LinesOf(oven, "database/roles.txt")) {
            const Words words = WordsOf(line);
            profiles.push_back(Numbers({words.begin() + 1, words.end()}));
        }
    }

    // Call this before any squad is trained: it reserves these names in takenNames, so that
    // InventName cannot hand one out and overwrite the player's file.
    void TrainTutorialPlayers() {
        for (const auto& [name, role] : kTutorialPlayers) {
            Random random = RandomFor(name);
            takenNames.insert(ToLower(name));
            Train(name, role, kTutorialRating, flavours.at("english"), random);
        }
    }

    // Gives the players' file names.
    std::vector<std::string> TrainSquad(const Club& club) {
        // The club's own generator keeps its draws apart from those of other clubs. They still
        // meet in takenNames: a name refused because an earlier club has it shifts every later
        // draw of this squad.
        Random random = RandomFor(club.folder + club.name);
        std::vector<std::string> squad;
        std::set<std::string> surnames, firstNames;
        for (Role role : kSquad) {
            // A national team stops at the first test and draws nothing, so all its players have
            // the home flavour.
            const bool isForeign = !club.IsNation() && random.Chance(kForeignShare);
            const Flavour& flavour = flavours.at(isForeign ? random.Pick(kAbroad) : club.flavour);
            // The squad's size so far tells starters from bench. A club rated 75 trains its
            // starters at 76 and its bench at 72.
            const int bonus = std::ssize(squad) < game::kStarters ? kStarterBonus : kBenchBonus;
            const std::string name = InventName(flavour, surnames, firstNames, random);
            squad.push_back(Train(name, role, club.rating + bonus, flavour, random));
        }
        return squad;
    }

private:
    using Flavour = std::map<std::string, Words>;

    static constexpr const char* kAbroad[] = {"latin",  "lusophone", "african", "french", "dutch",
                                              "nordic", "balkan",    "slavic",  "spanish"};

    // A squad shares no surname, and a first name only once its flavour has run out of others.
    std::string InventName(const Flavour& flavour, std::set<std::string>& surnames,
                           std::set<std::string>& firstNames, Random& random) {
        constexpr int kAttempts = 10'000;
        constexpr int kAttemptsAtNewFirstNames = 200;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const std::string& first = random.Pick(flavour.at("first"));
            // After 200 tries a first name may repeat, because a short list could otherwise never
            // fill a squad. Surnames stay unique however long it takes.
            if (attempt < kAttemptsAtNewFirstNames && firstNames.contains(first)) continue;
            std::string surname = random.Pick(flavour.at("stem"));
            surname += random.Pick(flavour.at("ending"));
            const auto stored = StoredFormOf(first + " " + surname);
            if (!stored || surnames.contains(surname)) continue;
            // This test comes last because it also takes the name; a candidate turned down later
            // would stay reserved for nobody. Names are compared without accents or capitals,
            // since the player's file is named after them and some file systems ignore case.
            if (!takenNames.insert(ToLower(RemoveAccents(*stored))).second) continue;
            surnames.insert(surname);
            firstNames.insert(first);
            return *stored;
        }
        throw std::runtime_error("a flavour of names.txt has run out of names");
    }

    // Writes one player's record and returns its file name, which is the name without accents; the
    // record itself keeps them. The draws come from one generator in a fixed order, so an added or
    // moved draw changes everything drawn after it.
    std::string Train(const std::string& name, Role role, int rating, const Flavour& flavour,
                      Random& random) const {
        Player_Specs player;
        player.Name = name;
        player.Demarcation = role;

        const int level = rating + random.Range(-kTalent, kTalent + 1);
        for (size_t i = 0; i < std::size(kStats); ++i) {
            // With a level of 78, a role figure of 6 and luck of -2 the stat is 82. A sum of 98 is
            // cut to 95, and one of 47 raised to 50.
            const int stat = level + profiles.at(role).at(i) + random.Range(-kLuck, kLuck + 1);
            player.*kStats[i] = static_cast<float>(std::clamp(stat, kLowestStat, kHighestStat));
        }

        // The flavour's "skin" line may hold at most as many weights as there are tones, because
        // the index goes straight into kSkinTones.
        const int tone = PickWeighted(Numbers(flavour.at("skin")), random);
        const bool isDark = tone >= kFirstDarkTone;
        player.ColorSkin = kSkinTones[tone];
        player.ColorHair =
            kHairColours[isDark ? 0 : PickWeighted(Numbers(flavour.at("hair")), random)];
        player.Hair = PickWeighted(isDark ? kDarkHairStyles : kHairStyles, random);
        player.Beard = random.Chance(kBeardShare);
        player.Body = PickWeighted(kBodies[role], random);

        const std::string file = RemoveAccents(name);
        oven.Write(Database::PlayerPath(file), Storage::FileText(Database::kPlayerKey, player));
        return file;
    }

    // Held by reference, so the oven must outlive the academy.
    const Oven& oven;
    std::map<std::string, Flavour> flavours;
    std::vector<std::vector<int>> profiles;  // by role
    std::set<std::string> takenNames;
};

void WriteCompetitions(const Oven& oven, const std::vector<Club>& clubs) {
    using enum game::TypeCompetition;
    // Being sorted by name, the map gives the files a fixed order, while the teams inside a
    // competition keep the order of the roster.
    std::map<std::string, game::CompetitionContent> competitions;
    // The first club to enter creates the competition; later ones set the same name and type again
    // and add themselves.
    const auto enter = [&](const std::string& name, game::TypeCompetition type, std::string club) {
        game::CompetitionContent& competition = competitions[name];
        competition.name = name;
        competition.type = type;
        competition.teams.push_back(std::move(club));
    };
    for (const Club& club : clubs) {
        // Clubs that share a folder form one competition named after it. A club with a cup is
        // entered a second time, in that cup.
        enter(club.folder, club.IsNation() ? CUP_NATIONS : LEAGUE, club.name);
        // A cup lists its entrants with the extension of a save.
        if (!club.cup.empty()) {
            enter("TRW " + club.cup + " 2021", CUP,
                  club.name + std::string(Storage::kSaveExtension));
        }
    }
    for (const auto& [name, competition] : competitions) {
        oven.Write(Database::CompetitionPath(name),
                   Storage::FileText(Database::kCompetitionKey, competition));
    }
}

}  // namespace

void BakeDatabase(const Oven& oven) {
    const Roster roster(oven);
    Academy academy(oven);
    // The tutorial names have to be taken before the first squad is invented.
    academy.TrainTutorialPlayers();
    for (const Club& club : roster.Clubs()) {
        const game::TeamData team{club.homeKit, academy.TrainSquad(club), club.abbreviation,
                                  club.name, club.awayKit};
        oven.Write(Database::TeamPath(club.folder + "/" + club.name),
                   Storage::FileText(Database::kTeamKey, team));
    }
    WriteCompetitions(oven, roster.Clubs());

    const game::GameOptions defaults{.qualitySettings = 2,
                                     .replay = true,
                                     .IK = true,
                                     .stadiumDetails = true,
                                     .bulletTimeOnShoot = true};
    oven.Write(Database::kDefaultOptionsPath, Storage::FileText(Database::kOptionsKey, defaults));
}

}  // namespace bake
