// The message map: handlers appended in order, walked from the first node and called with
// their message; an empty map has no first node.
#include "base/VoCompat.h"
#include "window/VoMessageMap.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoMessageMap_test {

namespace {

int OnPaintHandler(HWND, UINT, LPARAM lParam, LONG* result) {
  *result = static_cast<LONG>(lParam) + 1;
  return 1;
}

int OnSizeHandler(HWND, UINT message, LPARAM, LONG* result) {
  *result = static_cast<LONG>(message);
  return 2;
}

TEST(VoMessageMapTest, HandlersInOrder) {
  VoMessageMap map;
  EXPECT_EQ(nullptr, map.GetFirstMsg());
  MsgMap* paint = map.CreateMsgHandler(WM_PAINT, OnPaintHandler);
  map.CreateMsgHandler(WM_SIZE, OnSizeHandler);
  map.CreateMsgHandler(WM_PAINT, OnSizeHandler);
  EXPECT_EQ(paint, map.GetFirstMsg());

  std::vector<UINT> messages;
  std::vector<int> results;
  for (MsgMap* node = map.GetFirstMsg(); node != nullptr; node = node->GetNext()) {
    messages.push_back(node->GetMsg());
    LONG value = 0;
    int rc = node->GetHandler()(nullptr, node->GetMsg(), 41, &value);
    results.push_back(rc * 1000 + value);
  }
  EXPECT_EQ((std::vector<UINT>{WM_PAINT, WM_SIZE, WM_PAINT}), messages);
  EXPECT_EQ((std::vector<int>{1042, 2000 + WM_SIZE, 2000 + WM_PAINT}), results);
}

}  // namespace

}  // namespace VoMessageMap_test
