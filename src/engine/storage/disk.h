// The file operations under the storage service, on whole paths.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Disk {

// Whether `name`, put after a folder, stays inside that folder.
bool IsSafeName(std::string_view name);

bool IsFile(const std::string& path);

// The bytes of the regular file at `path`, or nothing if there is none there or only a folder.
// Throws StorageError for what is there but is no file to read (a pipe, a device) or holds more
// than `largest` bytes; nothing is read from it, so neither can hold the game up.
std::optional<std::string> Read(const std::string& path, std::size_t largest);

// Writes `name` in `folder` whole or not at all: a new file beside it is written, synced and
// renamed over it, and the folder synced, so that a crash or a full disk leaves the old file whole.
// Makes the folders on the way, each synced into its parent, and follows no link inside `folder`.
// Throws StorageError.
void Replace(const std::string& folder, std::string_view name, std::string_view bytes);

// Moves the file at `path` out of the way, to `path` + ".bad" or, if that is taken, the first free
// name after it; never over another file. Where it went, or nothing if it couldn't be moved.
std::optional<std::string> SetAside(const std::string& path);

// The file at `name` under `folder`, whatever the letter case of either's parts on disk.
std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view name);

}  // namespace engine::Disk
