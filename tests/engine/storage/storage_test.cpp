#include "engine/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/storage/disk.h"
#include "support/other_copy.h"
#include "support/sandbox.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::string_view kName = "career";

std::string PathOf(const Sandbox& sandbox, std::string_view file) {
    return sandbox.SaveFolder() + "/" + std::string(file);
}

void WriteFile(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string FileText(const std::string& path) {
    return Disk::Read(path, 1 << 20).value_or("<missing>");
}

// Makes every write past a few bytes fail as it would on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old);
        const rlimit tight{bytes, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

TEST(Saves, KeepTheOtherKeysAndReadBackWhatWasWritten) {
    Sandbox sandbox;
    ASSERT_TRUE(Storage::Save("goals", 3, kName));
    ASSERT_TRUE(Storage::Save("club", std::string("Girona"), kName));
    ASSERT_TRUE(Storage::Save("goals", 4, kName));

    EXPECT_EQ(Storage::Load<int>("goals", kName), 4);
    EXPECT_EQ(Storage::Load<std::string>("club", kName), "Girona");
    EXPECT_TRUE(Storage::Exists(kName));
    EXPECT_FALSE(Storage::HasKey("coach", kName));
    EXPECT_FALSE(fs::exists(PathOf(sandbox, "career.sav.tmp")));
}

// A save that fails half way, or that never got as far as the rename, must leave the old file.
TEST(Saves, ThatFailLeaveTheOldFileWholeAndSaySo) {
    Sandbox sandbox;
    ASSERT_TRUE(Storage::Save("club", std::string("Girona"), kName));
    const std::string path = PathOf(sandbox, "career.sav");
    const std::string before = FileText(path);

    {
        FullDisk disk(8);
        EXPECT_FALSE(Storage::Save("club", std::string(4096, 'x'), kName));
    }
    EXPECT_EQ(FileText(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(sandbox.SaveFolder()), {}), 1)
        << "the new file written beside it is gone";
    auto errors = sandbox.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("career.sav"));

    // A copy left behind by a crash before its rename changes nothing, and is written over.
    WriteFile(path + ".tmp", "{\"club\": \"Tor");
    EXPECT_EQ(Storage::Load<std::string>("club", kName), "Girona");
    EXPECT_TRUE(Storage::Save("club", std::string("Torino"), kName));
    EXPECT_EQ(Storage::Load<std::string>("club", kName), "Torino");
}

// Each damaged file is set aside as NAME.bad, with a warning, before anything writes over it.
TEST(Saves, ThatAreDamagedAreReportedAndKeptAside) {
    const struct {
        std::string damage;
        std::string text;
        bool saveFirst;  // else the damage is first met by a load
    } cases[] = {
        {"cut short", "{\"goals\": 3, \"cl", false},
        {"not an object", "[1, 2, 3]", false},
        {"the wrong type", "{\"goals\": \"three\"}", false},
        {"a key twice", "{\"goals\": 3, \"goals\": 4}", false},
        {"a number beyond any integer", "{\"goals\": 18446744073709551615}", false},
        {"megabytes of keys nobody knows",
         "{\"goals\": 3, \"notes\": \"" + std::string(3 << 20, 'x') + "\"}", false},
        {"cut short, then saved over", "{\"goals\": 3, \"cl", true},
        {"a key twice, then saved over", "{\"goals\": 3, \"goals\": 4}", true},
        {"not an object, then saved over", "\"goals\"", true},
    };
    for (const auto& [damage, text, saveFirst] : cases) {
        SCOPED_TRACE(damage.substr(0, 60));
        Sandbox sandbox;
        const std::string path = PathOf(sandbox, "career.sav");
        WriteFile(path, text);

        if (saveFirst) {
            EXPECT_TRUE(Storage::Save("goals", 5, kName));
            EXPECT_EQ(Storage::Load<int>("goals", kName), 5);
        } else {
            EXPECT_THROW(Storage::Load<int>("goals", kName), StorageError);
            EXPECT_EQ(Storage::TryLoad<int>("goals", kName), std::nullopt);
        }
        EXPECT_EQ(Disk::Read(path + ".bad", 4 << 20), text);
        EXPECT_THAT(sandbox.TakeWarnings(), testing::Contains(HasSubstr("damaged")));
        EXPECT_EQ(Storage::TakeSetAside(), std::vector<std::string>{"career.sav"});
    }
}

// A file set aside is never written over by the next one.
TEST(Saves, ThatAreDamagedAgainKeepEveryDamagedCopy) {
    Sandbox sandbox;
    const std::string path = PathOf(sandbox, "career.sav");
    const std::string damages[] = {"{\"goals\": ", "[1]", "{\"goals\": \"three\"}"};
    for (const std::string& damage : damages) {
        WriteFile(path, damage);
        EXPECT_EQ(Storage::TryLoad<int>("goals", kName), std::nullopt);
    }
    EXPECT_EQ(FileText(path + ".bad"), damages[0]);
    EXPECT_EQ(FileText(path + ".bad2"), damages[1]);
    EXPECT_EQ(FileText(path + ".bad3"), damages[2]);
    EXPECT_EQ(Storage::TakeSetAside().size(), 3u);
    sandbox.TakeWarnings();
}

// What lies in a save's place but is no file to read, or is far larger than any save, is set
// aside without holding the game up, and the next save is made afresh.
TEST(Saves, ReadOnlyRegularFilesOfASoundSize) {
    const struct {
        const char* what;
        std::function<void(const std::string& path)> plant;
    } cases[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a link to the zero device",
         [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a file of many megabytes",
         [](const std::string& path) {
             std::string spaces(64 << 20, ' ');
             WriteFile(path, spaces.append("{}"));
         }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        Sandbox sandbox;
        const std::string path = PathOf(sandbox, "career.sav");
        plant(path);
        EXPECT_THROW(Storage::Load<int>("goals", kName), StorageError);
        EXPECT_EQ(Storage::ReadBytes("career.sav", Location::Local), std::nullopt);
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".bad")));
        EXPECT_TRUE(Storage::Save("goals", 5, kName));
        EXPECT_EQ(Storage::Load<int>("goals", kName), 5);
        EXPECT_THAT(sandbox.TakeWarnings(), testing::Contains(HasSubstr("damaged")));
        Storage::TakeSetAside();
    }
}

// Whatever a crash or anyone else left where the file is written first, the save is written in the
// save folder and nowhere else, and is a file of its own.
TEST(Saves, FollowNoLinkNorReuseALeftover) {
    const struct {
        const char* what;
        std::function<void(const std::string& leftover, const std::string& outside)> plant;
    } cases[] = {
        {"a link to a file outside",
         [](const std::string& leftover, const std::string& outside) {
             WriteFile(outside, "theirs");
             fs::create_symlink(outside, leftover);
         }},
        {"a link to where a file outside would be",
         [](const std::string& leftover, const std::string& outside) {
             fs::create_symlink(outside, leftover);
         }},
        {"a folder",
         [](const std::string& leftover, const std::string&) { fs::create_directory(leftover); }},
        {"a half-written copy", [](const std::string& leftover,
                                   const std::string&) { WriteFile(leftover, "{\"goals\": 1"); }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        Sandbox sandbox;
        const std::string path = PathOf(sandbox, "career.sav");
        const std::string outside = fs::path(sandbox.SaveFolder()).parent_path() / "theirs.sav";
        fs::remove(outside);
        plant(path + ".tmp", outside);
        const bool hadOutside = fs::exists(outside);

        EXPECT_TRUE(Storage::Save("goals", 5, kName));
        EXPECT_TRUE(Storage::Save("goals", 6, kName));
        EXPECT_EQ(Storage::Load<int>("goals", kName), 6);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(fs::exists(outside), hadOutside);
        EXPECT_EQ(FileText(outside), hadOutside ? "theirs" : "<missing>");
        fs::remove(outside);
    }
}

TEST(Saves, NeverLeadOutOfTheSaveFolder) {
    Sandbox sandbox;
    const fs::path outside = fs::path(sandbox.SaveFolder()).parent_path();
    const fs::path escape = outside / "escape.sav";
    fs::remove(escape);
    WriteFile(outside / "outside.sav", "{\"goals\": 9}");

    const std::string names[] = {"../escape", "a/../../escape", "/tmp/escape", "a\\..\\escape",
                                 std::string("esc\0ape", 7)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Storage::Save("goals", 1, name));
        EXPECT_EQ(sandbox.TakeErrors().size(), 1u);
        EXPECT_FALSE(Storage::Exists(name));
    }
    EXPECT_FALSE(fs::exists(escape));
    EXPECT_EQ(Storage::TryLoad<int>("goals", "../outside"), std::nullopt);
    Storage::Delete("../outside");
    EXPECT_TRUE(fs::exists(outside / "outside.sav"));
    fs::remove(outside / "outside.sav");

    // Folders inside are fine, and made on demand.
    EXPECT_TRUE(Storage::Save("goals", 2, "cups/final"));
    EXPECT_EQ(Storage::Load<int>("goals", "cups/final"), 2);

    // Nor does a link in the folder lead out of it.
    fs::create_directory(outside / "elsewhere");
    fs::create_directory_symlink(outside / "elsewhere", PathOf(sandbox, "leagues"));
    EXPECT_FALSE(Storage::Save("goals", 3, "leagues/final"));
    EXPECT_EQ(sandbox.TakeErrors().size(), 1u);
    EXPECT_TRUE(fs::is_empty(outside / "elsewhere"));

    // Nor is a damaged file found there taken for a save, set aside or deleted.
    const std::string theirs = outside / "elsewhere" / "final.sav";
    WriteFile(theirs, "{\"goals\": ");
    EXPECT_FALSE(Storage::Exists("leagues/final"));
    EXPECT_EQ(Storage::TryLoad<int>("goals", "leagues/final"), std::nullopt);
    Storage::Delete("leagues/final");
    EXPECT_EQ(FileText(theirs), "{\"goals\": ");
    EXPECT_TRUE(Storage::TakeSetAside().empty());
    fs::remove_all(outside / "elsewhere");
}

// Two copies of the game on one save folder: the second is refused it, saves nothing and moves
// nothing of the first's, which saves on as before.
TEST(SaveFolder, IsHeldByOneCopyOfTheGameAtATime) {
    Sandbox sandbox;
    ASSERT_TRUE(Storage::Save("goals", 3, kName));
    WriteFile(PathOf(sandbox, "damaged.sav"), "{\"goals\": ");
    int toFirst[2];
    int fromFirst[2];
    ASSERT_EQ(pipe(toFirst), 0);
    ASSERT_EQ(pipe(fromFirst), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        close(toFirst[1]);  // so that it ends with the test, however the test ends
        const char claimed = Storage::ClaimSaveFolder() && Storage::ClaimSaveFolder();
        char go = 0;
        if (::write(fromFirst[1], &claimed, 1) != 1 || ::read(toFirst[0], &go, 1) != 1) _exit(2);
        _exit(Storage::Save("goals", 4, kName) ? 0 : 1);
    }
    char claimed = 0;
    ASSERT_EQ(::read(fromFirst[0], &claimed, 1), 1);
    EXPECT_TRUE(claimed);

    EXPECT_FALSE(Storage::ClaimSaveFolder());
    EXPECT_TRUE(Storage::IsSaveFolderInUseElsewhere());
    EXPECT_THAT(sandbox.TakeWarnings(), testing::ElementsAre(HasSubstr("Another copy")));
    EXPECT_EQ(Storage::Load<int>("goals", kName), 3) << "the second copy still reads";
    EXPECT_FALSE(Storage::Save("goals", 5, kName));
    EXPECT_THAT(sandbox.TakeErrors(), testing::ElementsAre(HasSubstr("another copy")));
    EXPECT_EQ(Storage::TryLoad<int>("goals", "damaged"), std::nullopt);
    Storage::Delete(kName);
    EXPECT_TRUE(fs::exists(PathOf(sandbox, "damaged.sav")));
    EXPECT_TRUE(fs::exists(PathOf(sandbox, "career.sav")));
    sandbox.TakeWarnings();
    Storage::TakeSetAside();

    ASSERT_EQ(::write(toFirst[1], "g", 1), 1);
    int status = -1;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_EQ(status, 0) << "the first copy saves on";
    EXPECT_EQ(Storage::Load<int>("goals", kName), 4);
    for (int end : {toFirst[0], toFirst[1], fromFirst[0], fromFirst[1]}) close(end);
}

// Nothing anyone leaves in the folder, nor anything taken from it while the first copy runs, lets
// a second copy in beside it.
TEST(SaveFolder, IsHeldWhateverLiesInIt) {
    const struct {
        const char* what;
        std::function<void(const std::string& folder)> before;  // the first copy claims it
        std::function<void(const std::string& folder)> after;
    } cases[] = {
        {"a link to a file outside",
         [](const std::string& folder) {
             WriteFile(folder + "/../theirs", "theirs");
             fs::create_symlink(folder + "/../theirs", folder + "/in-use.lock");
         },
         [](const std::string&) {}},
        {"a link to nowhere",
         [](const std::string& folder) {
             fs::create_symlink(folder + "/nowhere", folder + "/in-use.lock");
         },
         [](const std::string&) {}},
        {"a folder",
         [](const std::string& folder) { fs::create_directory(folder + "/in-use.lock"); },
         [](const std::string&) {}},
        {"every file taken away", [](const std::string&) {},
         [](const std::string& folder) {
             for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                 fs::remove_all(entry.path());
             }
         }},
    };
    for (const auto& [what, before, after] : cases) {
        SCOPED_TRACE(what);
        Sandbox sandbox;
        before(sandbox.SaveFolder());
        const OtherCopy first;
        ASSERT_TRUE(first.Holds());
        after(sandbox.SaveFolder());

        EXPECT_FALSE(Storage::ClaimSaveFolder());
        EXPECT_FALSE(Storage::Save("goals", 5, kName));
        sandbox.TakeWarnings();
        sandbox.TakeErrors();
        fs::remove(fs::path(sandbox.SaveFolder()).parent_path() / "theirs");
    }
}

}  // namespace
}  // namespace engine
