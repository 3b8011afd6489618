/*
 * Replaces the global operator new and new[] so that each allocation through them adds one to a
 * process-wide counter, which AllocationCount reads. The matching deletes release memory with
 * std::free, because it came from std::malloc.
 */
#include "tests/support/alloc/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

void* CountedAllocation(std::size_t size) {
    // Relaxed ordering is enough because the counter is only tallied and orders no other memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request is raised to one byte so that a null from malloc(0) is not taken for
    // exhaustion.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace TestSupport {

std::size_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace TestSupport
