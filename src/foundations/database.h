// Where each record of the shipped database lies, and under which key.
#pragma once

#include <string>
#include <string_view>

namespace game::Database {

inline constexpr std::string_view kExtension = ".bytes";

inline constexpr const char* kCompetitionKey = "Competition";
inline constexpr const char* kTeamKey = "Team";
inline constexpr const char* kPlayerKey = "Player";
inline constexpr const char* kTacticKey = "Tactic";
inline constexpr const char* kOptionsKey = "options";

inline constexpr const char* kDefaultOptionsPath = "options.bytes";
// Holds the nations, whichever cup they play in.
inline constexpr const char* kNationsFolder = "International";

// A club is sometimes named by its file.
inline std::string WithoutExtension(std::string_view name) {
    if (name.ends_with(kExtension)) name.remove_suffix(kExtension.size());
    return std::string(name);
}

inline std::string Path(const std::string& inside) { return "Assets/_Game/Database/" + inside; }

inline std::string CompetitionPath(const std::string& name) {
    return Path("Competitions/" + name + ".bytes");
}
// `team` is a competition's folder, a slash and the club.
inline std::string TeamPath(const std::string& team) {
    return Path("Teams/" + WithoutExtension(team) + ".bytes");
}
inline std::string PlayerPath(const std::string& name) {
    return Path("Players/" + name + ".bytes");
}
inline std::string ShieldPath(const std::string& folder, const std::string& club) {
    return Path("Flags/" + folder + "/" + WithoutExtension(club) + ".png");
}
inline std::string PicturePath(const std::string& player) {
    return Path("Pictures/" + player + ".png");
}
inline std::string TacticPath(const std::string& name) { return "Tactics/" + name + ".bytes"; }

}  // namespace game::Database
