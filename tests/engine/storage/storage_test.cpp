#include "engine/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/storage/disk.h"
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

std::string FileText(const std::string& path) { return Disk::Read(path).value_or("<missing>"); }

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
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    auto errors = sandbox.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("career.sav"));

    // Where the half-written copy would go is taken: the open fails before a byte is written.
    fs::create_directory(path + ".tmp");
    EXPECT_FALSE(Storage::Save("club", std::string("Torino"), kName));
    EXPECT_EQ(FileText(path), before);
    EXPECT_EQ(sandbox.TakeErrors().size(), 1u);
    fs::remove(path + ".tmp");

    // A copy left behind by a crash before its rename changes nothing, and is written over.
    WriteFile(path + ".tmp", "{\"club\": \"Tor");
    EXPECT_EQ(Storage::Load<std::string>("club", kName), "Girona");
    EXPECT_TRUE(Storage::Save("club", std::string("Torino"), kName));
    EXPECT_EQ(Storage::Load<std::string>("club", kName), "Torino");
}

// Each damaged file is set aside as NAME.bad, with a warning, before anything writes over it.
TEST(Saves, ThatAreDamagedAreReportedAndKeptAside) {
    const struct {
        const char* damage;
        std::string text;
        bool saveFirst;  // else the damage is first met by a load
    } cases[] = {
        {"cut short", "{\"goals\": 3, \"cl", false},
        {"not an object", "[1, 2, 3]", false},
        {"the wrong type", "{\"goals\": \"three\"}", false},
        {"cut short, then saved over", "{\"goals\": 3, \"cl", true},
        {"not an object, then saved over", "\"goals\"", true},
    };
    for (const auto& [damage, text, saveFirst] : cases) {
        SCOPED_TRACE(damage);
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
        EXPECT_EQ(FileText(path + ".bad"), text);
        EXPECT_THAT(sandbox.TakeWarnings(), testing::Contains(HasSubstr("damaged")));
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
}

}  // namespace
}  // namespace engine
