// Lets a range-for walk a vector of unique_ptr as plain references. What is appended during the loop is not visited.
#pragma once

#include <memory>
#include <vector>

namespace quillabo {

template <class T>
class OwnedRange {
public:
    using Items = std::vector<std::unique_ptr<T>>;

    struct Iterator {
        T& operator*() const { return *(*items)[index]; }
        void operator++() { ++index; }
        bool operator!=(const Iterator& end) const { return index < end.index && index < items->size(); }

        const Items* items;
        size_t index;
    };

    explicit OwnedRange(const Items& items) : items(&items) {}
    Iterator begin() const { return {items, 0}; }
    Iterator end() const { return {items, items->size()}; }

private:
    const Items* items;
};

}  // namespace quillabo
