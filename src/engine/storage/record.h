// Turns records into values and back. A record names its fields once, for both directions:
//
//     struct Score {
//         std::string club;
//         int goals = 0;
//         void Describe(Fields& fields) { fields("club", club)("goals", goals); }
//     };
//
// A field may be a bool, a number, an enumeration, a string, a vector, rotation or colour, another
// record, or a std::vector, std::array, std::optional or std::shared_ptr of those.
#pragma once

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/storage/value.h"

namespace engine {

template <class T>
Value ToValue(const T& item);

// Throws StorageError on a value of the wrong type. Fields that `value` lacks are left as they are.
template <class T>
void FromValue(const Value& value, T& item);

// What a record's Describe is handed: it either collects the fields or fills them in.
class Fields {
public:
    static Fields Writing(Value& target) { return Fields(&target, nullptr); }
    static Fields Reading(const Value& source) { return Fields(nullptr, &source); }

    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        if (target) {
            target->Set(name, ToValue(field));
        } else if (const Value* stored = source->Find(name)) {
            FromValue(*stored, field);
        }
        return *this;
    }

private:
    Fields(Value* target, const Value* source) : target(target), source(source) {}

    Value* target;
    const Value* source;
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

namespace detail {

template <class T>
concept Nullable = requires(T& item) {
    item.reset();
    *item;
};

template <class T>
concept FloatTuple = requires(T& item) {
    T::length();
    item[0];
};

// The shortest decimal that reads back as `number`, so that files say 0.1 and not 0.100000001.
double ShortestDecimal(float number);
const Value::Array& ArrayOfSize(const Value& value, std::size_t size);

template <class Integer>
Integer IntegerInRange(const Value& value) {
    const std::int64_t number = value.AsInteger();
    if (!std::in_range<Integer>(number)) throw StorageError("a number is out of range");
    return static_cast<Integer>(number);
}

// A float field refuses what would turn into an infinity.
template <class Real>
Real NumberInRange(const Value& value) {
    const double number = value.AsNumber();
    if (std::abs(number) > std::numeric_limits<Real>::max()) {
        throw StorageError("a number is out of range");
    }
    return static_cast<Real>(number);
}

}  // namespace detail

template <class T>
Value ToValue(const T& item) {
    if constexpr (std::is_same_v<T, Value>) {
        return item;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        return Value(item);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return Value(static_cast<std::int64_t>(item));
    } else if constexpr (std::is_same_v<T, float>) {
        return Value(detail::ShortestDecimal(item));
    } else if constexpr (Record<T>) {
        Value object{Value::Object{}};
        Fields fields = Fields::Writing(object);
        const_cast<T&>(item).Describe(fields);  // writing only looks at the fields
        return object;
    } else if constexpr (detail::Nullable<T>) {
        return item ? ToValue(*item) : Value();
    } else if constexpr (detail::FloatTuple<T>) {
        Value::Array parts;
        for (int i = 0; i < T::length(); ++i) parts.push_back(ToValue(item[i]));
        return Value(std::move(parts));
    } else {
        Value::Array elements;
        for (const typename T::value_type& element : item) elements.push_back(ToValue(element));
        return Value(std::move(elements));
    }
}

template <class T>
void FromValue(const Value& value, T& item) {
    if constexpr (std::is_same_v<T, Value>) {
        item = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        item = value.AsBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        item = value.IsNull() ? std::string() : value.AsText();
    } else if constexpr (std::is_enum_v<T>) {
        item = static_cast<T>(detail::IntegerInRange<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        item = detail::IntegerInRange<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        item = detail::NumberInRange<T>(value);
    } else if constexpr (Record<T>) {
        value.AsObject();  // a record without fields must be refused a wrong type too
        Fields fields = Fields::Reading(value);
        item.Describe(fields);
    } else if constexpr (detail::Nullable<T>) {
        item.reset();
        if (value.IsNull()) return;
        if constexpr (requires { item.emplace(); }) {
            item.emplace();
        } else {
            item = std::make_shared<typename T::element_type>();
        }
        FromValue(value, *item);
    } else if constexpr (detail::FloatTuple<T>) {
        const Value::Array& parts = detail::ArrayOfSize(value, T::length());
        for (int i = 0; i < T::length(); ++i) FromValue(parts[i], item[i]);
    } else if constexpr (requires { item.clear(); }) {
        item.clear();
        for (const Value& stored : value.AsArray()) {
            typename T::value_type element{};
            FromValue(stored, element);
            item.push_back(std::move(element));
        }
    } else {
        const Value::Array& elements = detail::ArrayOfSize(value, item.size());
        for (std::size_t i = 0; i < item.size(); ++i) FromValue(elements[i], item[i]);
    }
}

}  // namespace engine
