/*
 * Loads records and images from the shipped database, turns stored names into shown ones, rates
 * players and teams, and helps with pitch geometry, scene objects and slow motion. Records all
 * pass through LoadRecord and so through LoadSaveManager, while images go directly to
 * Sprite::Load. Rating a team calls LoadPlayerSpecs for each of its players, so it reads that many
 * files. BulletTime differs from the rest in running over many frames, during which it changes the
 * time scale that the whole game shares.
 */
#include "foundations/helper.h"

#include <cctype>

#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/tween.h"
#include "engine/ui/element.h"
#include "foundations/database.h"
#include "foundations/globals.h"
#include "foundations/load_save_manager.h"
#include "foundations/player_specs.h"
#include "foundations/team_data.h"
#include "foundations/teams_enum.h"

namespace game {

namespace {

constexpr std::string_view kVowels = "aeiouyAEIOUY";
// Pairs with kVowels by position, so both strings must keep the same length and order. No vowel
// maps to itself, but the mapping isn't symmetrical: 'i' gives 'e', whereas 'e' gives 'a'.
constexpr std::string_view kOtherVowels = "eaeuoiEAEUOI";

// Must equal the number of terms in SumOfStats, or both ratings leave their scale.
constexpr int kStatCount = 7;
constexpr float kOutsideLines = 0.1f;

// Time that runs no faster than this has been stopped by a pause.
constexpr float kPausedScale = 0.01f;

#define VANTOR_NAME(name) #name,
// Indexed by the value of a TeamsEnum, so the names must stand in the order of the enumerators,
// counted from 0.
constexpr const char* kTeamNames[] = {VANTOR_TEAMS(VANTOR_NAME)};
#undef VANTOR_NAME

template <class T>
T LoadRecord(const char* key, const std::string& path) {
    return LoadSaveManager::Instance().Load<T>(key, path, Location::Shipped, /*assetBundle=*/true);
}

char InCaseOf(char model, char letter) {
    return static_cast<char>(std::isupper(model) ? std::toupper(letter) : std::tolower(letter));
}

// The letters trade places but the pattern of capitals stays: "Orange" becomes "Aronge". Two
// identical vowels would show no change, so the first is replaced through ChangeVowel.
void SwapVowels(char& first, char& second) {
    const char wasFirst = first;
    first = InCaseOf(first, second);
    second = InCaseOf(second, wasFirst);
    if (first == second) first = Helper::ChangeVowel(first);
}

// "REPUBLIC of ireland" becomes "Republic Of Ireland". The shipped data is found whatever the
// letter case, so this only tidies the name.
std::string Capitalised(const std::string& name) {
    std::vector<std::string> words = Split(ToLower(name), ' ');
    std::string joined;
    for (std::string& word : words) {
        // Consecutive spaces can leave an empty word, which has no front to capitalise.
        if (!word.empty()) word.front() = ToUpper(std::string_view(word).substr(0, 1)).front();
        // Compares addresses to spot the first word, which works only because the loop takes its
        // words by reference.
        if (&word != &words.front()) joined += ' ';
        joined += word;
    }
    return joined;
}

float SumOfStats(const Player_Specs& player) {
    return player.Air + player.Speed + player.Force + player.Control + player.Stamina +
           player.Pass + player.Shoot;
}

bool IsPaused() { return Time::Scale() <= kPausedScale; }

// However slow motion ends, even with its owner's destruction, time doesn't stay slow.
struct FullSpeedAfterwards {
    ~FullSpeedAfterwards() {
        if (!IsPaused()) Time::SetScale(1);
    }
};

}  // namespace

std::string Helper::CheckCompetitionExceptions(const std::string& competition) {
    const bool isCup = std::ranges::count(Globals::ARRAY_COMPETITIONS_CONTINENTAL, competition) > 0;
    return isCup ? Database::kNationsFolder : competition;
}

CompetitionContent Helper::LoadCompetitionContent(const std::string& competition) {
    return LoadRecord<CompetitionContent>(Database::kCompetitionKey,
                                          Database::CompetitionPath(competition));
}

TeamData Helper::LoadTeamData(const std::string& folder, const std::string& club) {
    return LoadRecord<TeamData>(Database::kTeamKey, Database::TeamPath(folder + "/" + club));
}

Player_Specs Helper::LoadPlayerSpecs(const std::string& storedName) {
    return LoadRecord<Player_Specs>(Database::kPlayerKey, Database::PlayerPath(storedName));
}

Sprite Helper::LoadShield(const std::string& folder, const std::string& club) {
    return Sprite::Load(Database::ShieldPath(folder, Capitalised(club)));
}

Sprite Helper::LoadShieldDirectPath(const std::string& path) {
    // At least one slash is needed. Without it there is a single part, the index wraps around and
    // at() throws std::out_of_range.
    const std::vector<std::string> parts = Split(path, '/');
    return Sprite::Load(Database::ShieldPath(parts.at(parts.size() - 2), parts.back()));
}

Sprite Helper::LoadPlayerPicture(const std::string& storedName) {
    return Sprite::Load(Database::PicturePath(storedName));
}

std::string Helper::ResolvePlayerName(const std::string& storedName) {
    std::string shown = storedName;
    // The vowel of the current word that still waits for a partner. "banana split" becomes "benana
    // split": the third 'a' meets a space before another vowel, and the 'i' stays alone. The
    // pointer remains valid because the string never changes length.
    char* unpaired = nullptr;
    for (char& letter : shown) {
        if (letter == ' ') unpaired = nullptr;
        if (kVowels.find(letter) == kVowels.npos) continue;
        if (unpaired) SwapVowels(*unpaired, letter);
        unpaired = unpaired ? nullptr : &letter;
    }
    if (shown == storedName) {
        LogError("Player NAME was not converted to a different name: {}", shown);
    }
    return shown;
}

char Helper::ChangeVowel(char vowel) {
    const size_t index = kVowels.find(vowel);
    return index == kVowels.npos ? vowel : kOtherVowels[index];
}

std::string Helper::RemoveDiacritics(const std::string& text) { return RemoveAccents(text); }

std::string Helper::ConvertStringToTeam(TeamsEnum team) {
    // Double underscores go first, or each would end up as two spaces. A_B__C becomes "A
    // B-C.bytes".
    const std::string hyphenated = ReplaceAll(kTeamNames[static_cast<int>(team)], "__", "-");
    return ReplaceAll(hyphenated, "_", " ").append(Database::kExtension);
}

int Helper::ComputeBenchmarkPlayer(const Player_Specs& player) {
    // The sum loses its fraction before an integer division: 524.6 becomes 524, and 524 / 7 gives
    // 74.
    return static_cast<int>(SumOfStats(player)) / kStatCount;
}

int Helper::ComputeBenchmarkScore(const TeamData& team) {
    // Also keeps the division below from dividing by zero.
    if (team.players.empty()) throw std::invalid_argument(team.TeamName + " has no players");
    float total = 0;
    for (const std::string& name : team.players) total += SumOfStats(LoadPlayerSpecs(name));
    // Rounds down once, at the end: two players with sums of 490 and 525 give 1015 / 14 = 72.5,
    // hence 72.
    return static_cast<int>(total / static_cast<float>(team.players.size() * kStatCount));
}

bool Helper::IsInFieldLimits(float x, float z, float epsilon) {
    return std::abs(x) <= Globals::WIDTH_FIELD / 2 + epsilon &&
           std::abs(z) <= Globals::HEIGHT_FIELD / 2 + epsilon;
}

Vec3 Helper::GetClosestPointInFieldLimits(Vec3 position) {
    // The result may lie just beyond the lines: x = 50 becomes 40.1, which IsInFieldLimits rejects
    // unless its epsilon allows for it.
    constexpr float kMaxX = Globals::WIDTH_FIELD / 2 + kOutsideLines;
    constexpr float kMaxZ = Globals::HEIGHT_FIELD / 2 + kOutsideLines;
    return {Clamp(position.x, -kMaxX, kMaxX), 0, Clamp(position.z, -kMaxZ, kMaxZ)};
}

bool Helper::ThreeRayCast(Vec3 origin, Vec3 direction, float maxDistance, float width,
                          CastHit& hit) {
    static const LayerMask kPlayers = MaskOf({"Player"});
    const Vec3 side = Vec3(-direction.z, 0, direction.x) * width;
    for (Vec3 offset : {kZero, side, -side}) {
        // Adding the offset again makes the side rays diverge. With a width of 1 and a distance of
        // 10, they start 1 aside and aim at a point 2 aside. The middle ray goes first, and the
        // first hit is taken even if another ray would find a nearer player.
        const Vec3 reach = direction * maxDistance + offset;
        if (const auto found = Physics::Raycast(origin + offset, reach, maxDistance, kPlayers)) {
            hit = *found;
            return true;
        }
    }
    return false;
}

Vec3 Helper::ModifyDirection(Vec3 direction, Vec3 axis, float degrees) {
    return AngleAxis(degrees, axis) * (IsZero(direction) ? kForward : Normalized(direction));
}

SceneObject* Helper::SearchHierarchyForBone(SceneObject& root, std::string_view name) {
    return root.name == name ? &root : root.FindDescendant(name);
}

TexturePtr Helper::GetTextureFromPlayerModel(const SceneObject& character) {
    const Renderer* renderer = character.Get<Renderer>();
    return renderer && renderer->material ? renderer->material->MainTexture() : nullptr;
}

void Helper::DrawLineUI(SceneObject& rectangle, Vec3 from, Vec3 to, int lineWidth) {
    ui::Element& element = rectangle.Require<ui::Element>();
    element.size = {Distance(from, to), lineWidth};
    // With its pivot at the left end, the rectangle turns about `from`. A line from (0, 0) to (3,
    // 4) is 5 long and turned by about 53 degrees.
    element.pivot = ui::kLeft;
    rectangle.SetPosition(from);
    rectangle.SetRotation(Euler(0, 0, std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg));
}

// `newScale` must exceed kPausedScale, or the slow motion would pass for a pause and never
// advance.
Routine Helper::BulletTime(float newScale, float timeToRecover) {
    const FullSpeedAfterwards guard;
    for (float elapsed = 0; elapsed < timeToRecover;) {
        const float recovery = Eased(Ease::OutQuad, elapsed / timeToRecover);
        if (!IsPaused()) Time::SetScale(Lerp(newScale, 1, recovery));
        co_await NextFrame();
        // Tested again because a pause may have begun during the wait. Paused frames don't count
        // towards the recovery.
        if (!IsPaused()) elapsed += Time::Delta();
    }
}

}  // namespace game
