#pragma once

#include "basic.h"
#include "error.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <string>

// A fixed table of one or two dimensions whose bounds start at 0. Every index
// is tested against 0 and the table's size before use; a failed test raises
// OutOfRangeError naming the table and the index.
template <typename T, Integer... Extents>
    requires(sizeof...(Extents) >= 1 && ((Extents > 0) && ...))
class Table {
public:
    static constexpr std::size_t rank = sizeof...(Extents);

    // name: how run-time errors call the table; must outlive it (a literal).
    explicit constexpr Table(const char* name)
        : tableName(name)
    {
    }

    // 0 <= dimension < rank
    static constexpr Integer size(std::size_t dimension = 0) { return extents[dimension]; }
    const char* name() const { return tableName; }

    // Each index is tested at its full width, so a value that would wrap
    // into range when narrowed to 16 bits is still refused.
    template <std::integral... I>
        requires(sizeof...(I) == rank)
    T& operator()(I... index)
    {
        return cells[offset({static_cast<long long>(index)...})];
    }

    template <std::integral... I>
        requires(sizeof...(I) == rank)
    const T& operator()(I... index) const
    {
        return cells[offset({static_cast<long long>(index)...})];
    }

    // Equal contents; the name does not count.
    friend bool operator==(const Table& a, const Table& b) { return a.cells == b.cells; }

private:
    static constexpr std::array<Integer, rank> extents { Extents... };

    std::size_t offset(const std::array<long long, rank>& index) const
    {
        std::size_t at = 0;
        for (std::size_t d = 0; d < rank; ++d) {
            if (index[d] < 0 || index[d] >= extents[d])
                throw OutOfRangeError(tableName, "index " + describe(index));
            at = at * extents[d] + static_cast<std::size_t>(index[d]);
        }
        return at;
    }

    static std::string describe(const std::array<long long, rank>& index)
    {
        std::string text = "(";
        for (std::size_t d = 0; d < rank; ++d)
            text += (d ? ", " : "") + std::to_string(index[d]);
        return text + ")";
    }

    const char* tableName;
    std::array<T, (std::size_t { 1 } * ... * static_cast<std::size_t>(Extents))> cells {};
};
