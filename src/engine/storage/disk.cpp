#include "engine/storage/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include "engine/storage/value.h"

namespace engine::Disk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr int kNamesTried = 100;  // for a temporary file, or for a damaged one set aside

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (IsOpen()) ::close(number);
    }
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }

    bool IsOpen() const { return number >= 0; }

    int number;
};

[[noreturn]] void Fail(std::string_view what, int error = errno) {
    throw StorageError(std::string(what) + ": " + std::strerror(error));
}

bool WriteAndSync(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.number) == 0;
}

Descriptor OpenFolder(const std::string& path) {
    return Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The folder `name` inside `parent`, as long as it is one and not a link to one elsewhere.
Descriptor Inside(const Descriptor& parent, const std::string& name) {
    return Descriptor(
        ::openat(parent.number, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The folder `name` inside `parent`, made if it isn't there. A link is not followed out of the
// save folder, and a new folder is synced into its parent, or a crash could lose the folder with
// the file that is about to go in it.
Descriptor FolderIn(const Descriptor& parent, const std::string& name) {
    const bool made = ::mkdirat(parent.number, name.c_str(), 0755) == 0;
    if (!made && errno != EEXIST) Fail("cannot make the folder " + name);
    Descriptor folder = Inside(parent, name);
    if (!folder.IsOpen()) Fail("cannot open the folder " + name);
    if (made && ::fsync(parent.number) != 0) Fail("cannot sync the folder that holds " + name);
    return folder;
}

// The folder that holds `name` inside `folder`, reached through no link; not open if there is
// none such.
Descriptor ExistingFolderOf(const std::string& folder, const fs::path& name) {
    Descriptor at = OpenFolder(folder);
    for (const fs::path& part : name.parent_path()) {
        if (!at.IsOpen()) break;
        at = Inside(at, part);
    }
    return at;
}

std::string TemporaryName(const std::string& file) {
    static std::mt19937_64 random(std::random_device{}() ^ static_cast<uint64_t>(::getpid()));
    return file + "." + std::to_string(random() % 1'000'000'000) + std::string(kTemporaryEnd);
}

// A new file of a name nobody has taken: whatever lies at the names tried, a link, a leftover or
// another's file, is neither followed nor written over.
std::pair<std::string, Descriptor> CreateTemporary(const Descriptor& folder,
                                                   const std::string& file) {
    for (int tried = 0; tried < kNamesTried; ++tried) {
        std::string name = TemporaryName(file);
        Descriptor created(::openat(folder.number, name.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (created.IsOpen()) return {std::move(name), std::move(created)};
        if (errno != EEXIST) break;
    }
    Fail("cannot make a file beside " + file);
}

// What saves of `file` cut short by a crash left behind, now that it is whole.
void RemoveLeftovers(const Descriptor& at, const std::string& file) {
    DIR* const folder = ::fdopendir(::dup(at.number));
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(file + ".") && name.ends_with(kTemporaryEnd)) {
            ::unlinkat(at.number, entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

// Gives `file` the name `kept` unless that is taken. A disk that can't be told not to rename over
// a file, as a network disk can't, gets the new name as a second link to the file first.
bool MoveUnlessTaken(const Descriptor& at, const std::string& file, const std::string& kept) {
    if (::renameat2(at.number, file.c_str(), at.number, kept.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) return false;
    return ::linkat(at.number, file.c_str(), at.number, kept.c_str(), 0) == 0 &&
           ::unlinkat(at.number, file.c_str(), 0) == 0;
}

std::optional<std::string> ReadOpened(const Descriptor& file, std::size_t largest) {
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.number, &status) != 0) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return std::nullopt;  // a name taken, not a save gone bad
    if (!S_ISREG(status.st_mode)) throw StorageError("it is not a file");
    if (static_cast<std::size_t>(status.st_size) > largest) throw StorageError("it is too large");

    std::string bytes;
    char block[16384];
    while (const ssize_t count = ::read(file.number, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
        if (bytes.size() > largest)
            throw StorageError("it is too large");  // it grew as it was read
    }
    return bytes;
}

// Opening a pipe waits for a writer unless it is told not to.
constexpr int kReading = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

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

std::optional<std::string> Read(const std::string& path, std::size_t largest) {
    return ReadOpened(Descriptor(::open(path.c_str(), kReading)), largest);
}

std::optional<std::string> ReadIn(const std::string& folder, std::string_view name,
                                  std::size_t largest) {
    const fs::path path(name);
    const Descriptor at = ExistingFolderOf(folder, path);
    if (!at.IsOpen()) return std::nullopt;
    return ReadOpened(Descriptor(::openat(at.number, path.filename().c_str(), kReading)), largest);
}

bool IsFileIn(const std::string& folder, std::string_view name) {
    const fs::path path(name);
    const Descriptor at = ExistingFolderOf(folder, path);
    struct stat status {};
    return at.IsOpen() && ::fstatat(at.number, path.filename().c_str(), &status, 0) == 0 &&
           S_ISREG(status.st_mode);
}

void Replace(const std::string& folder, std::string_view name, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(folder, error);  // if this fails, so does the opening below
    Descriptor at = OpenFolder(folder);
    if (!at.IsOpen()) Fail("cannot open the save folder");
    const fs::path path(name);
    for (const fs::path& part : path.parent_path()) at = FolderIn(at, part);

    const std::string file = path.filename();
    const auto [temporary, written] = CreateTemporary(at, file);
    if (!WriteAndSync(written, bytes) ||
        ::renameat(at.number, temporary.c_str(), at.number, file.c_str()) != 0) {
        const int reason = errno;
        ::unlinkat(at.number, temporary.c_str(), 0);
        Fail("cannot write " + file, reason);
    }
    // The rename itself is on disk only once the folder is.
    if (::fsync(at.number) != 0) Fail("cannot sync the folder of " + file);
    RemoveLeftovers(at, file);
}

std::optional<std::string> SetAside(const std::string& folder, std::string_view name) {
    const fs::path path(name);
    const Descriptor at = ExistingFolderOf(folder, path);
    const std::string file = path.filename();
    for (int tried = 1; at.IsOpen() && tried <= kNamesTried; ++tried) {
        std::string kept = file + ".bad" + (tried > 1 ? std::to_string(tried) : "");
        if (MoveUnlessTaken(at, file, kept)) return kept;
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

void Remove(const std::string& folder, std::string_view name) {
    const fs::path path(name);
    const Descriptor at = ExistingFolderOf(folder, path);
    if (at.IsOpen()) ::unlinkat(at.number, path.filename().c_str(), 0);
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
