// The game may be running from the data folder while it is baked again, as it is when the game is
// rebuilt under a player: it must never read a file half written, so the new files take the old
// ones' place only once the whole bake is done.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "bake/bake.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::string Read(std::istream& file) { return {std::istreambuf_iterator<char>(file), {}}; }

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Read(file);
}

class OvenTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(content);
        fs::create_directories(data / "Terms");
        std::ofstream(data / "Terms/English.txt") << "old terms";
        std::ofstream(content / "Body.ttf") << "font";
    }
    void TearDown() override { fs::remove_all(root); }

    const fs::path root = fs::temp_directory_path() / fmt::format("football-bake-{}", getpid());
    const fs::path content = root / "content";
    const fs::path data = root / "data";
};

TEST_F(OvenTest, TheDataFolderChangesOnlyWhenTheWholeBakeIsDone) {
    // Named with a slash at its end, the folder is the same.
    const Oven oven(content, data.string() + "/");
    // A game that opened a file before the bake reads it whole to its end.
    std::ifstream reading(data / "Terms/English.txt", std::ios::binary);
    oven.Write("Terms/English.txt", "new terms, longer than the old");
    oven.Copy(content / "Body.ttf", "Fonts/Body.ttf");
    EXPECT_EQ(Read(data / "Terms/English.txt"), "old terms");
    EXPECT_FALSE(fs::exists(data / "Fonts/Body.ttf"));

    oven.Finish();
    EXPECT_EQ(Read(reading), "old terms");
    EXPECT_EQ(Read(data / "Terms/English.txt"), "new terms, longer than the old");
    EXPECT_EQ(Read(data / "Fonts/Body.ttf"), "font");
    EXPECT_FALSE(fs::exists(oven.BakingFolder()));
}

TEST_F(OvenTest, AFailedBakeLeavesTheDataAsItWas) {
    const Oven oven(content, data);
    oven.Write("Terms/English.txt", "half a bake");
    oven.Abandon();
    EXPECT_EQ(Read(data / "Terms/English.txt"), "old terms");
    EXPECT_FALSE(fs::exists(oven.BakingFolder()));
}

}  // namespace
}  // namespace bake
