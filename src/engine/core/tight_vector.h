#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

namespace lw {

// A growable array of plain values in 16 bytes rather than a std::vector's 24, for a list that must share a cache
// line with the fields read beside it. It holds at most 2^32 - 1 items.
template <class T>
requires std::is_trivially_copyable_v<T>
class TightVector {
public:
    TightVector() = default;
    TightVector(const TightVector&) = delete;
    TightVector& operator=(const TightVector&) = delete;

    [[nodiscard]] T* begin() const { return items.get(); }
    [[nodiscard]] T* end() const { return items.get() + count; }
    [[nodiscard]] T* data() const { return items.get(); }
    [[nodiscard]] std::size_t size() const { return count; }
    [[nodiscard]] bool empty() const { return count == 0; }

    void push_back(const T& item) {
        if (count == capacity)
            grow();
        items[count++] = item;
    }
    // The memory stays for the next items.
    void clear() { count = 0; }
    // Drops the items that match, keeping the order of the rest.
    template <class Predicate>
    void eraseIf(Predicate matches) {
        count = std::uint32_t(std::remove_if(begin(), end(), matches) - begin());
    }

private:
    void grow() {
        const std::uint32_t larger = std::max<std::uint32_t>(4, 2 * capacity);
        auto moved = std::make_unique_for_overwrite<T[]>(larger);
        if (count > 0)
            std::memcpy(moved.get(), items.get(), count * sizeof(T));
        items = std::move(moved);
        capacity = larger;
    }

    std::unique_ptr<T[]> items;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
};

} // namespace lw
