#pragma once

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace tomvik {

// A vector indexed by the ints and 64-bit ranks the engines count in, the index checked in
// debug builds.
template <class T>
class Slots : public std::vector<T> {
  public:
    using std::vector<T>::vector;

    template <std::integral I>
    T& operator[](I i) {
        assert(std::cmp_greater_equal(i, 0) && std::cmp_less(i, this->size()));
        return std::vector<T>::operator[](static_cast<std::size_t>(i));
    }
    template <std::integral I>
    const T& operator[](I i) const {
        assert(std::cmp_greater_equal(i, 0) && std::cmp_less(i, this->size()));
        return std::vector<T>::operator[](static_cast<std::size_t>(i));
    }
};

// A row of fixed length, one place per number of a set or a level, indexed the same way.
template <class T, std::size_t N>
struct FixedSlots : std::array<T, N> {
    template <std::integral I>
    T& operator[](I i) {
        assert(std::cmp_greater_equal(i, 0) && std::cmp_less(i, N));
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
    template <std::integral I>
    const T& operator[](I i) const {
        assert(std::cmp_greater_equal(i, 0) && std::cmp_less(i, N));
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
};

// The numbers of a run (S < 128), with room for the places just past the last one.
template <class T>
using PerNumber = FixedSlots<T, 131>;

}  // namespace tomvik
