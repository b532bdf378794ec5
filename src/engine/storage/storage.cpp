#include "engine/storage/storage.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/storage/disk.h"

namespace engine::Storage {

namespace {

std::string saveFolder;
std::string dataFolder;
std::map<std::string, std::string, std::less<>> cache;
std::vector<std::string> setAside;  // since they were last taken

// Every save the game writes is a small fraction of this; a file beyond it has gone wrong, such as
// one grown by megabytes of keys the game doesn't know.
constexpr std::size_t kLargestSave = 1 << 20;
// Of a file read byte for byte: the largest the game ships is a small fraction of it.
constexpr std::size_t kLargestFile = 64 << 20;
constexpr const char* kLockName = "in-use.lock";

// The save folder this copy of the game holds, by a lock on it that lasts as long as the program or
// until another folder is chosen.
struct Claim {
    std::string folder;
    int lock = -1;
    bool heldElsewhere = false;

    void Release() {
        if (lock >= 0) ::close(lock);
        *this = {};
    }
};

Claim claim;

bool IsHeldElsewhere() { return claim.heldElsewhere && claim.folder == SaveFolder(); }

// SDL hands out folders with a closing slash, to be freed by the caller.
std::string TakeFolder(char* path) {
    std::string folder = path ? path : "./";
    SDL_free(path);
    folder.pop_back();
    return folder;
}

std::string FileName(std::string_view name, Location location) {
    std::string file(name);
    if (location == Location::Local && !name.ends_with(kSaveExtension)) file += kSaveExtension;
    return file;
}

// The player, or we, may yet be able to rescue a damaged save. Another copy of the game using the
// folder may be about to write it whole again, so its files stay where they are.
void SetAside(const std::string& file, const char* damage) {
    setAside.push_back(file);
    if (IsHeldElsewhere()) {
        LogWarning("SAVETAG: {} is damaged ({}); another copy of the game is using it", file,
                   damage);
        return;
    }
    const std::optional<std::string> kept = Disk::SetAside(SaveFolder(), file);
    LogWarning("SAVETAG: {} is damaged ({}){}", file, damage, kept ? "; kept as " + *kept : "");
}

Value ParseKeys(const std::string& text) {
    Value keys = Value::Parse(text);
    keys.AsObject();
    return keys;
}

// The text of a save, which is missing if there is nothing at all of that name. Throws StorageError
// for a file that is damaged, including one that is no file at all.
std::optional<std::string> ReadSave(const std::string& file, Location location,
                                    std::size_t largest) {
    if (location != Location::Local) return ReadBytes(file, location);
    return Disk::IsSafeName(file) ? Disk::ReadIn(SaveFolder(), file, largest) : std::nullopt;
}

Value KeysToKeep(const std::string& file, Location location) {
    try {
        const std::optional<std::string> text = ReadSave(file, location, kLargestSave);
        return text ? ParseKeys(*text) : Value();
    } catch (const StorageError& error) {
        if (location == Location::Local) SetAside(file, error.what());
        return Value();
    }
}

}  // namespace

const std::string& SaveFolder() {
    if (saveFolder.empty()) saveFolder = TakeFolder(SDL_GetPrefPath("Vantor", "Vantor Football"));
    return saveFolder;
}

void SetSaveFolder(std::string folder) { saveFolder = std::move(folder); }

bool ClaimSaveFolder() {
    if (claim.folder == SaveFolder()) return !claim.heldElsewhere;
    claim.Release();
    claim.folder = SaveFolder();
    std::error_code error;
    std::filesystem::create_directories(claim.folder, error);
    // On the folder itself, so that nothing in it, a link, a folder or a file deleted while the
    // game runs, lets a second copy in. A disk that locks only what is open for writing, as a
    // network one does, gets a file of its own in the folder to lock.
    claim.lock = ::open(claim.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool locked = claim.lock < 0 || ::flock(claim.lock, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno != EWOULDBLOCK) {
        const int folder = std::exchange(claim.lock, -1);
        claim.lock = ::openat(folder, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        ::close(folder);
        locked = claim.lock < 0 || ::flock(claim.lock, LOCK_EX | LOCK_NB) == 0;
    }
    // A folder where no lock can be made is one where no save can be made either.
    if (locked) return true;
    claim.heldElsewhere = errno == EWOULDBLOCK;
    if (claim.heldElsewhere) {
        LogWarning(
            "SAVETAG: Another copy of the game is using the save folder {}; this one will "
            "not save",
            claim.folder);
    }
    return !claim.heldElsewhere;
}

bool IsSaveFolderInUseElsewhere() { return IsHeldElsewhere(); }

std::vector<std::string> TakeSetAside() { return std::exchange(setAside, {}); }

const std::string& DataFolder() {
    if (dataFolder.empty()) dataFolder = TakeFolder(SDL_GetBasePath()) + "/../data";
    return dataFolder;
}

void SetDataFolder(std::string folder) { dataFolder = std::move(folder); }

std::optional<std::string> FindShipped(std::string_view address) {
    if (!Disk::IsSafeName(address)) return std::nullopt;
    return Disk::FindIgnoringCase(DataFolder(), address);
}

bool Exists(std::string_view name, Location location) {
    if (location == Location::Shipped) return FindShipped(name).has_value();
    if (location == Location::Cache) return cache.contains(name);
    return Disk::IsSafeName(name) && Disk::IsFileIn(SaveFolder(), FileName(name, location));
}

bool HasKey(std::string_view key, std::string_view name, Location location) {
    return TryLoad<Value>(key, name, location).has_value();
}

void Delete(std::string_view name, Location location) {
    if (location == Location::Cache) cache.erase(std::string(name));
    if (location == Location::Local && Disk::IsSafeName(name) && !IsHeldElsewhere()) {
        Disk::Remove(SaveFolder(), FileName(name, location));
    }
}

std::optional<std::string> ReadBytes(std::string_view name, Location location) {
    if (location == Location::Cache) {
        const auto file = cache.find(name);
        return file == cache.end() ? std::nullopt : std::optional(file->second);
    }
    try {
        if (location == Location::Shipped) {
            const std::optional<std::string> path = FindShipped(name);
            return path ? Disk::Read(*path, kLargestFile) : std::nullopt;
        }
        return Disk::IsSafeName(name) ? Disk::ReadIn(SaveFolder(), name, kLargestFile)
                                      : std::nullopt;
    } catch (const StorageError& error) {
        if (location == Location::Local) SetAside(std::string(name), error.what());
        if (location == Location::Shipped) LogError("{} can't be read: {}", name, error.what());
        return std::nullopt;
    }
}

bool WriteBytes(std::string_view name, std::string_view bytes, Location location) {
    if (location == Location::Cache) {
        cache[std::string(name)] = bytes;
        return true;
    }
    try {
        if (location == Location::Shipped) throw StorageError("shipped data is read-only");
        if (!Disk::IsSafeName(name)) throw StorageError("the name leads out of the save folder");
        if (IsHeldElsewhere()) throw StorageError("another copy of the game is using the folder");
        Disk::Replace(SaveFolder(), name, bytes);
        return true;
    } catch (const StorageError& error) {
        LogError("SAVETAG: Could not save {}: {}", name, error.what());
        return false;
    }
}

void LoadValue(std::string_view key, std::string_view name, Location location,
               const std::function<void(const Value&)>& read) {
    const std::string file = FileName(name, location);
    const auto damaged = [&](const StorageError& error) {
        if (location == Location::Local) SetAside(file, error.what());
        return StorageError("SAVETAG: " + file + " is damaged: " + error.what());
    };
    std::optional<std::string> text;
    try {
        text = ReadSave(file, location, kLargestSave);
    } catch (const StorageError& error) {
        throw damaged(error);
    }
    if (!text) throw StorageError("SAVETAG: There is no file " + file);

    try {
        const Value keys = ParseKeys(*text);
        if (const Value* value = keys.Find(key)) return read(*value);
    } catch (const StorageError& error) {
        throw damaged(error);
    }
    throw StorageError("SAVETAG: There is no key " + std::string(key) + " in " + file);
}

bool SaveValue(std::string_view key, Value value, std::string_view name, Location location) {
    const std::string file = FileName(name, location);
    Value keys = KeysToKeep(file, location);
    keys.Set(key, std::move(value));
    return WriteBytes(file, keys.ToJson(), location);
}

}  // namespace engine::Storage
