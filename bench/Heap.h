#pragma once

#include <cstddef>

/// What the benchmark's own process asks of the allocator.
namespace bench {

/// The calls of `operator new` on this thread so far.
[[nodiscard]] std::size_t allocationCount();
[[nodiscard]] double heapMegabytes();

/// Takes each large block from the system, so that a run pays for its first use as a new process would,
/// and does not find it warm from the run before.
void keepLargeBlocksFresh();

} // namespace bench
