// Fixed-size block pools for the elements a chart load makes by the ten thousand (bars, line
// values, window entries). Under Wine every heap allocation takes the process heap's lock and
// its bookkeeping, which made allocation most of a load's time; a pool hands out blocks from
// large chunks and takes them back onto a free list. Lists are built on the reload thread and
// freed on the user-interface thread, so every pool is guarded by its own lock. A pool gives
// its chunks back to the heap when its last block is freed, but for as many as it was told to
// keep; until then freed blocks wait for the next load. The pools of the load's classes keep
// every chunk: a chart open that frees the last lists before it builds new ones (a panel
// closed and another opened, or a load after the old lists were dropped) would otherwise take
// its chunks from the heap afresh, and under Wine the heap gives such large freed blocks back
// to the system, so every page of the next load faulted in again (a quarter of an open's
// time). A pool so holds at most what the most elements ever alive at once needed.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <cstddef>
#include <new>

class KeisenBlockPool {
 public:
  // Blocks of blockSize bytes (rounded up to 16); when the last block is freed the pool keeps
  // keepChunks chunks (at least one) and gives the others back to the heap.
  explicit KeisenBlockPool(size_t blockSize, size_t keepChunks = 1);
  static const size_t kKeepAllChunks = static_cast<size_t>(-1);
  // Never runs for the pools below (they live until the process ends and may still hold blocks
  // then); frees every chunk.
  ~KeisenBlockPool();
  KeisenBlockPool(const KeisenBlockPool&) = delete;
  KeisenBlockPool& operator=(const KeisenBlockPool&) = delete;

  // Throws std::bad_alloc like operator new when no chunk can be had.
  void* Allocate();
  void Free(void* block);
  size_t GetBlockSize() { return blockSize; }
  // Links the free blocks again in address order, as a fresh chunk hands them out. Blocks freed
  // while other elements of the class live go to the front of the list, so that the next
  // load's elements would lie in the order the last ones were deleted: a walk over them then
  // reads memory backwards and across the chunks.
  void SortFreeBlocks();
  // Blocks handed out and not yet freed.
  size_t GetLiveCount();
  // Chunks held from the heap.
  size_t GetChunkCount();

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct Chunk {
    Chunk* next;
  };
  void AddChunk();
  // Puts every block of the chunk on the free list.
  void CarveChunk(Chunk* chunk);

  // A short spin lock: the holders only move a pointer or two, and a critical section cost
  // under Wine about as much as the heap call it replaces.
  void Lock();
  void Unlock() { locked.store(0, std::memory_order_release); }

  size_t blockSize;
  size_t blocksPerChunk;
  std::atomic<int> locked;
  FreeBlock* freeList;  // not owned; blocks inside the chunks
  Chunk* chunks;        // owned
  size_t chunkCount;
  size_t live;
  size_t keepChunks;
};

// The pool of one class, made on first use and never destroyed, so a bar freed while the
// program ends (a list in a static object) still finds it. It keeps its chunks for the next
// load.
template <class T>
KeisenBlockPool& KeisenPoolOf() {
  static KeisenBlockPool* pool = new KeisenBlockPool(sizeof(T), KeisenBlockPool::kKeepAllChunks);
  return *pool;
}

// Class-specific allocation for a class T whose objects are all exactly sizeof(T) (a derived
// class of another size goes to the heap, as a delete through a virtual destructor passes the
// size of the object's own class).
template <class T>
void* KeisenPoolNew(size_t size) {
  if (size != sizeof(T)) return ::operator new(size);
  return KeisenPoolOf<T>().Allocate();
}

template <class T>
void KeisenPoolDelete(void* p, size_t size) {
  if (p == nullptr) return;
  if (size != sizeof(T)) {
    ::operator delete(p);
    return;
  }
  KeisenPoolOf<T>().Free(p);
}
