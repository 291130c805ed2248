// Dialog creators: the bounded caption, one dialog per creator, and the waiting box that runs
// while a dialog is built.
#include "base/VoCompat.h"
#include "ThreadWindows.h"
#include "frame/DialogCreater.h"
#include "frame/VoYomikomiPopup.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace DialogCreater_test {

namespace {
// Writable arrays rather than string literals, because these captions are handed to parameters
// that take char*, as SetCaption also does below with &text[0].
char kDialogCaption[] = "データ";
char kBoxCaption[] = "読込中";

// A program's creator: each call throws the old dialog away (the base's work) and makes a new
// plain dialog, so that the base's bookkeeping can be watched on real windows.
class PlainDialogCreater : public DialogCreater {
 public:
  // Calls the base first, which drops any earlier dialog and makes none, then puts a fresh
  // VoDialogControl with the current caption into the inherited dialog member; made counts the
  // calls so that a replacement can be told apart from a reused dialog.
  void CreateVoDialog() override {
    DialogCreater::CreateVoDialog();
    // Zero position and size here; the dialog ends up at the base window moved by ten with the
    // base's size, so that geometry is set after the creator returns.
    dialog = new VoDialogControl(GetCaption(), 0, 0, 0, 0, nullptr);
    ++made;
  }
  int made = 0;
};

// One caption case: id names the instance, length is how many 'a' bytes the new caption has, and
// taken says whether SetCaption should accept it.
struct CaptionCase {
  const char* id;
  int length;  // of the new text, in bytes
  bool taken;
};
// Lets gtest print a failing case by its id instead of dumping the struct's bytes.
inline void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class DialogCreaterCaption : public testing::TestWithParam<CaptionCase> {};

// The caption starts empty and is then set to a known text, so a refused caption must leave that
// text in place rather than clear or cut it.
TEST_P(DialogCreaterCaption, TakenOnlyWhenItFitsWhole) {
  const CaptionCase& c = GetParam();
  DialogCreater creator;
  EXPECT_STREQ("", creator.GetCaption());
  creator.SetCaption(kDialogCaption);
  // For length 0, &text[0] points at the terminator alone, so the empty case sets an empty
  // caption.
  std::string text(c.length, 'a');
  creator.SetCaption(&text[0]);
  EXPECT_STREQ(c.taken ? text.c_str() : kDialogCaption, creator.GetCaption());
}

// The cut lies between 127 and 128 bytes: 127 is taken whole, and 128 or more is refused whole,
// never truncated.
INSTANTIATE_TEST_SUITE_P(Cases, DialogCreaterCaption,
                         testing::Values(CaptionCase{"empty", 0, true}, CaptionCase{"longest_127", 127, true},
                                         CaptionCase{"exactly_128_refused", 128, false},
                                         CaptionCase{"longer_refused", 300, false}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.id); });

// The two library creators rely on the base's CreateVoDialog, which leaves GetDialogControl null.
TEST(DialogCreater, TheBaseCreatorDropsItsDialogAndMakesNone) {
  SearchDialogCreater search(nullptr);
  ListViewDialogCreater list(nullptr);
  search.CreateVoDialog();
  list.CreateVoDialog();
  EXPECT_EQ(nullptr, search.GetDialogControl());
  EXPECT_EQ(nullptr, list.GetDialogControl());
}

TEST(DialogCreater, TwoCreationsLeaveExactlyOneDialogWindow) {
  RecordingWindow base(60, 60, 400, 300);
  VoYomikomiPopup box(kBoxCaption, 0, 0, 0, 0);
  box.Show(base.hwnd(), 20);
  {
    PlainDialogCreater creator;
    creator.SetCaption(kDialogCaption);
    ShowDialogAndYomikomiPopup(&box, &creator, base.hwnd(), nullptr);
    // The handle is kept, not the control object, so the first window's fate can be checked with
    // IsWindow once the creator has replaced it.
    HWND first = creator.GetDialogControl()->GetHWND();
    ASSERT_NE(nullptr, first);
    ShowDialogAndYomikomiPopup(&box, &creator, base.hwnd(), nullptr);
    HWND second = creator.GetDialogControl()->GetHWND();
    EXPECT_EQ(2, creator.made);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(second));
    // Only one window of the dialog class is left on this thread, so the second creation destroyed
    // the first dialog's window.
    EXPECT_EQ(1, CountThreadWindowsOfClass("vodialogcontrol"));
  }
  // The creator's destruction takes its dialog with it.
  EXPECT_EQ(0, CountThreadWindowsOfClass("vodialogcontrol"));
  // The box is not owned by the creator, so it is destroyed by hand.
  DestroyWindow(box.GetHWND());
}

TEST(DialogCreater, TheBuiltDialogCoversTheBaseMovedByTen) {
  RecordingWindow base(60, 60, 400, 300);
  VoYomikomiPopup box(kBoxCaption, 0, 0, 0, 0);
  box.Show(base.hwnd(), 20);
  PlainDialogCreater creator;
  // A stock system icon, so the dialog can be shown to keep the same HICON it was given.
  HICON icon = LoadIconA(nullptr, (LPCSTR)IDI_INFORMATION);
  ShowDialogAndYomikomiPopup(&box, &creator, base.hwnd(), icon);
  VoDialogControl* d = creator.GetDialogControl();
  ASSERT_NE(nullptr, d);
  RECT b, r;
  GetWindowRect(base.hwnd(), &b);
  GetWindowRect(d->GetHWND(), &r);
  EXPECT_EQ(b.left + 10, r.left);
  EXPECT_EQ(b.top + 10, r.top);
  EXPECT_EQ(b.right - b.left, r.right - r.left);
  EXPECT_EQ(b.bottom - b.top, r.bottom - r.top);
  EXPECT_EQ(base.hwnd(), d->GetBaseWnd());
  EXPECT_EQ(icon, d->GetIcon());
  // The dialog is created with 101 as its menu handle, which for a child window is its control id.
  EXPECT_EQ((HMENU)101, d->GetHMenu());
  // The box ran only while the dialog was being built.
  EXPECT_FALSE(IsWindowVisible(box.GetHWND()));
  // The progress bar's thread flag is back at 0, so nothing is still running for the box after the
  // call returns.
  EXPECT_EQ(0, box.GetProgressBar()->IsThFlag());
  DestroyWindow(box.GetHWND());
}

TEST(DialogCreater, ASearchCreatorShowsAndHidesTheBoxAndOpensNothing) {
  RecordingWindow base(60, 60, 400, 300);
  VoYomikomiPopup box(kBoxCaption, 0, 0, 0, 0);
  box.Show(base.hwnd(), 20);
  // Hidden first, so shownWhileBuilding can only come out true if ShowDialogAndYomikomiPopup
  // itself showed the box.
  ShowWindow(box.GetHWND(), SW_HIDE);
  bool shownWhileBuilding = false;
  // The creator is asked for its dialog while the box shows.
  class Watching : public SearchDialogCreater {
   public:
    Watching(HWND b, bool* seen) : SearchDialogCreater(nullptr), box(b), seen(seen) {}
    // Records whether the box is visible at the moment the dialog is asked for, then makes
    // nothing, as the base search creator does.
    void CreateVoDialog() override {
      *seen = IsWindowVisible(box) != 0;
      SearchDialogCreater::CreateVoDialog();
    }
    HWND box;
    bool* seen;
  } creator(box.GetHWND(), &shownWhileBuilding);
  // The call returns 1 even though the search creator opens no dialog.
  EXPECT_EQ(1, ShowDialogAndYomikomiPopup(&box, &creator, base.hwnd(), nullptr));
  EXPECT_TRUE(shownWhileBuilding);
  EXPECT_FALSE(IsWindowVisible(box.GetHWND()));
  EXPECT_EQ(nullptr, creator.GetDialogControl());
  EXPECT_EQ(0, CountThreadWindowsOfClass("vodialogcontrol"));
  DestroyWindow(box.GetHWND());
}

}  // namespace DialogCreater_test
