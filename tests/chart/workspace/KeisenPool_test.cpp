// The block pools behind the load's bars, line values and window entries: blocks are reused,
// the chunks go back when the last block is freed, a derived class of another size uses the
// heap, and blocks made on one thread are freed on another (the reload thread builds, the
// user-interface thread frees) without losing or sharing a block.
#include "base/VoCompat.h"
#include "workspace/KeisenPool.h"
#include "workspace/Bunseki.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KeisenList.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace KeisenPool_test {

namespace {

struct PoolThing {
  double values[5];
};

// A bar with room for more, as a later kind of bar might be: it must not land in a bar's block.
class WiderBar : public KeisenElm {
 public:
  char extra[200];
};

}  // namespace

TEST(KeisenBlockPool, ReusesFreedBlocksAndReturnsChunksWhenEmpty) {
  KeisenBlockPool pool(sizeof(PoolThing));
  EXPECT_EQ(pool.GetBlockSize() % 16, 0u);
  EXPECT_GE(pool.GetBlockSize(), sizeof(PoolThing));
  std::vector<void*> blocks;
  std::set<void*> distinct;
  for (int i = 0; i < 20000; ++i) {
    void* b = pool.Allocate();
    blocks.push_back(b);
    distinct.insert(b);
    memset(b, 0xAB, sizeof(PoolThing));  // a block overlapping another would break the set below
  }
  EXPECT_EQ(distinct.size(), blocks.size());
  EXPECT_EQ(pool.GetLiveCount(), 20000u);
  size_t chunks = pool.GetChunkCount();
  EXPECT_GT(chunks, 1u);
  void* freed = blocks.back();
  blocks.pop_back();
  pool.Free(freed);
  EXPECT_EQ(pool.Allocate(), freed) << "a freed block is handed out again first";
  blocks.push_back(freed);
  EXPECT_EQ(pool.GetChunkCount(), chunks);
  for (void* b : blocks) pool.Free(b);
  EXPECT_EQ(pool.GetLiveCount(), 0u);
  EXPECT_EQ(pool.GetChunkCount(), 1u) << "all but one chunk go back to the heap";
  // The kept chunk serves again.
  void* again = pool.Allocate();
  EXPECT_NE(again, nullptr);
  pool.Free(again);
  EXPECT_EQ(pool.GetChunkCount(), 1u);
}

TEST(KeisenBlockPool, TheLoadsElementsComeFromTheirPools) {
  KeisenBlockPool& bars = KeisenPoolOf<KeisenElm>();
  KeisenBlockPool& values = KeisenPoolOf<BunsekiGraphElement>();
  KeisenBlockPool& window = KeisenPoolOf<KeisenWrapElement>();
  size_t barsBefore = bars.GetLiveCount(), valuesBefore = values.GetLiveCount(), windowBefore = window.GetLiveCount();
  {
    KeisenList list;  // its head is a bar too
    for (int i = 0; i < 100; ++i) list.AddElm(KeisenPriceOf(1), KeisenPriceOf(2), KeisenPriceOf(1), KeisenPriceOf(2));
    EXPECT_EQ(bars.GetLiveCount(), barsBefore + 101);
    BunsekiGraphList series;  // its head is a value element
    for (KeisenElm* e = list.GetFirst(); e != nullptr; e = e->GetNext()) series.CreateElm(e);
    EXPECT_EQ(values.GetLiveCount(), valuesBefore + 101);
    KeisenWrapListMaxValue highs;
    highs.SetSize(9);
    for (KeisenElm* e = list.GetLast(); e != list.GetHead(); e = e->GetPrev()) highs.AddKeisen(e);
    EXPECT_EQ(window.GetLiveCount(), windowBefore + 9) << "the window keeps N entries";
    // Deleted through the framework's list, by its virtual destructor.
    series.DeleteAll();
    EXPECT_EQ(values.GetLiveCount(), valuesBefore + 1);
  }
  EXPECT_EQ(bars.GetLiveCount(), barsBefore);
  EXPECT_EQ(values.GetLiveCount(), valuesBefore);
  EXPECT_EQ(window.GetLiveCount(), windowBefore);

  // A derived bar of another size takes the heap, and its delete goes back there.
  KeisenElm* wide = new WiderBar();
  EXPECT_EQ(bars.GetLiveCount(), barsBefore);
  wide->SetDate("2024-01-04");
  EXPECT_EQ(wide->GetDateInt(), 20240104);
  delete wide;
  EXPECT_EQ(bars.GetLiveCount(), barsBefore);
}

TEST(KeisenBlockPool, BlocksMadeOnOneThreadAreFreedOnAnother) {
  KeisenBlockPool pool(sizeof(PoolThing));
  const int kPerThread = 20000;
  // Two builders and a freer at once: every block made is unique while alive and freed once.
  std::vector<void*> made[2];
  std::thread builders[2];
  std::vector<void*> early;
  for (int i = 0; i < 1000; ++i) early.push_back(pool.Allocate());
  for (int t = 0; t < 2; ++t) {
    builders[t] = std::thread([&pool, &made, t] {
      for (int i = 0; i < kPerThread; ++i) {
        PoolThing* p = static_cast<PoolThing*>(pool.Allocate());
        p->values[0] = t * kPerThread + i;
        made[t].push_back(p);
      }
    });
  }
  std::thread freer([&pool, &early] {
    for (void* b : early) pool.Free(b);
  });
  for (std::thread& b : builders) b.join();
  freer.join();
  EXPECT_EQ(pool.GetLiveCount(), 2u * kPerThread);
  std::set<void*> distinct;
  for (int t = 0; t < 2; ++t) {
    for (int i = 0; i < kPerThread; ++i) {
      EXPECT_EQ(static_cast<PoolThing*>(made[t][i])->values[0], t * kPerThread + i) << "a block was shared";
      distinct.insert(made[t][i]);
    }
  }
  EXPECT_EQ(distinct.size(), 2u * kPerThread);
  std::thread release([&pool, &made] {
    for (auto& list : made)
      for (void* b : list) pool.Free(b);
  });
  release.join();
  EXPECT_EQ(pool.GetLiveCount(), 0u);
  EXPECT_EQ(pool.GetChunkCount(), 1u);
}

// The load's pools keep their chunks when their last element is freed: a load that comes after
// the last lists were dropped builds in the same memory again instead of fresh pages from the
// heap. A pool made to keep two chunks keeps two.
TEST(KeisenBlockPool, TheLoadsPoolsKeepTheirChunksForTheNextLoad) {
  KeisenBlockPool& values = KeisenPoolOf<BunsekiGraphElement>();
  ASSERT_EQ(values.GetLiveCount(), 0u) << "no line value of another test alive";
  const int kCount = 20000;
  std::vector<BunsekiGraphElement*> made;
  for (int i = 0; i < kCount; ++i) made.push_back(new BunsekiGraphElement());
  const size_t chunks = values.GetChunkCount();
  EXPECT_GT(chunks, 1u);
  std::set<void*> first(made.begin(), made.end());
  for (BunsekiGraphElement* e : made) delete e;
  EXPECT_EQ(values.GetLiveCount(), 0u);
  EXPECT_EQ(values.GetChunkCount(), chunks);
  made.clear();
  for (int i = 0; i < kCount; ++i) made.push_back(new BunsekiGraphElement());
  EXPECT_EQ(values.GetChunkCount(), chunks);
  int reused = 0;
  for (BunsekiGraphElement* e : made) reused += static_cast<int>(first.count(e));
  EXPECT_EQ(reused, kCount);
  for (BunsekiGraphElement* e : made) delete e;

  KeisenBlockPool two(sizeof(PoolThing), 2);
  std::vector<void*> blocks;
  for (int i = 0; i < kCount; ++i) blocks.push_back(two.Allocate());
  EXPECT_GT(two.GetChunkCount(), 2u);
  for (void* b : blocks) two.Free(b);
  EXPECT_EQ(two.GetChunkCount(), 2u);
  // Both kept chunks serve again, with no block handed out twice.
  std::set<void*> again;
  const size_t perChunk = static_cast<size_t>(kCount) / 4;
  for (size_t i = 0; i < perChunk; ++i) again.insert(two.Allocate());
  EXPECT_EQ(again.size(), perChunk);
  EXPECT_EQ(two.GetChunkCount(), 2u);
  for (void* b : again) two.Free(b);
}

// Blocks freed while others of the pool live go onto the list in the order they were freed;
// sorted, they are handed out in address order again, none lost and none twice.
TEST(KeisenBlockPool, SortedFreeBlocksComeInAddressOrder) {
  KeisenBlockPool pool(sizeof(PoolThing));
  const int kCount = 30000;
  std::vector<void*> blocks;
  for (int i = 0; i < kCount; ++i) blocks.push_back(pool.Allocate());
  void* keep = blocks[kCount / 2];
  // Freed from both ends inward, the live one in the middle keeping the list from being
  // carved afresh.
  for (int i = 0, j = kCount - 1; i < j; ++i, --j) {
    if (blocks[i] != keep) pool.Free(blocks[i]);
    if (blocks[j] != keep) pool.Free(blocks[j]);
  }
  ASSERT_EQ(pool.GetLiveCount(), 1u);
  const size_t chunks = pool.GetChunkCount();
  pool.SortFreeBlocks();
  EXPECT_EQ(pool.GetLiveCount(), 1u);
  std::vector<void*> again;
  for (int i = 0; i < kCount - 1; ++i) again.push_back(pool.Allocate());
  EXPECT_EQ(std::set<void*>(again.begin(), again.end()).size(), again.size()) << "a block handed out twice";
  EXPECT_EQ(std::set<void*>(again.begin(), again.end()).count(keep), 0u) << "the live block handed out";
  EXPECT_EQ(pool.GetChunkCount(), chunks) << "a freed block lost: the pool took a new chunk";
  // Within a chunk the addresses rise; the chunks follow each other in address order too.
  int descents = 0;
  for (size_t i = 1; i < again.size(); ++i) descents += again[i] < again[i - 1] ? 1 : 0;
  EXPECT_EQ(descents, 0);
  for (void* b : again) pool.Free(b);
  pool.Free(keep);
  EXPECT_EQ(pool.GetLiveCount(), 0u);
}

}  // namespace KeisenPool_test
