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

// The same, and whether there is a regular file, of `name` inside `folder`: past a link to a folder
// or a folder that is missing, there is none.
std::optional<std::string> ReadIn(const std::string& folder, std::string_view name,
                                  std::size_t largest);
bool IsFileIn(const std::string& folder, std::string_view name);

// Writes `name` in `folder` whole or not at all: a new file beside it is written, synced and
// renamed over it, and the folder synced, so that a crash or a full disk leaves the old file whole.
// Makes the folders on the way, each synced into its parent, and follows no link inside `folder`.
// Throws StorageError.
void Replace(const std::string& folder, std::string_view name, std::string_view bytes);

// Moves the file `name` in `folder` out of the way, to its name + ".bad" or, if that is taken, the
// first free name after it; never over another file, and through no link. The name it was given,
// or nothing if it couldn't be moved.
std::optional<std::string> SetAside(const std::string& folder, std::string_view name);

// Deletes the file `name` in `folder`, reached through no link.
void Remove(const std::string& folder, std::string_view name);

// The file at `name` under `folder`, whatever the letter case of either's parts on disk.
std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view name);

}  // namespace engine::Disk
