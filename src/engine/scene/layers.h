// Named layers, by which cameras and casts choose what they see.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~0u;
constexpr int kDefaultLayer = 0;  // "Default"

// A layer exists from the first time that it is named. Both of these search: keep the result.
int LayerIndex(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> names);

constexpr bool InMask(LayerMask mask, int layer) { return (mask >> layer & 1) != 0; }

}  // namespace engine
