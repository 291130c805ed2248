// Push buttons: what each key sends to the parent and listener, enabled or not, the flat
// label button's painting by state, and an empty caption drawing no text.
#include "base/VoCompat.h"
#include "input/VoButtonX.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>

namespace {
char kOk[] = "OK";

class ListenerControl : public VoControl {
 public:
  explicit ListenerControl(HWND hwnd) : VoControl(kOk, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};
}  // namespace

enum class Expect { kNothing, kCommand, kKeyWithObject, kKeyWithLParam };

struct KeyCase {
  const char* id;
  WPARAM key;
  int enabled;
  LRESULT result;
  Expect parent;
  bool listenerToo;
};
inline void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.id; }

class VoButtonXKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(VoButtonXKeys, SendsToParentAndListener) {
  const KeyCase& c = GetParam();
  RecordingWindow parent(40, 40, 200, 100);
  RecordingWindow listenerWindow(300, 40, 100, 100);
  ListenerControl listener(listenerWindow.hwnd());
  VoLabelButtonX button(kOk, 10, 10, 80, 30);
  button.SetListener(&listener);
  button.Show(parent.hwnd(), 42);
  button.isEnable(c.enabled);
  HWND h = button.GetHWND();
  const LPARAM keyData = 0x1C0001;
  EXPECT_EQ(c.result, SendMessageA(h, WM_KEYDOWN, c.key, keyData)) << "handler result";
  switch (c.parent) {
    case Expect::kNothing:
      EXPECT_EQ(0, parent.Count(WM_COMMAND) + parent.Count(WM_KEYDOWN)) << parent.Dump();
      break;
    case Expect::kCommand: {
      const RecordedMessage* m = parent.FindCommand(42, 0);
      ASSERT_NE(nullptr, m) << parent.Dump();
      EXPECT_EQ((LPARAM)h, m->lParam);
      break;
    }
    case Expect::kKeyWithObject: {
      const RecordedMessage* m = parent.Find(WM_KEYDOWN);
      ASSERT_NE(nullptr, m) << parent.Dump();
      EXPECT_EQ(c.key, m->wParam);
      EXPECT_EQ((LPARAM)(VoControl*)&button, m->lParam);
      break;
    }
    case Expect::kKeyWithLParam: {
      const RecordedMessage* m = parent.Find(WM_KEYDOWN);
      ASSERT_NE(nullptr, m) << parent.Dump();
      EXPECT_EQ(keyData, m->lParam);
      break;
    }
  }
  EXPECT_EQ(c.listenerToo ? 1 : 0, listenerWindow.CountCommands(42)) << listenerWindow.Dump();
  DestroyWindow(h);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoButtonXKeys,
    testing::Values(KeyCase{"enter_clicks", VK_RETURN, 1, 0, Expect::kCommand, true},
                    KeyCase{"enter_disabled_nothing_but_zero", VK_RETURN, 0, 0, Expect::kNothing, false},
                    KeyCase{"tab_with_object", VK_TAB, 1, 0, Expect::kKeyWithObject, false},
                    KeyCase{"up_with_object", VK_UP, 1, 0, Expect::kKeyWithObject, false},
                    KeyCase{"down_disabled_still_sent", VK_DOWN, 0, 0, Expect::kKeyWithObject, false},
                    KeyCase{"f3_with_key_data", VK_F3, 1, 0, Expect::kKeyWithLParam, false},
                    KeyCase{"f4_with_key_data", VK_F4, 1, 0, Expect::kKeyWithLParam, false},
                    KeyCase{"other_key_nothing", 'A', 1, 1, Expect::kNothing, false},
                    KeyCase{"space_nothing", VK_SPACE, 1, 1, Expect::kNothing, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.id); });

TEST(VoLabelButtonX, PaintsFrameFillAndTextOfItsState) {
  RecordingWindow parent(40, 40, 200, 100);
  char caption[] = "■■";
  VoLabelButtonX button(caption, 10, 10, 80, 30);
  button.GetPenC()->SetDefCr(RGB(0, 0, 200));
  button.GetBackGroundC()->SetDefCr(RGB(240, 240, 0));
  button.GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
  button.GetBackGroundC()->SetEnableCr(RGB(0, 160, 0));
  button.Show(parent.hwnd(), 3);
  char name[32] = "";
  GetClassNameA(button.GetHWND(), name, sizeof name);
  EXPECT_STREQ("VoLabelButtonX", name);
  PixelImage image = ReadWindow(button.GetHWND());
  EXPECT_TRUE(SameColour(RGB(0, 0, 200), image.At(0, 15)));
  EXPECT_TRUE(SameColour(RGB(240, 240, 0), image.At(3, 3)));
  EXPECT_GT(image.Count(RGB(200, 0, 0), 80), 5);
  button.isEnable(0);
  image = ReadWindow(button.GetHWND());
  EXPECT_TRUE(SameColour(RGB(0, 160, 0), image.At(3, 3)));
  DestroyWindow(button.GetHWND());
}

TEST(VoButtonX, EmptyCaptionDrawsNoText) {
  RecordingWindow parent(40, 40, 200, 100);
  char empty[] = "";
  for (int label = 0; label < 2; ++label) {
    VoButtonX plain(empty, 10, 10, 80, 30);
    VoLabelButtonX flat(empty, 10, 10, 80, 30);
    VoButtonX* b = label ? &flat : &plain;
    b->GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
    b->Show(parent.hwnd(), 3);
    PixelImage image = ReadWindow(b->GetHWND());
    EXPECT_EQ(0, image.Count(RGB(200, 0, 0), 60)) << (label ? "label button" : "button");
    DestroyWindow(b->GetHWND());
  }
}
