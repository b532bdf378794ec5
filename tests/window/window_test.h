// What the window tests are given on their command line.
#pragma once

#include <string>

namespace window {

inline std::string gameProgram;
inline std::string picturesFolder;  // empty: keep no pictures

}  // namespace window
