// Named files that hold values under keys: the player's saves and the data shipped with the game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace engine {

enum class Location {
    Local,    // the save folder; a name gets kSaveExtension unless it ends in it already
    Shipped,  // the data folder: read-only, and names are matched without regard to letter case
    Cache,    // memory
};

// Names use "/" and may hold folders, which are made on demand. A name that would lead out of its
// location is treated as a file that doesn't exist and can't be written.
namespace Storage {

inline constexpr std::string_view kSaveExtension = ".sav";

// Unless set, the save folder is the user's preference folder and the data folder is `../data`
// from the executable.
const std::string& SaveFolder();
void SetSaveFolder(std::string folder);

// Takes the save folder for this copy of the game, for as long as it runs: two copies saving into
// one folder would lose each other's saves. False if another running copy holds it; this copy then
// saves nothing and sets nothing aside there, and says so in the log. A program that never claims
// its folder saves as it pleases.
bool ClaimSaveFolder();
bool IsSaveFolderInUseElsewhere();

// The saves found damaged and set aside since the last call, by name in the save folder, so that
// the player can be told what was lost.
std::vector<std::string> TakeSetAside();
const std::string& DataFolder();
void SetDataFolder(std::string folder);

// Where a shipped file lies on disk, if there is one at that address.
std::optional<std::string> FindShipped(std::string_view address);

bool Exists(std::string_view name, Location location = Location::Local);
bool HasKey(std::string_view key, std::string_view name, Location location = Location::Local);
void Delete(std::string_view name, Location location = Location::Local);

// Whole files, byte for byte, under exactly the name given: no extension is added.
std::optional<std::string> ReadBytes(std::string_view name, Location location);
bool WriteBytes(std::string_view name, std::string_view bytes, Location location);

// Hands the value under `key` to `read`. Throws StorageError if the file or key is missing, the
// file can't be parsed, or `read` throws one. A damaged save is first set aside as NAME.bad (or
// NAME.bad2 and on, if that is taken), with a warning in the log. So is anything in a save's place
// that is not a regular file, and a save too large for any the game writes.
void LoadValue(std::string_view key, std::string_view name, Location location,
               const std::function<void(const Value&)>& read);

// Replaces what `key` held and keeps the file's other keys. The file ends up old or new, never
// half; a failure is logged and gives false.
bool SaveValue(std::string_view key, Value value, std::string_view name, Location location);

// Throws StorageError, as LoadValue does. A record with a `bool IsSound() const` counts as damaged
// when that says no.
template <class T>
T Load(std::string_view key, std::string_view name, Location location = Location::Local) {
    T item{};
    LoadValue(key, name, location, [&item](const Value& value) {
        FromValue(value, item);
        if constexpr (requires { item.IsSound(); }) {
            if (!item.IsSound()) throw StorageError("its contents don't add up");
        }
    });
    return item;
}

// For files that may well be missing or damaged.
template <class T>
std::optional<T> TryLoad(std::string_view key, std::string_view name,
                         Location location = Location::Local) {
    try {
        return Load<T>(key, name, location);
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

template <class T>
bool Save(std::string_view key, const T& item, std::string_view name,
          Location location = Location::Local) {
    return SaveValue(key, ToValue(item), name, location);
}

// The text of a file that holds just `item` under `key`, for tools that make shipped data.
template <class T>
std::string FileText(std::string_view key, const T& item) {
    Value file;
    file.Set(key, ToValue(item));
    return file.ToJson();
}

}  // namespace Storage
}  // namespace engine
