// Another copy of the game beside a test, holding the test's save folder until it is destroyed or
// the test's program ends, however it ends.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/storage.h"

namespace engine {

class OtherCopy {
public:
    OtherCopy() {
        int claimed[2];
        if (pipe(claimed) != 0 || pipe(lives) != 0) return;
        process = fork();
        if (process == 0) {
            close(claimed[0]);
            close(lives[1]);
            const char told = Storage::ClaimSaveFolder();
            char nothing = 0;
            const bool said = ::write(claimed[1], &told, 1) == 1;
            // Holds on until the test lets go of its end.
            _exit(said && ::read(lives[0], &nothing, 1) >= 0 ? 0 : 1);
        }
        close(claimed[1]);
        close(lives[0]);
        char told = 0;
        holds = process > 0 && ::read(claimed[0], &told, 1) == 1 && told;
        close(claimed[0]);
    }
    ~OtherCopy() {
        close(lives[1]);
        if (process > 0) waitpid(process, nullptr, 0);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    // Whether it claimed the folder.
    bool Holds() const { return holds; }

private:
    int lives[2] = {-1, -1};
    pid_t process = -1;
    bool holds = false;
};

}  // namespace engine
