#pragma once

#include <cstddef>

/// What the benchmark's own process asks of the allocator.
namespace bench {

/// The calls of `operator new` on this thread so far.
[[nodiscard]] std::size_t allocationCount();
[[nodiscard]] double heapMegabytes();

} // namespace bench
