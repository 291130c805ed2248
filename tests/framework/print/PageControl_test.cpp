// The preview's page control on real windows: its parts and layout, the buttons and the typed
// page kept between 1 and the count, and the listener told of each new page exactly once.
#include "base/VoCompat.h"
#include "gdi/VoSharedResources.h"
#include "print/PageControl.h"
#include "ComboPopupTestSupport.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace PageControl_test {

namespace {
// A writable empty name for the control's constructor.
char kEmpty[] = "";
const int kId = 40;
// The wParam of the WM_COMMAND that carries a page report to the listener.
const WPARAM kReport = 0x2000000;

std::string Text(HWND hwnd) {
  char text[64] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

// Returns the child's rectangle in `in`'s client coordinates by mapping both corners from screen
// coordinates.
RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

// The fields are built in declaration order. `listenerWindow` must come before `listener`, because
// the constructor hands `listener` that window's handle. Each Rig has its own windows, so its
// report counts start at zero.
struct Rig {
  // The listener is set before Show, so the control has it from the moment its window exists.
  Rig() : listener(listenerWindow.hwnd()) {
    control.SetListener(&listener);
    control.Show(parent.hwnd(), kId);
    // Passes a width and height of 0. The layout test still expects 190 by 20, so the control
    // chooses its own size.
    control.Move(10, 5, 0, 0, 1);
    PumpMessages(20);
  }
  // Destroys the control only if Show actually created it.
  ~Rig() {
    if (control.GetHWND()) DestroyWindow(control.GetHWND());
  }
  int Reports() {
    int n = 0;
    for (const RecordedMessage& m : listenerWindow.messages())
      if (m.msg == WM_COMMAND && m.wParam == kReport && (HWND)m.lParam == control.GetHWND()) ++n;
    return n;
  }
  // A click of the Win32 button: the icon button reports it to its parent on the release.
  void Click(VoIconButton* b) { SendMessageA(b->GetHWND(), BM_CLICK, 0, 0); }
  // Sends the control the EN_KILLFOCUS that the current-page edit (child id kId + 5) would send.
  // This runs the clamp without moving the real focus.
  void LeaveEdit() {
    SendMessageA(control.GetHWND(), WM_COMMAND, MAKEWPARAM(kId + 5, EN_KILLFOCUS),
                 (LPARAM)control.GetNowEdit()->GetHWND());
  }

  RecordingWindow parent{40, 40, 400, 60};
  RecordingWindow listenerWindow{40, 200, 100, 60};
  combotest::ListenerStandIn listener;
  PageControl control{kEmpty, 0, 0, 0, 0};
};
}  // namespace

// Expected layout: four 20-pixel buttons at x 0, 21, 42 and 63 with 1-pixel gaps, then the two
// 28-by-18 edits at x 84 and 122, set down 1 pixel.
TEST(PageControl, PartsLayoutAndStartingTexts) {
  Rig rig;
  PageControl& c = rig.control;
  ASSERT_NE(nullptr, c.GetHWND());
  char cls[64] = "";
  GetClassNameA(c.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("printdirection", cls);
  RECT whole = RectIn(c.GetHWND(), rig.parent.hwnd());
  EXPECT_EQ(10, whole.left);
  EXPECT_EQ(5, whole.top);
  EXPECT_EQ(190, whole.right - whole.left);
  EXPECT_EQ(20, whole.bottom - whole.top);

  struct {
    const char* id;
    VoControl* part;
    int childId, x, y, w, h;
  } parts[] = {
      {"first", c.GetTopButton(), kId + 1, 0, 0, 20, 20},  {"previous", c.GetPrevButton(), kId + 2, 21, 0, 20, 20},
      {"next", c.GetNextButton(), kId + 3, 42, 0, 20, 20}, {"last", c.GetLastButton(), kId + 4, 63, 0, 20, 20},
      {"current", c.GetNowEdit(), kId + 5, 84, 1, 28, 18}, {"count", c.GetLastEdit(), kId + 6, 122, 1, 28, 18},
  };
  for (const auto& p : parts) {
    SCOPED_TRACE(p.id);
    ASSERT_NE(nullptr, p.part->GetHWND());
    EXPECT_EQ(p.childId, GetDlgCtrlID(p.part->GetHWND()));
    RECT r = RectIn(p.part->GetHWND(), c.GetHWND());
    EXPECT_EQ(p.x, r.left);
    EXPECT_EQ(p.y, r.top);
    EXPECT_EQ(p.w, r.right - r.left);
    EXPECT_EQ(p.h, r.bottom - r.top);
  }
  // Exactly the six parts are kept in the control's list.
  EXPECT_EQ(6, c.GetControlList()->GetCount());
  struct {
    VoIconButton* button;
    HICON icon;
  } icons[] = {{c.GetTopButton(), GetTopPageIcon()},
               {c.GetPrevButton(), GetPrevPageIcon()},
               {c.GetNextButton(), GetNextPageIcon()},
               {c.GetLastButton(), GetLastPageIcon()}};
  // BM_GETIMAGE with IMAGE_ICON returns the button's icon handle, which must be one of the shared
  // page icons.
  for (const auto& i : icons) EXPECT_EQ((LRESULT)i.icon, SendMessageA(i.button->GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));

  EXPECT_EQ("1", Text(c.GetNowEdit()->GetHWND()));
  EXPECT_EQ("500", Text(c.GetLastEdit()->GetHWND()));
  EXPECT_EQ(1, c.GetNowPage());
  EXPECT_EQ(500, c.GetLastPage());
  // The current page accepts only digits and can be edited; the count also accepts only digits but
  // is read-only.
  LONG nowStyle = GetWindowLongA(c.GetNowEdit()->GetHWND(), GWL_STYLE);
  LONG lastStyle = GetWindowLongA(c.GetLastEdit()->GetHWND(), GWL_STYLE);
  EXPECT_TRUE(nowStyle & ES_NUMBER);
  EXPECT_FALSE(nowStyle & ES_READONLY);
  EXPECT_TRUE(lastStyle & ES_NUMBER);
  EXPECT_TRUE(lastStyle & ES_READONLY);
}

// A fresh Rig is built for each case, so each case starts with no reports and the current page at
// its own value.
TEST(PageControl, ButtonsAndTypedPagesStayBetweenOneAndTheCount) {
  struct {
    const char* id;
    const char* start;  // current page before
    const char* count;
    int action;  // 1..4 the buttons, 5 leaving the typed page
    const char* after;
  } cases[] = {
      {"first from 7", "7", "12", 1, "1"},
      {"previous from 7", "7", "12", 2, "6"},
      {"previous stays at 1", "1", "12", 2, "1"},
      {"next from 7", "7", "12", 3, "8"},
      {"next stays at the count", "500", "500", 3, "500"},
      {"last", "3", "12", 4, "12"},
      {"typed 0 becomes 1", "0", "500", 5, "1"},
      {"typed 900 becomes the count", "900", "500", 5, "500"},
      {"typed page inside stays", "42", "500", 5, "42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Rig rig;
    PageControl& pc = rig.control;
    // The count edit is read-only, so it is set through SetWindowTextA.
    SetWindowTextA(pc.GetLastEdit()->GetHWND(), c.count);
    // The const_cast is needed because SetNowEditText takes a non-const char*.
    pc.SetNowEditText(const_cast<char*>(c.start));
    VoIconButton* buttons[] = {pc.GetTopButton(), pc.GetPrevButton(), pc.GetNextButton(), pc.GetLastButton()};
    if (c.action <= 4) {
      // `action` 1 to 4 indexes `buttons` from 0: first, previous, next and last.
      rig.Click(buttons[c.action - 1]);
    } else {
      rig.LeaveEdit();
    }
    // Pumps so that anything the click or focus loss posted is handled before the page is read.
    PumpMessages(10);
    EXPECT_EQ(c.after, Text(pc.GetNowEdit()->GetHWND()));
    // The first report of the control: every page differs from the "0" it starts with.
    EXPECT_EQ(1, rig.Reports());
  }
}

// With a count of 3 the pages run 1→2→3. After that, next, last and leaving the edit at 3 change
// nothing. First goes back to 1 for the third report.
TEST(PageControl, TellsTheListenerOfEachNewPageOnce) {
  Rig rig;
  PageControl& pc = rig.control;
  SetWindowTextA(pc.GetLastEdit()->GetHWND(), "3");
  rig.Click(pc.GetNextButton());
  EXPECT_EQ("2", Text(pc.GetNowEdit()->GetHWND()));
  EXPECT_EQ(1, rig.Reports());
  rig.Click(pc.GetNextButton());
  EXPECT_EQ(2, rig.Reports());
  // At the end: no new page, nothing new told.
  rig.Click(pc.GetNextButton());
  // Each of these three actions leaves the page at 3.
  rig.Click(pc.GetLastButton());
  rig.LeaveEdit();
  EXPECT_EQ("3", Text(pc.GetNowEdit()->GetHWND()));
  EXPECT_EQ(2, rig.Reports());
  rig.Click(pc.GetTopButton());
  EXPECT_EQ(3, rig.Reports());
  // Without a listener the page still moves.
  pc.SetListener(nullptr);
  rig.Click(pc.GetNextButton());
  EXPECT_EQ("2", Text(pc.GetNowEdit()->GetHWND()));
  EXPECT_EQ(3, rig.Reports());
}

// Sends an EN_CHANGE from the edit and a WM_LBUTTONUP whose wParam is the next button's id.
// Neither may count as a report or move the page.
TEST(PageControl, OtherCommandsAreNotPages) {
  Rig rig;
  SendMessageA(rig.control.GetHWND(), WM_COMMAND, MAKEWPARAM(kId + 5, EN_CHANGE),
               (LPARAM)rig.control.GetNowEdit()->GetHWND());
  // A release that is no button's report.
  SendMessageA(rig.control.GetHWND(), WM_LBUTTONUP, kId + 3, 0);
  EXPECT_EQ(0, rig.Reports());
  EXPECT_EQ("1", Text(rig.control.GetNowEdit()->GetHWND()));
}

}  // namespace PageControl_test
