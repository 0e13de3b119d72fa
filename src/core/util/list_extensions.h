// Shuffling that comes out the same with every standard library.
#pragma once

#include <iterator>
#include <utility>

#include "engine/base/random.h"

namespace quillabo::inline GameUtils::ListExtensions {

/// `Shuffle(pieces, world().random())`
void Shuffle(auto& list, Random& random) {
    using std::swap;
    int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) swap(list[i], list[random.Range(i, count)]);
}

}  // namespace quillabo::inline GameUtils::ListExtensions
