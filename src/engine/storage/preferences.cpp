/*
 * Holds preferences in memory as doubles and moves them to and from disk as one list. Get and Set
 * both go through Find, which loads the list whenever the save folder is not the one it came from.
 * Set only changes memory and marks it, until Flush saves.
 */
#include "engine/storage/preferences.h"

#include <limits>

#include "engine/storage/storage.h"

namespace engine::Preferences {

namespace {

constexpr std::string_view kName = "preferences";  // of the file and of its one key

struct Numbers {
    struct Entry {
        std::string key;
        double number = 0.0;
        void Describe(Fields& fields) { fields("key", key)("number", number); }
    };

    std::vector<Entry> entries;
    std::string folder;  // where they were read from
    bool changed = false;
};

Numbers numbers;

// The pointer leads into the vector, so it lasts only until an entry is added or the list is
// reloaded.
double* Find(std::string_view key) {
    if (numbers.folder != Storage::SaveFolder()) {
        using Entries = std::vector<Numbers::Entry>;
        numbers = {Storage::TryLoad<Entries>(kName, kName).value_or(Entries()),
                   Storage::SaveFolder(), false};
    }
    for (Numbers::Entry& entry : numbers.entries) {
        if (entry.key == key) return &entry.number;
    }
    return nullptr;
}

void Set(std::string_view key, double value) {
    if (double* number = Find(key)) {
        *number = value;
    } else {
        numbers.entries.push_back({std::string(key), value});
    }
    numbers.changed = true;
}

// A number edited into the file beyond what the type holds counts as no number at all.
template <class T>
T Get(std::string_view key, T fallback) {
    const double* number = Find(key);
    // Checked before the cast, which is undefined out of range: 3e9 read as an int gives the
    // fallback.
    const bool fits = number && *number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                      *number <= static_cast<double>(std::numeric_limits<T>::max());
    return fits ? static_cast<T>(*number) : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }

void Flush() {
    // Until Find reloads, the numbers still belong to the previous folder and must not land in the
    // new one.
    if (!numbers.changed || numbers.folder != Storage::SaveFolder()) return;
    // A failed save keeps the mark, so the next Flush tries again.
    numbers.changed = !Storage::Save(kName, numbers.entries, kName);
}

}  // namespace engine::Preferences
