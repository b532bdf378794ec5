// What the steps of the bake share. A step turns sources in content/ into files of the data folder,
// the same bytes every time, and throws when it cannot. Steps run side by side, on threads.
#pragma once

#include <string>
#include <string_view>

namespace bake {

class Oven {
public:
    Oven(std::string contentFolder, std::string dataFolder);

    // Paths are relative to content/.
    std::string SourcePath(std::string_view path) const;
    std::string ReadSource(std::string_view path) const;

    // Where the file of this address goes; its folder exists afterwards.
    std::string OutputPath(std::string_view address) const;
    void Write(std::string_view address, std::string_view bytes) const;
    // Copies a file, or a folder with all that is in it, from a full path.
    void Copy(const std::string& from, std::string_view address) const;

private:
    std::string contentFolder;
    std::string dataFolder;
};

}  // namespace bake
