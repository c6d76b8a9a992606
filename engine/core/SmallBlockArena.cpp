// The arena's region, its chunks' counts of live blocks, and the calling thread's open scope.
#include "engine/core/SmallBlockArena.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/QuirelleAssert.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIRELLE_ARENA_POISON 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUIRELLE_ARENA_POISON 1
#endif
#ifdef QUIRELLE_ARENA_POISON
#include <sanitizer/asan_interface.h>
#define QUIRELLE_ARENA_CLOSE(at, bytes) ASAN_POISON_MEMORY_REGION(at, bytes)
#define QUIRELLE_ARENA_OPEN(at, bytes) ASAN_UNPOISON_MEMORY_REGION(at, bytes)
// The leak checker scans the whole region, which is heap to it: a small one under the sanitizer.
constexpr std::size_t kRegionBytes = std::size_t{1} << 26;
#else
#define QUIRELLE_ARENA_CLOSE(at, bytes) static_cast<void>(0)
#define QUIRELLE_ARENA_OPEN(at, bytes) static_cast<void>(0)
// Address space only: the heap maps a block this large, and its pages are made on first use.
constexpr std::size_t kRegionBytes = std::size_t{1} << 30;
#endif

namespace small_block_arena {

namespace detail {
std::atomic<std::uintptr_t> regionBegin{0};
std::atomic<std::uintptr_t> regionBytes{0};
constinit thread_local int openScopes = 0;
}  // namespace detail

namespace {

constexpr std::size_t kChunks = kRegionBytes / kChunkBytes;
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 256 / kGranule;
std::atomic<bool> reusesFreedBlocks{true};

// A chunk's count is its live blocks, plus one while a scope carves it, so that it cannot be
// carved again before that scope lets it go.
struct Region {
  std::mutex lock;
  char* memory = nullptr;
  std::unique_ptr<std::atomic<std::uint32_t>[]> live;
  // Chunks never carved start here; carved ones whose blocks were all freed wait in spare.
  std::size_t fresh = 0;
  std::vector<std::uint32_t> spare;
  std::size_t inUse = 0;
};

Region& TheRegion() {
  // Never destroyed: arena blocks may be freed by destructors that run at exit.
  static Region* region = new Region;
  return *region;
}

// The chunk the calling thread's scope carves, and the part of it not yet carved.
struct Carving {
  char* next = nullptr;
  char* end = nullptr;
  std::uint32_t chunk = 0;
};
constinit thread_local Carving carving;

// Blocks freed on this thread while its scope is open, by size class; each still counts on its
// chunk, so that the chunk cannot be carved again under the list.
struct Waiting {
  Waiting* next;
};
constinit thread_local Waiting* waiting[kClasses] = {};

std::size_t ClassOf(std::size_t bytes) {
  return bytes / kGranule - 1;
}

std::uint32_t ChunkOf(const void* block) {
  const auto at =
      reinterpret_cast<std::uintptr_t>(block) - detail::regionBegin.load(std::memory_order_relaxed);
  return static_cast<std::uint32_t>(at / kChunkBytes);
}

void Recycle(std::uint32_t chunk) noexcept {
  Region& region = TheRegion();
  const std::lock_guard<std::mutex> hold(region.lock);
  region.spare.push_back(chunk);
  --region.inUse;
}

// Counts one off the chunk; the last one off gives it back for carving.
void CountOff(std::uint32_t chunk) noexcept {
  Region& region = TheRegion();
  if (region.live[chunk].fetch_sub(1, std::memory_order_acq_rel) == 1) Recycle(chunk);
}

// The waiting blocks counted off their chunks, the lists emptied.
void DropWaiting() noexcept {
  for (Waiting*& head : waiting)
    while (head) {
      Waiting* block = head;
      QUIRELLE_ARENA_OPEN(block, sizeof(Waiting));
      head = block->next;
      QUIRELLE_ARENA_CLOSE(block, sizeof(Waiting));
      CountOff(ChunkOf(block));
    }
}

void StopCarving() noexcept {
  if (!carving.end) return;
  QUIRELLE_ARENA_CLOSE(carving.next, static_cast<std::size_t>(carving.end - carving.next));
  const std::uint32_t chunk = carving.chunk;
  carving = Carving{};
  CountOff(chunk);
}

// A chunk to carve, the region made on first use; false when none is left.
bool StartCarving() noexcept {
  Region& region = TheRegion();
  std::uint32_t chunk = 0;
  {
    const std::lock_guard<std::mutex> hold(region.lock);
    if (!region.memory) {
      region.memory = static_cast<char*>(::operator new(kRegionBytes, std::nothrow));
      if (!region.memory) return false;
      region.live.reset(new (std::nothrow) std::atomic<std::uint32_t>[kChunks]());
      if (!region.live) {
        ::operator delete(region.memory);
        region.memory = nullptr;
        return false;
      }
      // Reserved whole, so that a chunk going back never needs memory.
      region.spare.reserve(kChunks);
      QUIRELLE_ARENA_CLOSE(region.memory, kRegionBytes);
      detail::regionBytes.store(kRegionBytes, std::memory_order_relaxed);
      detail::regionBegin.store(reinterpret_cast<std::uintptr_t>(region.memory),
                                std::memory_order_relaxed);
    }
    if (!region.spare.empty()) {
      chunk = region.spare.back();
      region.spare.pop_back();
    } else if (region.fresh < kChunks) {
      chunk = static_cast<std::uint32_t>(region.fresh++);
    } else {
      return false;
    }
    ++region.inUse;
  }
  QUIRELLE_ASSERT(region.live[chunk].load(std::memory_order_relaxed) == 0);
  region.live[chunk].store(1, std::memory_order_relaxed);
  carving.chunk = chunk;
  carving.next = region.memory + std::size_t{chunk} * kChunkBytes;
  carving.end = carving.next + kChunkBytes;
  return true;
}

}  // namespace

Scope::Scope() {
  ++detail::openScopes;
}

Scope::~Scope() {
  QUIRELLE_ASSERT(detail::openScopes > 0);
  if (--detail::openScopes == 0) {
    DropWaiting();
    StopCarving();
  }
}

void* Allocate(std::size_t size) noexcept {
  QUIRELLE_ASSERT(IsOpen() && size > 0 && size <= 256);
  const std::size_t bytes = (size + kGranule - 1) / kGranule * kGranule;
  if (Waiting*& head = waiting[ClassOf(bytes)]) {
    // Still counted on its chunk since it was freed.
    Waiting* block = head;
    QUIRELLE_ARENA_OPEN(block, sizeof(Waiting));
    head = block->next;
    QUIRELLE_ARENA_CLOSE(block, sizeof(Waiting));
    QUIRELLE_ARENA_OPEN(block, size);
    return block;
  }
  if (static_cast<std::size_t>(carving.end - carving.next) < bytes) {
    StopCarving();
    if (!StartCarving()) return nullptr;
  }
  char* block = carving.next;
  carving.next += bytes;
  TheRegion().live[carving.chunk].fetch_add(1, std::memory_order_relaxed);
  QUIRELLE_ARENA_OPEN(block, size);
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  QUIRELLE_ASSERT(Holds(block));
  const std::size_t bytes = (size + kGranule - 1) / kGranule * kGranule;
  QUIRELLE_ARENA_CLOSE(block, bytes);
  if (IsOpen() && reusesFreedBlocks.load(std::memory_order_relaxed)) {
    auto* freed = static_cast<Waiting*>(block);
    Waiting*& head = waiting[ClassOf(bytes)];
    QUIRELLE_ARENA_OPEN(freed, sizeof(Waiting));
    freed->next = head;
    QUIRELLE_ARENA_CLOSE(freed, sizeof(Waiting));
    head = freed;
    return;
  }
  CountOff(ChunkOf(block));
}

std::size_t ChunksInUse() noexcept {
  Region& region = TheRegion();
  const std::lock_guard<std::mutex> hold(region.lock);
  return region.inUse;
}

void SetReusesFreedBlocks(bool enabled) noexcept {
  reusesFreedBlocks.store(enabled, std::memory_order_relaxed);
}

bool ReusesFreedBlocks() noexcept {
  return reusesFreedBlocks.load(std::memory_order_relaxed);
}

}  // namespace small_block_arena
