// Saves on a disk that locks only what is open for writing and can't be told not to rename over a
// file, as a network disk does. The test program stands in for the system's lock and rename.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "engine/storage/disk.h"
#include "engine/storage/storage.h"
#include "support/other_copy.h"
#include "support/sandbox.h"

namespace {

bool onNetworkDisk = false;  // while a test says so

}  // namespace

extern "C" int flock(int descriptor, int operation) {
    struct stat status {};
    if (onNetworkDisk && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EBADF;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) {
    if (onNetworkDisk && flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

namespace engine {
namespace {

class NetworkDisk : public testing::Test {
protected:
    NetworkDisk() { onNetworkDisk = true; }
    ~NetworkDisk() override {
        onNetworkDisk = false;
        sandbox.TakeWarnings();
        sandbox.TakeErrors();
        Storage::TakeSetAside();
    }

    Sandbox sandbox;
};

TEST_F(NetworkDisk, HoldsTheSaveFolderForOneCopyOfTheGame) {
    const OtherCopy first;
    EXPECT_TRUE(first.Holds());
    EXPECT_FALSE(Storage::ClaimSaveFolder());
    EXPECT_FALSE(Storage::Save("goals", 5, "career"));
}

TEST_F(NetworkDisk, KeepsEveryDamagedCopyAside) {
    const std::string path = sandbox.SaveFolder() + "/career.sav";
    const std::string damages[] = {"{\"goals\": ", "[1]"};
    for (const std::string& damage : damages) {
        std::ofstream(path) << damage;
        EXPECT_EQ(Storage::TryLoad<int>("goals", "career"), std::nullopt);
    }
    EXPECT_FALSE(Storage::Exists("career"));
    EXPECT_EQ(Disk::Read(path + ".bad", 1 << 10), damages[0]);
    EXPECT_EQ(Disk::Read(path + ".bad2", 1 << 10), damages[1]);
}

}  // namespace
}  // namespace engine
