// A service's list of live items, in the order in which they joined. Items may join and leave
// while it is being walked.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Roster {
public:
    void Add(T* item) { items.push_back(item); }
    void Remove(T* item) {
        const auto found = std::find(items.rbegin(), items.rend(), item);
        if (found == items.rend()) return;
        *found = nullptr;
        hasGaps = true;
    }

    // Items that join during the walk wait for the next one.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (hasGaps && walks == 0) {
            std::erase(items, nullptr);
            hasGaps = false;
        }
        const Walk walk(walks);
        for (size_t i = 0, count = items.size(); i < count; ++i) {
            if (items[i]) visit(*items[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(int& count) : count(count) { ++count; }
        ~Walk() { --count; }
        int& count;
    };

    std::vector<T*> items;
    int walks = 0;
    bool hasGaps = false;
};

}  // namespace engine
