// Names of animator states, parameters, tags and events, reduced to numbers that compare fast.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The same for a name in every run and build, so it can be stored.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

// Made from a name, or from a hash that was kept. A literal is hashed by the compiler.
struct AnimatorId {
    constexpr AnimatorId() = default;
    constexpr AnimatorId(int hash) : hash(hash) {}
    template <std::size_t N>
    consteval AnimatorId(const char (&name)[N]) : hash(AnimatorHash(name)) {}
    constexpr AnimatorId(std::string_view name) : hash(AnimatorHash(name)) {}
    AnimatorId(const std::string& name) : hash(AnimatorHash(name)) {}

    constexpr bool operator==(const AnimatorId&) const = default;

    int hash = 0;
};

}  // namespace engine
