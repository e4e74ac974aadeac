#pragma once

#include <cstddef>
#include <functional>
#include <limits>

/// Watches what the work of a test takes of the heap, and can make it run short, as a device does. This
/// program counts what `operator new` hands out.
namespace test {

struct HeapUse {
    /// The most that the work held at once, beyond what was held when it began.
    std::size_t peakBytes = 0;
    /// An allocation would have gone past the limit, and threw `std::bad_alloc` instead.
    bool ranOut = false;
};

/// Runs the work with at most `limitBytes` of the heap beyond what is held when it begins.
HeapUse heapUseOf(const std::function<void()>& work,
                  std::size_t limitBytes = std::numeric_limits<std::size_t>::max());

} // namespace test
