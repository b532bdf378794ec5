/*
 * Converts between JSON text and the value tree, and gives checked access to that tree. Parse lets
 * the JSON library build its own document, refuses malformed text and repeated keys, then has
 * JsonCodec copy the result into Values; ToJson goes the other way. The accessors throw
 * StorageError on a wrong type, which is how damaged data surfaces while a record is being filled
 * in.
 */
#include "engine/storage/value.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/record.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// No record nests anywhere near this deep; a damaged file mustn't overflow the stack.
constexpr int kMaxDepth = 64;

// Returns a reference into the variant, so it lives no longer than the value and goes stale when
// that is assigned to.
template <class T, class Variant>
const T& Expect(const Variant& data, const char* what) {
    if (const T* held = std::get_if<T>(&data)) return *held;
    throw StorageError(std::string("expected ") + what);
}

}  // namespace

// A friend of Value, since Encode visits its private variant. The call operators are that visitor,
// one for each kind of content, and recurse through Encode.
struct JsonCodec {
    static Value Decode(const Json& json, int depth) {
        if (depth > kMaxDepth) throw StorageError("nested too deeply");
        if (json.is_boolean()) return Value(json.get<bool>());
        // Must come before the integer case, which also accepts unsigned numbers:
        // 9223372036854775808, one past the largest signed value, would otherwise come out
        // negative.
        if (json.is_number_unsigned() &&
            json.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
            throw StorageError("a number is out of range");
        }
        if (json.is_number_integer()) return Value(json.get<std::int64_t>());
        if (json.is_number()) return Value(json.get<double>());
        if (json.is_string()) return Value(json.get<std::string>());
        if (json.is_array()) {
            Value::Array elements;
            for (const Json& element : json) elements.push_back(Decode(element, depth + 1));
            return Value(std::move(elements));
        }
        if (json.is_object()) {
            Value::Object members;
            for (const auto& [name, member] : json.items()) {
                members.emplace_back(name, Decode(member, depth + 1));
            }
            return Value(std::move(members));
        }
        // Only null gets this far, as Parse has already refused a discarded document.
        return Value();
    }

    static Json Encode(const Value& value) { return std::visit(JsonCodec(), value.data); }

    Json operator()(std::monostate) const { return nullptr; }
    // Takes the bool, integer, double and string; the overloads that name their type win over this
    // one for the rest.
    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(const Value::Array& elements) const {
        Json json = Json::array();
        for (const Value& element : elements) json.push_back(Encode(element));
        return json;
    }
    Json operator()(const Value::Object& members) const {
        Json json = Json::object();
        for (const auto& [name, member] : members) json[name] = Encode(member);
        return json;
    }
};

Value::Value(Array value) : data(std::move(value)) {}
Value::Value(Object value) : data(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Parse(std::string_view json) {
    // A key written twice in one record would be read as one of the two, whichever the parser
    // keeps: the file is damaged, not to be half believed.
    std::vector<std::set<std::string>> keysOfOpenRecords;
    bool hasKeyTwice = false;
    // Each open object has its own set of keys, so {"a":1,"b":{"a":2}} passes while {"a":1,"a":2}
    // is caught when the second insert reports the key as present.
    const auto watchKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keysOfOpenRecords.emplace_back();
        if (event == Json::parse_event_t::object_end) keysOfOpenRecords.pop_back();
        if (event == Json::parse_event_t::key && !keysOfOpenRecords.empty()) {
            hasKeyTwice |= !keysOfOpenRecords.back().insert(parsed.get<std::string>()).second;
        }
        // False would drop the element from the result.
        return true;
    };
    const Json parsed = Json::parse(json, watchKeys, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) throw StorageError("not valid JSON");
    if (hasKeyTwice) throw StorageError("a key is written twice");
    return JsonCodec::Decode(parsed, 0);
}

std::string Value::ToJson(int indent) const {
    // Text that isn't valid UTF-8 gets replacement characters; the library's default would throw
    // an exception of its own, which callers catching StorageError would miss.
    return JsonCodec::Encode(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool Value::AsBool() const { return Expect<bool>(data, "true or false"); }
std::int64_t Value::AsInteger() const { return Expect<std::int64_t>(data, "a whole number"); }
const std::string& Value::AsText() const { return Expect<std::string>(data, "a text"); }
const Value::Array& Value::AsArray() const { return Expect<Array>(data, "a list"); }
const Value::Object& Value::AsObject() const { return Expect<Object>(data, "a record"); }

// A number written without a fraction, such as 2, is parsed as an integer, so a double field has
// to accept both kinds.
double Value::AsNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&data)) return static_cast<double>(*whole);
    return Expect<double>(data, "a number");
}

// Throws if this is not an object, null included. The pointer holds until the object is changed.
const Value* Value::Find(std::string_view name) const {
    for (const auto& [key, member] : AsObject()) {
        if (key == name) return &member;
    }
    return nullptr;
}

void Value::Set(std::string_view name, Value value) {
    if (IsNull()) data = Object();
    // Find also throws for a value that is neither null nor an object, so std::get below can't
    // fail.
    if (const Value* member = Find(name)) {
        *const_cast<Value*>(member) = std::move(value);
    } else {
        std::get<Object>(data).emplace_back(name, std::move(value));
    }
}

// Going through text matters: 0.1f widened directly is 0.10000000149, while its shortest text,
// 0.1, reads back as the double 0.1.
double detail::ShortestDecimal(float number) {
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), number).ptr;
    double widened = number;
    std::from_chars(text, end, widened);
    return widened;
}

// Callers index the result up to `size`, so a shorter list must be refused here.
const Value::Array& detail::ArrayOfSize(const Value& value, std::size_t size) {
    const Value::Array& elements = value.AsArray();
    if (elements.size() != size) throw StorageError("a list has the wrong length");
    return elements;
}

}  // namespace engine
