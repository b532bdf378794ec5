// A tree of plain values: the form every record takes on its way to or from a file.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A file is missing, unreadable or doesn't hold what was asked for.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;  // in the order written

    Value() = default;
    explicit Value(bool value) : data(value) {}
    explicit Value(std::int64_t value) : data(value) {}
    explicit Value(double value) : data(value) {}
    explicit Value(std::string value) : data(std::move(value)) {}
    explicit Value(const char* value) : data(std::string(value)) {}
    explicit Value(Array value);
    explicit Value(Object value);

    // Defined apart, to spare every includer the code of a recursive variant.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // Throws StorageError unless `json` is well formed.
    static Value Parse(std::string_view json);
    // On one line, or with each member on a line of its own, so many spaces in a level.
    std::string ToJson(int indent = -1) const;

    bool IsNull() const { return data.index() == 0; }

    // Each throws StorageError if the value is of another type. An integer is also a number.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    // The member of an object, or null if it has none of that name.
    const Value* Find(std::string_view name) const;
    // Adds or replaces a member. A null value turns into an object.
    void Set(std::string_view name, Value value);

private:
    friend struct JsonCodec;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data;
};

}  // namespace engine
