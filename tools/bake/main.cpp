// Makes the game's data folder from the sources in content/.
#include <cstdio>
#include <exception>
#include <future>
#include <vector>

#include "bake/bake.h"
#include "engine/storage/storage.h"

namespace bake {

// Each step is in the file of its name.
void BakeFormations(const Oven& oven);
void BakeDatabase(const Oven& oven);
void BakeIcons(const Oven& oven);
void BakeShields(const Oven& oven);
void BakeMenuArt(const Oven& oven);
void BakeCompetitionCovers(const Oven& oven);
void BakeIntro(const Oven& oven);
void CopyRenderData(const Oven& oven);
void BakeSounds(const Oven&);
void BakeCrowdSounds(const Oven&);
void BakeKits(const Oven& oven);
void CopyClips(const Oven& oven);

namespace {

const std::vector<void (*)(const Oven&)> kSteps = {
    // One step a line.
    BakeFormations, BakeDatabase, BakeIcons,       BakeShields, BakeMenuArt, BakeCompetitionCovers,
    BakeIntro,      BakeSounds,   BakeCrowdSounds, BakeKits,    CopyClips,
};

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: bake CONTENT_FOLDER DATA_FOLDER\n", stderr);
        return 2;
    }
    const bake::Oven oven(argv[1], argv[2]);
    // The other steps paint with the fonts, so those come first.
    engine::Storage::SetDataFolder(oven.BakingFolder());
    try {
        bake::CopyRenderData(oven);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        oven.Abandon();
        return 1;
    }

    std::vector<std::future<void>> running;
    for (auto step : bake::kSteps) running.push_back(std::async(std::launch::async, step, oven));

    int status = 0;
    for (auto& step : running) {
        try {
            step.get();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "bake: %s\n", error.what());
            status = 1;
        }
    }
    try {
        // A failed bake leaves the data as it was.
        status == 0 ? oven.Finish() : oven.Abandon();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        status = 1;
    }
    return status;
}
