#pragma once
// Small helpers on containers that the game uses in several places.
#include <cstddef>
#include <iterator>
#include <ranges>

#include "runtime/core/Random.h"

namespace tritile {

struct MyExtensions {
    // Shuffles `list` in place (Fisher-Yates), every order equally likely. The draws come from a fresh engine
    // seeded from `source`, so a shuffle consumes one number of the scene's source however long the list is,
    // and a fixed scene seed repeats the same deal every run.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& list, Random& source) {
        Random draws(source.engine()());
        auto first = std::ranges::begin(list);
        auto m = static_cast<std::ptrdiff_t>(std::ranges::size(list));
        while (m > 1) {
            const auto k = static_cast<std::ptrdiff_t>(draws.Range(0, static_cast<int>(m)));
            --m;
            std::iter_swap(std::next(first, k), std::next(first, m));
        }
    }
};

}  // namespace tritile
