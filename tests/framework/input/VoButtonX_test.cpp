// Push buttons: what each key sends to the parent and listener, enabled or not, the flat
// label button's painting by state, an empty caption drawing no text, the round buttons'
// classes and colours, and the list button's slide-open and choice.
#include "base/VoCompat.h"
#include "input/VoButtonX.h"
#include "input/VoMasterMenteButtonX.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>

namespace VoButtonX_test {

namespace {
char kOk[] = "OK";

// Wraps an existing recording window as a VoControl so that the button's listener commands land
// where they can be counted; Show does nothing, since the window already exists.
class ListenerControl : public VoControl {
 public:
  explicit ListenerControl(HWND hwnd) : VoControl(kOk, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};
}  // namespace

// What the parent should record: nothing, a click command, the key with the button object, or the
// key with its original key data.
enum class Expect { kNothing, kCommand, kKeyWithObject, kKeyWithLParam };

struct KeyCase {
  const char* id;
  WPARAM key;
  int enabled;
  // The value WM_KEYDOWN must return: 0 for the keys the button handles, 1 for the others.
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
  // The listener is set before Show; only an enabled Enter reaches it.
  button.SetListener(&listener);
  button.Show(parent.hwnd(), 42);
  button.isEnable(c.enabled);
  HWND h = button.GetHWND();
  // A fixed lParam that the F3 and F4 cases check arrives at the parent unchanged.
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
      // For these keys lParam carries the button object's address cast to VoControl*, not its
      // window handle.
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

// A disabled Enter returns 0 yet sends nothing, while a disabled Down is still forwarded;
// unhandled keys such as A and Space return 1 and send nothing.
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
  // A caption of solid squares makes the text cover many pixels in the font colour.
  char caption[] = "■■";
  VoLabelButtonX button(caption, 10, 10, 80, 30);
  button.GetPenC()->SetDefCr(RGB(0, 0, 200));
  button.GetBackGroundC()->SetDefCr(RGB(240, 240, 0));
  button.GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
  // The enable colour is the fill used once the button is disabled, as checked after isEnable(0).
  button.GetBackGroundC()->SetEnableCr(RGB(0, 160, 0));
  button.Show(parent.hwnd(), 3);
  char name[32] = "";
  GetClassNameA(button.GetHWND(), name, sizeof name);
  EXPECT_STREQ("VoLabelButtonX", name);
  PixelImage image = ReadWindow(button.GetHWND());
  // (0, 15) lies on the left frame edge and shows the pen; (3, 3) is just inside it and shows the
  // fill.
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
    // Both classes go through the same VoButtonX pointer, so each is checked by one path.
    VoButtonX* b = label ? &flat : &plain;
    b->GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
    b->Show(parent.hwnd(), 3);
    PixelImage image = ReadWindow(b->GetHWND());
    EXPECT_EQ(0, image.Count(RGB(200, 0, 0), 60)) << (label ? "label button" : "button");
    DestroyWindow(b->GetHWND());
  }
}

TEST(VoMaruButtonX, ClassesAndRoundFace) {
  RecordingWindow parent(40, 40, 200, 100);
  char caption[] = "";
  // The 60 by 40 face is an ellipse: the corner (1, 1) falls outside it and shows the background,
  // while the centre (30, 20) shows the face colour.
  VoMaruButtonX round(caption, 10, 10, 60, 40);
  VoMaruButtonXMovable movable(caption, 80, 10, 60, 40);
  round.GetBackGroundC()->SetDefCr(RGB(0, 0, 200));
  round.GetTopC()->SetDefCr(RGB(0, 200, 0));
  round.GetBottomC()->SetDefCr(RGB(0, 200, 0));
  round.Show(parent.hwnd(), 1);
  movable.Show(parent.hwnd(), 2);
  char name[40] = "";
  GetClassNameA(round.GetHWND(), name, sizeof name);
  EXPECT_STREQ("vomarubuttonx", name);
  GetClassNameA(movable.GetHWND(), name, sizeof name);
  EXPECT_STREQ("vomarubuttonxmovable", name);
  PixelImage image = ReadWindow(round.GetHWND());
  EXPECT_TRUE(SameColour(RGB(0, 0, 200), image.At(1, 1))) << "outside the ellipse";
  EXPECT_TRUE(SameColour(RGB(0, 200, 0), image.At(30, 20))) << "inside the ellipse";
  round.isSelect(1);
  round.GetTopC()->SetSelectCr(RGB(200, 0, 0));
  round.GetBottomC()->SetSelectCr(RGB(200, 0, 0));
  image = ReadWindow(round.GetHWND());
  EXPECT_TRUE(SameColour(RGB(200, 0, 0), image.At(30, 20))) << "pressed";
  DestroyWindow(round.GetHWND());
  DestroyWindow(movable.GetHWND());
}

struct ListCase {
  const char* id;
  int rows;
  int height;  // after the slide
  bool bar;
  int barMax;
};
inline void PrintTo(const ListCase& c, std::ostream* os) { *os << c.id; }

class VoMasterMenteList : public testing::TestWithParam<ListCase> {};

TEST_P(VoMasterMenteList, SlidesOpenToTheRightAndReportsTheChoice) {
  const ListCase& c = GetParam();
  RecordingWindow parent(40, 40, 400, 300);
  char empty[] = "";
  // The popup starts at zero size; the button places and sizes it when it opens.
  VoComboPopup popup(empty, 0, 0, 0, 0);
  VoMasterMenteButtonX button(empty, 20, 20, 100, 100);
  button.SetPopUp(&popup);
  VoStringList* list = button.GetStringList();
  // Release and initialize empty the list before the case's rows are added, so only those rows
  // count.
  list->Release();
  list->initialize();
  for (int i = 0; i < c.rows; ++i) {
    char text[16];
    wsprintfA(text, "row%d", i);
    list->CreateStringElm(text);
  }
  button.Show(parent.hwnd(), 60);
  HWND h = button.GetHWND();
  ASSERT_NE(nullptr, popup.GetHWND());
  EXPECT_FALSE(IsWindowVisible(popup.GetHWND())) << "hidden until pressed";
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
  EXPECT_TRUE(IsWindowVisible(popup.GetHWND()));
  int ticks = 0;
  // The ticks are sent by hand; KillTimer fails once the last tick has killed the timer, which
  // ends the loop, and 30 is only a bound against a slide that never stops.
  for (; ticks < 30; ++ticks) {
    SendMessageA(h, WM_TIMER, VoMasterMenteButtonX::kSlideTimer, 0);
    // The last tick kills the timer; every other tick sets it again.
    if (!KillTimer(h, VoMasterMenteButtonX::kSlideTimer)) break;
  }
  EXPECT_LT(ticks, 30);
  RECT r;
  GetWindowRect(popup.GetHWND(), &r);
  POINT origin = {0, 0};
  ClientToScreen(h, &origin);
  // Twelve rows open to 100 pixels and need the scroll bar; three rows open to 60 and fit without
  // it.
  EXPECT_EQ(c.height, r.bottom - r.top);
  // The list opens to the right of the 100-wide button, its top at the button's middle, 50 down.
  EXPECT_EQ(origin.x + 100, r.left) << "at the button's right edge";
  EXPECT_EQ(origin.y + 50, r.top) << "from the button's middle";
  EXPECT_EQ(150, r.right - r.left);
  HWND bar = popup.GetVertScroll()->GetHWND();
  EXPECT_EQ(c.bar, IsWindowVisible(bar) != FALSE);
  if (c.bar) {
    EXPECT_EQ(c.barMax, popup.GetVertScroll()->GetMaxRimit());
  }

  // Losing the focus to anything but the list leaves it open; the list's own loss closes it.
  SendMessageA(h, WM_KILLFOCUS, 0, 0);
  EXPECT_TRUE(IsWindowVisible(popup.GetHWND()));
  SendMessageA(h, WM_KILLFOCUS, 0, (LPARAM)popup.GetHWND());
  EXPECT_FALSE(IsWindowVisible(popup.GetHWND()));
  // Closing through the focus loss must not report a choice to the parent.
  EXPECT_EQ(0, parent.CountCommands(60, 0x111)) << "closing is no choice";

  // A button-up whose lParam is the popup's handle counts as a choice from the list; it notifies
  // the parent with the button object and closes the popup.
  SendMessageA(h, WM_LBUTTONUP, 0, (LPARAM)popup.GetHWND());
  const RecordedMessage* m = parent.FindCommand(60, 0x111);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)(VoControl*)&button, m->lParam);
  EXPECT_FALSE(IsWindowVisible(popup.GetHWND()));
  DestroyWindow(h);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoMasterMenteList,
                         testing::Values(ListCase{"twelve_rows_scroll", 12, 100, true, 8},
                                         ListCase{"three_rows_fit", 3, 60, false, 0}),
                         [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.id); });

}  // namespace VoButtonX_test
