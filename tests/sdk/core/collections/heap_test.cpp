/*
 * Fixes the growth steps, inner order and empty-heap errors of the heap.
 */
#include "sdk/core/collections/heap.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using testing::ElementsAre;

TEST(Heap, GrowsStepwiseAndGivesElementsInOrder) {
    MaxHeap<int> heap;
    std::vector<size_t> capacities;
    for (const int value : {3, 1, 4, 1, 5, 9, 2, 6}) {
        heap.Add(value);
        capacities.push_back(heap.Capacity());
    }
    // A full heap of n grows to 2n + 1, which adds one whole tree level: 1, 3, 7, 15.
    EXPECT_THAT(capacities, ElementsAre(1, 3, 3, 7, 7, 7, 7, 15));
    // Children of index i sit at 2i + 1 and 2i + 2: 9 has 6 and 5.
    EXPECT_THAT(heap.GetAsArray(), ElementsAre(9, 6, 5, 4, 1, 3, 2, 1));

    std::vector<int> extracted;
    while (heap.Count() > 0) extracted.push_back(heap.ExtractDominating());
    EXPECT_THAT(extracted, ElementsAre(9, 6, 5, 4, 3, 2, 1, 1));
    EXPECT_THROW(heap.GetMin(), InvalidOperationException);
    EXPECT_THROW(heap.ExtractDominating(), InvalidOperationException);
}

} // namespace
} // namespace Vantor
