#include "engine/storage/storage.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdio>
#include <map>

#include "engine/core/log.h"
#include "engine/storage/disk.h"

namespace engine::Storage {

namespace {

std::string saveFolder;
std::string dataFolder;
std::map<std::string, std::string, std::less<>> cache;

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

std::string SavePath(std::string_view file) { return SaveFolder() + "/" + std::string(file); }

// The player, or we, may yet be able to rescue a damaged save.
void SetAside(const std::string& file, const char* damage) {
    const std::string path = SavePath(file);
    const bool kept = std::rename(path.c_str(), (path + ".bad").c_str()) == 0;
    LogWarning("SAVETAG: {} is damaged ({}){}", file, damage, kept ? "; kept as .bad" : "");
}

Value ParseKeys(const std::string& text) {
    Value keys = Value::Parse(text);
    keys.AsObject();
    return keys;
}

Value KeysToKeep(const std::string& file, Location location) {
    const std::optional<std::string> text = ReadBytes(file, location);
    if (!text) return Value();
    try {
        return ParseKeys(*text);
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
    return Disk::IsSafeName(name) && Disk::IsFile(SavePath(FileName(name, location)));
}

bool HasKey(std::string_view key, std::string_view name, Location location) {
    return TryLoad<Value>(key, name, location).has_value();
}

void Delete(std::string_view name, Location location) {
    if (location == Location::Cache) cache.erase(std::string(name));
    if (location == Location::Local && Disk::IsSafeName(name)) {
        std::remove(SavePath(FileName(name, location)).c_str());
    }
}

std::optional<std::string> ReadBytes(std::string_view name, Location location) {
    if (location == Location::Cache) {
        const auto file = cache.find(name);
        return file == cache.end() ? std::nullopt : std::optional(file->second);
    }
    if (location == Location::Shipped) {
        const std::optional<std::string> path = FindShipped(name);
        return path ? Disk::Read(*path) : std::nullopt;
    }
    return Disk::IsSafeName(name) ? Disk::Read(SavePath(name)) : std::nullopt;
}

bool WriteBytes(std::string_view name, std::string_view bytes, Location location) {
    if (location == Location::Cache) {
        cache[std::string(name)] = bytes;
        return true;
    }
    try {
        if (location == Location::Shipped) throw StorageError("shipped data is read-only");
        if (!Disk::IsSafeName(name)) throw StorageError("the name leads out of the save folder");
        Disk::Replace(SavePath(name), bytes);
        return true;
    } catch (const StorageError& error) {
        LogError("SAVETAG: Could not save {}: {}", name, error.what());
        return false;
    }
}

void LoadValue(std::string_view key, std::string_view name, Location location,
               const std::function<void(const Value&)>& read) {
    const std::string file = FileName(name, location);
    const std::optional<std::string> text = ReadBytes(file, location);
    if (!text) throw StorageError("SAVETAG: There is no file " + file);

    try {
        const Value keys = ParseKeys(*text);
        if (const Value* value = keys.Find(key)) return read(*value);
    } catch (const StorageError& error) {
        if (location == Location::Local) SetAside(file, error.what());
        throw StorageError("SAVETAG: " + file + " is damaged: " + error.what());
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
