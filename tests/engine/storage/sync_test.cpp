// A save is on disk only once every file and folder on its way is synced, in the right order, and a
// sync that fails is a save that fails. The test program stands in for the system's calls that
// sync, rename and make folders, to see them and to make them fail.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/storage.h"
#include "support/sandbox.h"

namespace {

std::vector<std::string>* calls = nullptr;  // while a test watches
std::string failingSyncOf;                  // a path whose sync fails

std::string PathOf(int descriptor) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string();
}

void Note(std::string call) {
    if (calls) calls->push_back(std::move(call));
}

}  // namespace

extern "C" int fsync(int descriptor) {
    Note("sync " + PathOf(descriptor));
    if (!failingSyncOf.empty() && PathOf(descriptor) == failingSyncOf) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    Note(std::string("rename to ") + PathOf(toFolder) + "/" + to);
    return static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
}

extern "C" int mkdirat(int folder, const char* name, mode_t mode) {
    const int made = static_cast<int>(syscall(SYS_mkdirat, folder, name, mode));
    if (made == 0) Note(std::string("make ") + PathOf(folder) + "/" + name);
    return made;
}

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* kLineUp = "Tactics/Modifications/COMPETITION/Girona";

TEST(SavesSync, TheFileThenItsRenameThenEveryNewFolderUpToTheSaveFolder) {
    Sandbox sandbox;
    const std::string saves = std::filesystem::canonical(sandbox.SaveFolder());
    Storage::SetSaveFolder(saves);
    std::vector<std::string> seen;
    calls = &seen;
    EXPECT_TRUE(Storage::Save("indices", 1, kLineUp));
    calls = nullptr;

    const std::string folder = saves + "/Tactics/Modifications/COMPETITION";
    EXPECT_THAT(
        seen, ElementsAre("make " + saves + "/Tactics", "sync " + saves,
                          "make " + saves + "/Tactics/Modifications", "sync " + saves + "/Tactics",
                          "make " + folder, "sync " + saves + "/Tactics/Modifications",
                          MatchesRegex("sync " + folder + "/Girona\\.sav\\..*\\.tmp"),
                          "rename to " + folder + "/Girona.sav", "sync " + folder));
}

TEST(SavesSync, ThatFailsIsASaveThatFails) {
    const struct {
        const char* what;
        std::string failing;  // under the save folder
    } cases[] = {
        {"the folder of the file", "/Tactics/Modifications/COMPETITION"},
        {"the save folder, which holds a new folder", ""},
        {"a new folder, which holds another", "/Tactics"},
    };
    for (const auto& [what, failing] : cases) {
        SCOPED_TRACE(what);
        Sandbox sandbox;
        const std::string saves = std::filesystem::canonical(sandbox.SaveFolder());
        Storage::SetSaveFolder(saves);
        failingSyncOf = saves + failing;
        EXPECT_FALSE(Storage::Save("indices", 1, kLineUp));
        failingSyncOf.clear();
        EXPECT_THAT(sandbox.TakeErrors(), ElementsAre(HasSubstr("Could not save")));
    }
}

}  // namespace
}  // namespace engine
