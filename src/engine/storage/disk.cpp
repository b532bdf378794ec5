#include "engine/storage/disk.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/storage/value.h"

namespace engine::Disk {

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }

    const int number;
};

bool WriteAndSync(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.number) == 0;
}

std::optional<fs::path> EntryIgnoringCase(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (::strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0) return entry.path();
    }
    return std::nullopt;
}

}  // namespace

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != name.npos || name.find('\\') != name.npos) return false;
    for (const fs::path& part : fs::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;

    std::string bytes;
    char block[16384];
    while (const ssize_t count = ::read(file.number, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);  // if this fails, so does the opening below

    const std::string temporary = path + ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !WriteAndSync(file, bytes) ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        throw StorageError(reason);
    }

    // The rename itself is on disk only once the folder is.
    const Descriptor parent(folder, O_RDONLY | O_DIRECTORY);
    if (parent.IsOpen()) ::fsync(parent.number);
}

std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view name) {
    std::string exact = folder + "/" + std::string(name);
    if (IsFile(exact)) return exact;

    fs::path found = folder;
    for (const fs::path& part : fs::path(name)) {
        const std::optional<fs::path> entry = EntryIgnoringCase(found, part);
        if (!entry) return std::nullopt;
        found = *entry;
    }
    if (!IsFile(found)) return std::nullopt;
    return found.string();
}

}  // namespace engine::Disk
