/*
 * Numbers layer names in the order in which they are first asked for, and gathers those numbers as
 * bits of a mask.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

int LayerIndex(std::string_view name) {
    // The first entry must stay first, to match kDefaultLayer.
    static std::vector<std::string> names{"Default"};
    const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // Reached only by a 33rd name: index 32 would have no bit in the mask.
    if (index == std::numeric_limits<LayerMask>::digits) throw std::length_error("too many layers");
    if (index == std::ssize(names)) names.emplace_back(name);
    return index;
}

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) mask |= 1u << LayerIndex(name);
    return mask;
}

}  // namespace engine
