#pragma once

#include <cstddef>
#include <stdexcept>

namespace parapet {

// A fixed table with one entry per value of an enumeration. Only that enumeration indexes it, so the two
// indexes of a grid cannot be swapped by mistake.
template <class Enum, class T, std::size_t Size>
struct EnumArray {
    T Items[Size]{};

    constexpr T& operator[](Enum key) { return Items[Position(key)]; }
    constexpr const T& operator[](Enum key) const { return Items[Position(key)]; }

    constexpr T* begin() { return Items; }
    constexpr T* end() { return Items + Size; }
    constexpr const T* begin() const { return Items; }
    constexpr const T* end() const { return Items + Size; }
    static constexpr std::size_t size() { return Size; }

    constexpr void Fill(const T& value) {
        for (T& item : Items)
            item = value;
    }

    constexpr void Clear() { Fill(T()); }

    bool operator==(const EnumArray&) const = default;

private:
    static constexpr std::size_t Position(Enum key) {
        const auto position = static_cast<std::size_t>(key);
        if (position >= Size)
            throw std::out_of_range("The table has no entry for this value");
        return position;
    }
};

}  // namespace parapet
