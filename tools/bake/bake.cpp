#include "bake/bake.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {
namespace fs = std::filesystem;

namespace {

// "data/" names the folder "data", beside which the bake works.
std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

Oven::Oven(std::string contentFolder, std::string dataFolder)
    : contentFolder(std::move(contentFolder)),
      dataFolder(WithoutTrailingSlash(std::move(dataFolder))),
      bakingFolder(this->dataFolder + ".baking") {
    fs::remove_all(bakingFolder);
    fs::create_directories(bakingFolder);
}

std::string Oven::SourcePath(std::string_view path) const { return fs::path(contentFolder) / path; }

std::string Oven::ReadSource(std::string_view path) const {
    std::ifstream file(SourcePath(path), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + SourcePath(path));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Oven::OutputPath(std::string_view address) const {
    const fs::path path = fs::path(bakingFolder) / address;
    fs::create_directories(path.parent_path());
    return path;
}

void Oven::Write(std::string_view address, std::string_view bytes) const {
    const std::string path = OutputPath(address);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

void Oven::Copy(const std::string& from, std::string_view address) const {
    fs::copy(from, OutputPath(address),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// A folder can't be renamed over another that has files in it, so the old one steps aside first;
// a read that falls between the two renames finds no file at all rather than half of one.
void Oven::Finish() const {
    const std::string old = dataFolder + ".old";
    fs::remove_all(old);
    if (fs::exists(dataFolder)) fs::rename(dataFolder, old);
    fs::rename(bakingFolder, dataFolder);
    // Files that a running game still has open live on until it closes them.
    fs::remove_all(old);
}

void Oven::Abandon() const { fs::remove_all(bakingFolder); }

}  // namespace bake
