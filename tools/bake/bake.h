// What the steps of the bake share. A step turns sources in content/ into files of the data folder,
// the same bytes every time, and throws when it cannot. Steps run side by side, on threads.
#pragma once

#include <string>
#include <string_view>

namespace bake {

// Everything is baked into a folder beside the data folder, which takes the data folder's place
// only when the whole bake is done: a game running from the data folder meanwhile reads the old
// files whole, never one half written.
class Oven {
public:
    // Starts from an empty baking folder.
    Oven(std::string contentFolder, std::string dataFolder);

    // Where the steps write, and read what earlier steps wrote.
    const std::string& BakingFolder() const { return bakingFolder; }

    // Paths are relative to content/.
    std::string SourcePath(std::string_view path) const;
    std::string ReadSource(std::string_view path) const;

    // Where the file of this address goes; its folder exists afterwards.
    std::string OutputPath(std::string_view address) const;
    void Write(std::string_view address, std::string_view bytes) const;
    // Copies a file, or a folder with all that is in it, from a full path.
    void Copy(const std::string& from, std::string_view address) const;

    // Puts what was baked in place of the data folder. Without it the data folder stays as it was.
    void Finish() const;
    // Throws away what was baked.
    void Abandon() const;

private:
    std::string contentFolder;
    std::string dataFolder;
    std::string bakingFolder;
};

}  // namespace bake
