// Fixed-size block pools: chunks of about 256 KB cut into blocks on a free list.
#include "base/VoCompat.h"
#include "workspace/KeisenPool.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const size_t kChunkBytes = 256 * 1024;
const size_t kAlignment = 16;
// The chunk's own link sits in front of its blocks, padded to the alignment.
const size_t kChunkHeader = kAlignment;

}  // namespace

KeisenBlockPool::KeisenBlockPool(size_t size, size_t keep)
    : blockSize((size < sizeof(FreeBlock) ? sizeof(FreeBlock) : size + kAlignment - 1) / kAlignment * kAlignment),
      blocksPerChunk(0),
      locked(0),
      freeList(nullptr),
      chunks(nullptr),
      chunkCount(0),
      live(0),
      keepChunks(keep < 1 ? 1 : keep) {
  if (blockSize == 0) blockSize = kAlignment;
  blocksPerChunk = (kChunkBytes - kChunkHeader) / blockSize;
  if (blocksPerChunk < 8) blocksPerChunk = 8;
}

KeisenBlockPool::~KeisenBlockPool() {
  while (chunks != nullptr) {
    Chunk* next = chunks->next;
    free(chunks);
    chunks = next;
  }
}

void KeisenBlockPool::Lock() {
  int spins = 0;
  while (locked.exchange(1, std::memory_order_acquire) != 0) {
    // The holder may be a thread that lost its time slice: give it the processor.
    if (++spins > 64) {
      SwitchToThread();
      spins = 0;
    }
  }
}

void KeisenBlockPool::AddChunk() {
  Chunk* chunk = static_cast<Chunk*>(malloc(kChunkHeader + blocksPerChunk * blockSize));
  if (chunk == nullptr) return;
  chunk->next = chunks;
  chunks = chunk;
  ++chunkCount;
  CarveChunk(chunk);
}

void KeisenBlockPool::CarveChunk(Chunk* chunk) {
  char* first = reinterpret_cast<char*>(chunk) + kChunkHeader;
  // Linked so that blocks are handed out in address order.
  for (size_t i = blocksPerChunk; i-- > 0;) {
    FreeBlock* b = reinterpret_cast<FreeBlock*>(first + i * blockSize);
    b->next = freeList;
    freeList = b;
  }
}

void* KeisenBlockPool::Allocate() {
  Lock();
  if (freeList == nullptr) AddChunk();
  FreeBlock* b = freeList;
  if (b != nullptr) {
    freeList = b->next;
    ++live;
  }
  Unlock();
  if (b == nullptr) throw std::bad_alloc();
  return b;
}

void KeisenBlockPool::Free(void* block) {
  if (block == nullptr) return;
  Chunk* release = nullptr;
  Lock();
  FreeBlock* b = static_cast<FreeBlock*>(block);
  b->next = freeList;
  freeList = b;
  if (--live == 0) {
    // Nothing of this class is alive: the chunks go back to the heap but those kept (at least
    // one, so that a single object made and freed over and over does not fetch a chunk each
    // time), whose blocks are carved afresh, so that the next load's elements lie in address
    // order again rather than in the order the last ones were freed (a walk over bars handed
    // out in that order ran several times slower).
    if (chunkCount > keepChunks) {
      Chunk* kept = chunks;
      for (size_t i = 1; i < keepChunks; ++i) kept = kept->next;
      release = kept->next;
      kept->next = nullptr;
      chunkCount = keepChunks;
    }
    freeList = nullptr;
    for (Chunk* c = chunks; c != nullptr; c = c->next) CarveChunk(c);
  }
  Unlock();
  while (release != nullptr) {
    Chunk* next = release->next;
    free(release);
    release = next;
  }
}

void KeisenBlockPool::SortFreeBlocks() {
  std::vector<FreeBlock*> blocks;
  Lock();
  // The room comes from the heap while the lock is held: its few calls cost less than a
  // count of the list and a second walk.
  try {
    blocks.reserve(chunkCount * blocksPerChunk - live);
  } catch (const std::bad_alloc&) {
    Unlock();
    return;
  }
  for (FreeBlock* b = freeList; b != nullptr; b = b->next) blocks.push_back(b);
  std::sort(blocks.begin(), blocks.end());
  FreeBlock* head = nullptr;
  for (size_t i = blocks.size(); i-- > 0;) {
    blocks[i]->next = head;
    head = blocks[i];
  }
  freeList = head;
  Unlock();
}

size_t KeisenBlockPool::GetLiveCount() {
  Lock();
  size_t n = live;
  Unlock();
  return n;
}

size_t KeisenBlockPool::GetChunkCount() {
  Lock();
  size_t n = chunkCount;
  Unlock();
  return n;
}
