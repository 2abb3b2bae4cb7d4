#pragma once

#include "basic.h"
#include "error.h"

#include <array>
#include <concepts>
#include <string>

// A control array: N controls of one kind under one name, elements 0 to N - 1.
// Asking for an element it does not have is a run-time error naming the array.
template <typename T, Integer N>
    requires(N > 0)
class ControlArray {
public:
    // name: how run-time errors call the array; must outlive it (a literal).
    explicit ControlArray(const char* name)
        : arrayName(name)
    {
    }

    static constexpr Integer size() { return N; }
    const char* name() const { return arrayName; }

    // Puts element Index in place, once, when the form is built; 0 <= Index < N.
    void load(Integer Index, T* element) { elements.at(static_cast<std::size_t>(Index)) = element; }

    // The index is tested at its full width, so a value that would wrap into
    // range when narrowed to 16 bits is still refused.
    template <std::integral I>
    T& operator()(I Index) const
    {
        const long long index = Index;
        if (index < 0 || index >= N || !elements[static_cast<std::size_t>(index)])
            throw RuntimeError("Control array element does not exist", arrayName,
                "element " + std::to_string(index));
        return *elements[static_cast<std::size_t>(index)];
    }

private:
    const char* arrayName;
    std::array<T*, N> elements {};
};
