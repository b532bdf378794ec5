// The file operations under the storage service, on whole paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Disk {

// Whether `name`, put after a folder, stays inside that folder.
bool IsSafeName(std::string_view name);

bool IsFile(const std::string& path);
std::optional<std::string> Read(const std::string& path);

// Writes beside `path`, syncs, and renames over it, so that a crash or a full disk leaves the old
// file whole. Makes the folders on the way. Throws StorageError.
void Replace(const std::string& path, std::string_view bytes);

// The file at `name` under `folder`, whatever the letter case of either's parts on disk.
std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view name);

}  // namespace engine::Disk
