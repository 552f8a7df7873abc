// Objects of one size (and the poses of transforms) lie side by side, so that a phase walks memory
// in order. Like the heap that
// it stands in for, the pool belongs to the process: a pinned object may outlive the application.

#include <array>
#include <new>
#include <utility>

#include "engine/object/object.h"

namespace engine {
namespace {

#ifdef SIDELIGHT_SANITIZE
constexpr std::size_t kLargestPooled = 0;  // The sanitizer must see every object come and go.
#else
constexpr std::size_t kLargestPooled = 512;
#endif

constexpr std::size_t kGranule = alignof(std::max_align_t);
constexpr std::size_t kSlabSize = 64 << 10;
constexpr std::align_val_t kCacheLine{64};

struct FreeCell {
    FreeCell* next;
};

/// Hands out freed cells first, then those of its newest slab. Slabs are never given back.
struct Pool {
    FreeCell* freed = nullptr;
    std::byte* fresh = nullptr;
    std::size_t freshBytes = 0;
};

std::size_t GranulesOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule;
}

Pool& PoolFor(std::size_t size) {
    static constinit std::array<Pool, kLargestPooled / kGranule + 1> pools;
    return pools[GranulesOf(size)];
}

}  // namespace

void* detail::AllocatePooled(std::size_t size) {
    if (size > kLargestPooled) {
        return ::operator new(size);
    }
    Pool& pool = PoolFor(size);
    if (pool.freed) {
        return std::exchange(pool.freed, pool.freed->next);
    }
    const std::size_t cellSize = GranulesOf(size) * kGranule;
    if (pool.freshBytes < cellSize) {
        pool.fresh = static_cast<std::byte*>(::operator new(kSlabSize, kCacheLine));
        pool.freshBytes = kSlabSize;
    }
    pool.freshBytes -= cellSize;
    return std::exchange(pool.fresh, pool.fresh + cellSize);
}

void detail::FreePooled(void* memory, std::size_t size) {
    if (size > kLargestPooled) {
        ::operator delete(memory);
        return;
    }
    Pool& pool = PoolFor(size);
    pool.freed = new (memory) FreeCell{pool.freed};
}

void* Object::operator new(std::size_t size) {
    return detail::AllocatePooled(size);
}

void Object::operator delete(void* memory, std::size_t size) {
    detail::FreePooled(memory, size);
}

}  // namespace engine
