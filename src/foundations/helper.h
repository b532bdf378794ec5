// Small services that many parts of the game share.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace engine {
struct CastHit;
struct Sprite;
}  // namespace engine

namespace game {

struct CompetitionContent;
struct Player_Specs;
struct TeamData;
enum class TeamsEnum;

class Helper {
public:
    enum class MyBool { NO, ALMOST, YES };

    Helper() = delete;

    // The database. A missing record is logged and throws StorageError; a missing image is empty.

    // The folder of a competition's clubs.
    static std::string CheckCompetitionExceptions(const std::string& competition);
    static CompetitionContent LoadCompetitionContent(const std::string& competition);
    static TeamData LoadTeamData(const std::string& folder, const std::string& club);
    static Player_Specs LoadPlayerSpecs(const std::string& storedName);
    // In whatever letter case the club is written.
    static Sprite LoadShield(const std::string& folder, const std::string& club);
    // `path` ends in a folder, a slash and a club.
    static Sprite LoadShieldDirectPath(const std::string& path);
    static Sprite LoadPlayerPicture(const std::string& storedName);

    // Names.

    // The name under which a player is shown: that of his record with its vowels swapped in pairs.
    static std::string ResolvePlayerName(const std::string& storedName);
    static char ChangeVowel(char vowel);
    static std::string RemoveDiacritics(const std::string& text);
    // The club's file name, extension included.
    static std::string ConvertStringToTeam(TeamsEnum team);

    // Ratings from 0 to 100: the mean of the seven stats as stored.

    static int ComputeBenchmarkPlayer(const Player_Specs& player);
    static int ComputeBenchmarkScore(const TeamData& team);

    // Geometry.

    // The lines count as inside.
    static bool IsInFieldLimits(float x, float z, float epsilon = 0.0f);
    // On the ground, at most a hand's width outside the lines.
    static Vec3 GetClosestPointInFieldLimits(Vec3 position);
    // Looks for a player along a ray, then along two that start `width` to each side and spread.
    static bool ThreeRayCast(Vec3 origin, Vec3 direction, float maxDistance, float width,
                             CastHit& hit);
    // The unit direction turned about a world axis. No direction counts as forward.
    static Vec3 ModifyDirection(Vec3 direction, Vec3 axis, float degrees);
    // Does not clamp.
    static constexpr float Remap(float value, float fromMin, float fromMax, float toMin,
                                 float toMax) {
        return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
    }

    // Objects.

    // `root` itself first, then depth first.
    static SceneObject* SearchHierarchyForBone(SceneObject& root, std::string_view name);
    static TexturePtr GetTextureFromPlayerModel(const SceneObject& character);
    // Stretches an interface rectangle into a line.
    static void DrawLineUI(SceneObject& rectangle, Vec3 from, Vec3 to, int lineWidth);

    // Slow motion that eases back to full speed. A pause outlasts it.
    static Routine BulletTime(float newScale, float timeToRecover);
};

}  // namespace game
