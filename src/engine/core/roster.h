// A service's list of live items, in the order in which they joined. Items may join and leave
// while it is being walked. A list that nobody walks, such as the renderers' with no window, must
// not grow with every join and leave either.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Roster {
public:
    void Add(T* item) {
        if (2 * gaps > items.size()) CloseGaps();
        items.push_back(item);
    }
    void Remove(T* item) {
        const auto found = std::find(items.rbegin(), items.rend(), item);
        if (found == items.rend()) return;
        *found = nullptr;
        ++gaps;
    }

    // Items that join during the walk wait for the next one.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (gaps > 0) CloseGaps();
        const Walk walk(walks);
        for (size_t i = 0, count = items.size(); i < count; ++i) {
            if (items[i]) visit(*items[i]);
        }
    }

    // Places in the list, those left by items that have gone included.
    size_t Slots() const { return items.size(); }

private:
    // Not while a walk is counting on the places of the items.
    void CloseGaps() {
        if (walks > 0) return;
        std::erase(items, nullptr);
        gaps = 0;
    }

    struct Walk {
        explicit Walk(int& count) : count(count) { ++count; }
        ~Walk() { --count; }
        int& count;
    };

    std::vector<T*> items;
    int walks = 0;
    size_t gaps = 0;
};

}  // namespace engine
