/*
 * Turns the text of one sound save into a list of labelled, damaged texts. ByteDamages works on
 * the raw bytes, while TreeDamages parses the file and writes it out again with some values
 * exchanged, using Rebuild to walk the tree. DamagesOf joins both lists and drops whatever repeats
 * an earlier text or the sound file. One seeded generator is passed through all of it, so an added
 * or moved draw changes the random damages that follow. The labels matter too, since tests look
 * damages up by them.
 */
#include "robustness/damage.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <set>

#include "engine/storage/value.h"

namespace robustness {
namespace {

using engine::Value;

constexpr int kLeavesPicked = 8;  // of a file, for the damages that touch one leaf at a time
constexpr int kOneByteIn = 40;    // of a garbled file
constexpr int kNoiseBytes = 200;
constexpr int kLongText = 10'000;

enum class Type { Null, Bool, Integer, Number, Text, List, Record };

// Finds the type by asking for one after another and taking a StorageError as a no; other
// exceptions pass through. Integer is asked before number, so a value that answers to both counts
// as an integer. A record is what remains when everything else has refused.
Type TypeOf(const Value& value) {
    const auto holds = [](auto&& ask) {
        try {
            ask();
            return true;
        } catch (const engine::StorageError&) {
            return false;
        }
    };
    if (value.IsNull()) return Type::Null;
    if (holds([&] { value.AsBool(); })) return Type::Bool;
    if (holds([&] { value.AsInteger(); })) return Type::Integer;
    if (holds([&] { value.AsNumber(); })) return Type::Number;
    if (holds([&] { value.AsText(); })) return Type::Text;
    if (holds([&] { value.AsArray(); })) return Type::List;
    return Type::Record;
}

// Gives a leaf (anything but a list or a record) and its number in reading order; nothing keeps it.
using LeafChange = std::function<std::optional<Value>(const Value& leaf, Type type, int index)>;
// Gives the elements a list is to hold instead.
using ListChange = std::function<Value::Array(const Value::Array& elements)>;

// The defaults change nothing: an empty optional means that the leaf stays, and a list is handed
// back as it came. A damage therefore names just the half it needs.
struct Changes {
    LeafChange leaf = [](const Value&, Type, int) { return std::nullopt; };
    ListChange list = [](const Value::Array& elements) { return elements; };
};

// Copies the tree depth first and numbers the leaves through the shared counter: in
// {"a":1,"b":[2,3]} the values 1, 2 and 3 are leaves 0, 1 and 2. A null is a leaf too, while an
// empty list or record adds none.
Value Rebuild(const Value& value, const Changes& changes, int& leaves) {
    const Type type = TypeOf(value);
    if (type == Type::List) {
        Value::Array elements;
        for (const Value& element : value.AsArray()) {
            elements.push_back(Rebuild(element, changes, leaves));
        }
        // The elements are rebuilt before the list itself is changed, so nested lists are changed
        // from the inside out. Doubling turns [[1]] into [[1,1],[1,1]].
        return Value(changes.list(elements));
    }
    if (type == Type::Record) {
        Value::Object members;
        for (const auto& [name, member] : value.AsObject()) {
            members.emplace_back(name, Rebuild(member, changes, leaves));
        }
        return Value(std::move(members));
    }
    // The counter moves on for a leaf that is kept as well, which makes the number depend on the
    // place in the file and not on the change.
    std::optional<Value> changed = changes.leaf(value, type, leaves++);
    return changed ? std::move(*changed) : value;
}

std::string Changed(const Value& file, const Changes& changes) {
    int leaves = 0;
    return Rebuild(file, changes, leaves).ToJson();
}

// Counts with the same walk that numbers the leaves, so each number below the result belongs to a
// leaf that Rebuild will reach.
int LeavesOf(const Value& file) {
    int leaves = 0;
    Rebuild(file, {}, leaves);
    return leaves;
}

// A value of another type than the leaf's, of the kind a hand edit leaves.
Value OfAnotherType(const Value& leaf, Type type) {
    switch (type) {
        case Type::Bool: return Value(leaf.AsBool() ? "true" : "false");
        case Type::Integer: return Value(fmt::format("{}", leaf.AsInteger()));
        case Type::Number: return Value(true);
        case Type::Text: return Value(std::int64_t{7});
        // Rebuild hands over leaves alone, so of the types left it is null that ends here and
        // becomes an empty list.
        default: return Value(Value::Array{});
    }
}

// A hand edit that keeps to the type and nearly to the value: a file that may well still add up.
std::optional<Value> EditedByOne(const Value& leaf, Type type) {
    switch (type) {
        case Type::Bool: return Value(!leaf.AsBool());
        case Type::Integer: return Value(leaf.AsInteger() + 1);
        case Type::Number: return Value(leaf.AsNumber() + 1);
        // Texts and nulls have no neighbouring value and stay as they are. If that leaf was the
        // one picked, the file comes out unchanged and DamagesOf drops it.
        default: return std::nullopt;
    }
}

// Numbers and texts far from anything the game writes.
std::vector<Value> WildValuesFor(Type type) {
    switch (type) {
        case Type::Bool: return {Value(std::int64_t{2})};
        case Type::Integer:
            // The values leave the range in different ways: below zero, at the top of an int, at
            // the bottom of 64 bits, and past any 64-bit integer.
            return {Value(std::int64_t{-1}), Value(std::int64_t{std::numeric_limits<int>::max()}),
                    Value(std::numeric_limits<std::int64_t>::min()), Value(1e308)};
        // 3.5e38 lies just above the largest float, about 3.4e38, yet is an ordinary double. It
        // shows up a value that is narrowed without a check.
        case Type::Number: return {Value(-1e308), Value(1e308), Value(3.5e38), Value(-1.0)};
        case Type::Text:
            return {Value(""), Value("../../../../tmp/escape"), Value(std::string(kLongText, 'x')),
                    Value("\"Ñandú\"\n\\")};
        default: return {};
    }
}

std::vector<Damage> ByteDamages(const std::string& sound, std::mt19937_64& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string garbled = sound;
    // Steps of 1 to 80 bytes strike one byte in about forty. The walk starts at zero, so the first
    // byte is among those drawn anew.
    for (size_t i = 0; i < garbled.size(); i += 1 + random() % (2 * kOneByteIn)) {
        garbled[i] = static_cast<char>(byte(random));
    }
    std::string noise;
    for (int i = 0; i < kNoiseBytes; ++i) noise += static_cast<char>(byte(random));

    return {
        {"emptied", ""},
        {"cut to a third", sound.substr(0, sound.size() / 3)},
        {"cut to two thirds", sound.substr(0, 2 * sound.size() / 3)},
        {"cut a byte short", sound.substr(0, sound.size() - 1)},
        {"garbled", garbled},
        {"noise", noise},
        {"zeros, as a crash leaves them", std::string(sound.size(), '\0')},
        {"a list instead of a record", "[]"},
        {"null", "null"},
        {"a text", "\"options\""},
    };
}

// Damages that keep the file valid JSON, so that they get past the parser and reach the code that
// reads the fields.
std::vector<Damage> TreeDamages(const Value& file, std::mt19937_64& random) {
    std::vector<Damage> damages;
    const Value::Object noKeys;
    // This part looks at the keys of the outermost record alone. A file that is a list at the top,
    // such as the input recording, gets none of these damages.
    for (const auto& [key, member] : TypeOf(file) == Type::Record ? file.AsObject() : noKeys) {
        for (Value replacement :
             {Value(std::int64_t{7}), Value("x"), Value(Value::Array{}), Value(Value::Object{})}) {
            // Each replacement starts from a fresh copy, so one key is damaged at a time.
            Value changed = file;
            changed.Set(key, replacement);
            damages.push_back(
                {fmt::format("{} given {}", key, replacement.ToJson()), changed.ToJson()});
        }
    }

    damages.push_back(
        {"every leaf of another type", Changed(file, {.leaf = [](auto& leaf, Type type, int) {
                                                   return OfAnotherType(leaf, type);
                                               }})});
    // Numbers and texts apart, so that the names a file looks its numbers up by still match.
    for (const auto& [what, types] : {std::pair("number", std::set{Type::Integer, Type::Number}),
                                      std::pair("text", std::set{Type::Text})}) {
        // The number of ways is taken from the texts, and the integers and numbers have four
        // values each as well. Way 3 thus sets integers to 1e308 and numbers to -1.0.
        for (size_t way = 0; way < WildValuesFor(Type::Text).size(); ++way) {
            damages.push_back({fmt::format("every {} wild, way {}", what, way),
                               Changed(file, {.leaf = [&types, way](auto&, Type type, int) {
                                           const std::vector<Value> values = WildValuesFor(type);
                                           // Leaving here for types outside the set also keeps the
                                           // modulo below from a null's empty list of values.
                                           if (!types.contains(type)) return std::optional<Value>();
                                           return std::optional(values[way % values.size()]);
                                       }})});
        }
    }
    damages.push_back(
        {"every list emptied", Changed(file, {.list = [](auto&) { return Value::Array{}; }})});
    damages.push_back({"every list twice over",
                       Changed(file, {.list = [](auto& elements) {
                                   Value::Array twice = elements;
                                   twice.insert(twice.end(), elements.begin(), elements.end());
                                   return twice;
                               }})});

    const int leaves = LeavesOf(file);
    // A file without leaves skips this loop, so the modulo by their count cannot divide by zero.
    // The same leaf may be drawn twice; equal texts are dropped later.
    for (int pick = 0; pick < std::min(leaves, kLeavesPicked); ++pick) {
        const int chosen = static_cast<int>(random() % leaves);
        damages.push_back({fmt::format("leaf {} of another type", chosen),
                           Changed(file, {.leaf = [chosen](auto& leaf, Type type, int index) {
                                       return index == chosen
                                                  ? std::optional(OfAnotherType(leaf, type))
                                                  : std::nullopt;
                                   }})});
        damages.push_back({fmt::format("leaf {} edited by one", chosen),
                           Changed(file, {.leaf = [chosen](auto& leaf, Type type, int index) {
                                       return index == chosen ? EditedByOne(leaf, type)
                                                              : std::nullopt;
                                   }})});
        damages.push_back(
            {fmt::format("leaf {} wild, way {}", chosen, pick),
             Changed(file,
                     {.leaf = [chosen, pick](auto&, Type type, int index) -> std::optional<Value> {
                         const std::vector<Value> values = WildValuesFor(type);
                         // The empty list of a null must be caught before the modulo. The pick
                         // serves as the way, so pick 5 takes the value at index 1 of four.
                         if (index != chosen || values.empty()) return std::nullopt;
                         return values[pick % values.size()];
                     }})});
    }
    return damages;
}

}  // namespace

// The same text and seed give the same list in the same order. The bytes are damaged first and the
// tree second, both drawing from the one generator.
std::vector<Damage> DamagesOf(const std::string& sound, uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<Damage> all = ByteDamages(sound, random);
    for (Damage& damage : TreeDamages(Value::Parse(sound), random))
        all.push_back(std::move(damage));

    std::vector<Damage> distinct;
    // Both spellings of the sound file are entered beforehand. A tree damage that changed nothing
    // comes out as ToJson writes it, which may be spaced otherwise than the file was.
    std::set<std::string> seen{sound, Value::Parse(sound).ToJson()};
    for (Damage& damage : all) {
        // Of equal texts the first keeps its label and the later ones vanish. A file without lists
        // therefore has no "every list emptied", and whoever looks for a label must be ready not
        // to find it.
        if (seen.insert(damage.text).second) distinct.push_back(std::move(damage));
    }
    return distinct;
}

}  // namespace robustness
