// The save folder is held on a disk that locks only what is open for writing, as a network disk
// does. The test program stands in for the system's lock, to refuse it on folders.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "engine/storage/storage.h"
#include "support/other_copy.h"
#include "support/sandbox.h"

namespace {

bool foldersRefuseLocks = false;  // while a test says so

}  // namespace

extern "C" int flock(int descriptor, int operation) {
    struct stat status {};
    if (foldersRefuseLocks && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EBADF;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}

namespace engine {
namespace {

TEST(SaveFolder, OnADiskThatLocksNoFolderIsHeldByOneCopyToo) {
    Sandbox sandbox;
    foldersRefuseLocks = true;
    {
        const OtherCopy first;
        EXPECT_TRUE(first.Holds());
        EXPECT_FALSE(Storage::ClaimSaveFolder());
        EXPECT_FALSE(Storage::Save("goals", 5, "career"));
    }
    foldersRefuseLocks = false;
    sandbox.TakeWarnings();
    sandbox.TakeErrors();
}

}  // namespace
}  // namespace engine
