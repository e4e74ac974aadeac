/*
 * Replaces the global operator new and delete to count the blocks taken from malloc. heapUseOf()
 * reads these counters around a piece of work and can set a limit, past which new throws. The
 * counters are plain globals without a lock, so the work has to stay on one thread.
 */
#include "amf/Heap.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();

std::size_t held = 0;
std::size_t peak = 0;
std::size_t limit = UNLIMITED;
bool ranOut = false;

} // namespace

void* operator new(std::size_t size) {
    if (limit != UNLIMITED && held + size > limit) {
        ranOut = true;
        throw std::bad_alloc();
    }
    void* memory = std::malloc(size);
    if (!memory)
        throw std::bad_alloc();
    // Counts the usable size, which delete can ask for again, so that both sides balance.
    held += malloc_usable_size(memory);
    peak = std::max(peak, held);
    return memory;
}

void operator delete(void* memory) noexcept {
    if (!memory)
        return;
    held -= malloc_usable_size(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace test {

HeapUse heapUseOf(const std::function<void()>& work, std::size_t limitBytes) {
    const std::size_t start = held;
    peak = start;
    ranOut = false;
    limit = limitBytes == UNLIMITED ? UNLIMITED : start + limitBytes;
    // Lifts the limit even when the work throws.
    struct Unlimit {
        ~Unlimit() { limit = UNLIMITED; }
    } unlimit;
    work();
    return {peak - start, ranOut};
}

} // namespace test
