// A game killed while it saves must leave each file as it was before that save or as it is after
// it, never a half-written one that the next start would have to set aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 40;
constexpr int kLongestLifeMs = 40;
constexpr int kNamesPerSave = 5'000;  // large enough that a save takes a while to write
constexpr const char* kFiles[] = {"competition", "options", "Tactics/Modifications/Spain/Girona"};
constexpr std::string_view kKey = "round";

// Each save holds its number in every entry, so a mix of two saves shows as well as a cut one.
struct Round {
    int number = 0;
    std::vector<int> entries;

    bool IsSound() const {
        return std::ranges::all_of(entries, [this](int entry) { return entry == number; });
    }
    void Describe(Fields& fields) { fields("number", number)("entries", entries); }
};

class TemporaryFolder {
public:
    TemporaryFolder() : path(fs::temp_directory_path() / "football-kill-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string path;
};

// Saves every file over and over, counting on from `first`, and tells `done` of each round, until
// it is killed.
[[noreturn]] void SaveForEver(int first, int done) {
    for (int number = first;; ++number) {
        const Round round{number, std::vector<int>(kNamesPerSave, number)};
        for (const char* file : kFiles) Storage::Save(kKey, round, file);
        const char tick = 1;
        if (::write(done, &tick, 1) != 1) _exit(1);
    }
}

TEST(KilledWhileSaving, LeavesEveryFileWholeOldOrNew) {
    TemporaryFolder folder;
    Storage::SetSaveFolder(folder.path);
    std::mt19937 random(1);
    std::uniform_int_distribution<int> lifeMs(1, kLongestLifeMs);

    int newest = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveForEver(newest + 1, ends[1]);
        // Once a round is whole, the kill comes at any moment of the rounds that follow.
        char tick = 0;
        const bool saved = ::read(ends[0], &tick, 1) == 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        close(ends[0]);
        close(ends[1]);
        ASSERT_TRUE(saved);

        for (const char* file : kFiles) {
            if (!Storage::Exists(file)) continue;
            const std::optional<Round> round = Storage::TryLoad<Round>(kKey, file);
            ASSERT_TRUE(round) << file << " was left half written";
            newest = std::max(newest, round->number);
        }
    }
    EXPECT_GE(newest, kKills) << "every saver finished a round before it was killed";
    for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
        EXPECT_NE(entry.path().extension(), ".bad") << entry.path();
    }
}

}  // namespace
}  // namespace engine
