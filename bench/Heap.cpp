/*
 * Replaces the global allocation operators of the whole program to count calls on each thread, and
 * reads and tunes glibc's heap.
 */
#include "bench/Heap.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

std::size_t allocationCount() {
    return allocations;
}

double heapMegabytes() {
    const auto heap = mallinfo2();
    // Blocks mapped straight from the system are not part of `uordblks`, so they are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

void keepLargeBlocksFresh() {
    // Setting the threshold also stops glibc from raising it by itself as mapped blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    malloc_trim(0);
}

} // namespace bench
