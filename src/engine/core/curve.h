// A value that follows a table of keys: linear between them, held outside them.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace engine {

template <class T>
struct KeyedValue {
    struct Key {
        float at;
        T value;
    };
    std::vector<Key> keys;  // in rising order

    KeyedValue() = default;
    KeyedValue(std::initializer_list<Key> sortedKeys) : keys(sortedKeys) {}

    T Evaluate(float at) const {
        if (keys.empty()) return T{};
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& before = keys[i - 1];
            const Key& after = keys[i];
            if (at < after.at) {
                return Lerp(before.value, after.value, InverseLerp(before.at, after.at, at));
            }
        }
        return keys.back().value;
    }
};

using Curve = KeyedValue<float>;
using Gradient = KeyedValue<Color>;

}  // namespace engine
