// The drawing area under the real mouse and keyboard on a shown form: hover lights the element
// under the pointer and leaving ends it; a click on an edit element lays the shared edit over
// it and leaving reports the change (or only the redraw); Tab, the arrows and Enter walk the
// key grid; a header's far edge arms a column resize that a drag reports with its width; a
// rubber band selects (Ctrl keeps the earlier selection) and scrolls the view when it leaves
// the area. The hover loop hands a quit request back and stops when its window is destroyed.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "CanvasFormRig.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VoCanpusPanelXAreaMouseInput_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::Listener;
using canvas_rig::PlaceOf;
using canvas_rig::Rect4;
char kEmpty[] = "";
char kAbc[] = "abc";

// A form that keeps the commands its area sends it, and the resize it reads during 494.
class InputForm : public VoCanpusPanelX {
 public:
  InputForm(int w = 400, int h = 280) : VoCanpusPanelX(kEmpty, 0, 0, w, h, nullptr) {}
  template <typename T>
  T* AddMouse(int x, int y, int w, int h) {
    return CreateMouseElement<T>(kEmpty, x, y, w, h);
  }
  template <typename T>
  T* AddPicture(int x, int y, int w, int h) {
    T* p = gazouList->CreateElementOf<T>(kEmpty, x, y, w, h);
    area->GetGazouMouseCheckList()->AddVoPanelControlWrapElement(p);
    PointAtOffsets(p);
    return p;
  }
  VoPanelControlElement* AddPlain(int x, int y, int w, int h) {
    VoPanelControlElement* e = CreateMouseElement<VoPanelControlElement>(kEmpty, x, y, w, h);
    area->GetSelectionList()->AddVoPanelControlWrapElement(e);
    return e;
  }
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back({wParam, lParam});
    if (LOWORD(wParam) == 494) {
      resizedWidth = area->GetResizeColumnWidth();
      resizedElement = area->GetResizeColumnElement();
    }
    if (LOWORD(wParam) == 495) {
      resizedHeight = area->GetResizeRowHeight();
      resizedElement = area->GetResizeRowElement();
    }
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int Count(WPARAM id, void* from) {
    int n = 0;
    for (auto& c : commands) n += c.first == id && c.second == (LPARAM)from;
    return n;
  }
  std::vector<std::pair<WPARAM, LPARAM>> commands;
  int resizedWidth = 0;
  int resizedHeight = 0;
  VoPanelControlElement* resizedElement = nullptr;
};

struct Rig {
  RecordingWindow parent{40, 40, 420, 300};
  Listener listener{parent.hwnd()};
  InputForm* form = new InputForm();
  VoCanpusPanelXArea* area() { return form->GetCanpusPanelArea(); }
  HWND areaWindow() { return area()->GetHWND(); }
  void Show() {
    form->Show(parent.hwnd(), 7);
    SendMessageA(form->GetHWND(), WM_SIZE, 0, 0);
    PumpMessages(30);
  }
  ~Rig() {
    if (form && form->GetHWND()) DestroyWindow(form->GetHWND());
    delete form;
  }
  // Runs a gesture on the area and ends it outside the area, where the hover loop lets go.
  void Gesture(const std::function<void(InputDriver&)>& steps, bool leave = true) {
    InputDriver input(areaWindow());
    input.StepGap(40);
    steps(input);
    if (leave) input.MoveTo(-25, 120).Pause(120);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(30);
  }
  std::vector<VoPanelControlElement*> Selected() {
    std::vector<VoPanelControlElement*> out;
    for (VoListXElement* n = area()->GetSelectionTrueList()->GetFirstElement(); n; n = n->GetNextElement()) {
      out.push_back(static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement());
    }
    return out;
  }
};
}  // namespace

// ---- hover ----

TEST(VoCanpusPanelXAreaHover, LightsTheElementUnderThePointerAndLeavingEndsIt) {
  SetCursorPos(0, 0);
  Rig rig;
  VoPanelEditElement* e = rig.form->CreateVoPanelEditElement(kAbc, 20, 20, 100, 24);
  rig.Show();
  e->Show(rig.areaWindow(), 9);
  // Over the element: lit. Onto empty ground and out: dark again.
  rig.Gesture([](InputDriver& in) { in.MoveTo(200, 150).MoveTo(50, 30).Pause(100); }, false);
  EXPECT_EQ(e->isMouseOver(), 1);
  EXPECT_EQ(rig.area()->GetMouseOnElement(), e);
  EXPECT_NE(GetCapture(), rig.areaWindow()) << "an element under the pointer ends the loop";
  rig.Gesture([](InputDriver& in) { in.MoveTo(200, 150); });
  EXPECT_EQ(e->isMouseOver(), 0);
  EXPECT_EQ(rig.area()->GetMouseOnElement(), nullptr);
  EXPECT_NE(GetCapture(), rig.areaWindow());
  // Straight from the element out of the area: the leave notice ends the hover.
  rig.Gesture([](InputDriver& in) { in.MoveTo(50, 30).Pause(100); }, false);
  ASSERT_EQ(e->isMouseOver(), 1);
  rig.Gesture([](InputDriver& in) { in.MoveTo(-60, 30).Pause(100); }, false);
  EXPECT_TRUE(PumpUntil([e] { return e->isMouseOver() == 0; }, 2000));
  EXPECT_EQ(rig.area()->GetMouseOnElement(), nullptr);
  // An escape rectangle over empty ground lets go of the pointer at once.
  SetRect(rig.area()->GetMouseMoveEscapeRect(), 250, 150, 300, 200);
  rig.Gesture([](InputDriver& in) { in.MoveTo(200, 100).MoveTo(270, 170).Pause(100); }, false);
  EXPECT_NE(GetCapture(), rig.areaWindow());
  SetRect(rig.area()->GetMouseMoveEscapeRect(), 0, 0, 0, 0);
}

// A window laid over the area (the settings panel lays its pages so): the pointer that
// crossed the area's empty ground onto it moves and clicks in that window, not in the area.
TEST(VoCanpusPanelXAreaHover, AWindowOverTheAreaGetsThePressAfterTheEmptyGround) {
  SetCursorPos(0, 0);
  Rig rig;
  rig.Show();
  RecordingWindow page(0, 0, 120, 80, WS_POPUP);
  page.Record(WM_LBUTTONDOWN);
  SetWindowLongPtrA(page.hwnd(), GWL_STYLE, WS_CHILD | WS_VISIBLE);
  SetParent(page.hwnd(), rig.areaWindow());
  MoveWindow(page.hwnd(), 200, 100, 120, 80, TRUE);
  PumpMessages(30);
  rig.Gesture([](InputDriver& in) {
    in.MoveTo(100, 200).Pause(150).MoveTo(240, 140).Pause(150).LeftDown().LeftUp().Pause(60);
  });
  EXPECT_EQ(page.Count(WM_LBUTTONDOWN), 1) << "the press belongs to the window under the pointer";
  EXPECT_NE(GetCapture(), rig.areaWindow());
  DestroyWindow(page.hwnd());
}

// ---- editing by click ----

TEST(VoCanpusPanelXAreaClick, ClickLaysTheEditAndLeavingReportsOnlyChanges) {
  SetCursorPos(0, 0);
  Rig rig;
  VoPanelEditElement* e = rig.form->CreateVoPanelEditElement(kAbc, 20, 20, 100, 24);
  e->SetListener(&rig.listener);
  rig.Show();
  e->Show(rig.areaWindow(), 9);
  HWND edit = rig.area()->GetVoEdit()->GetHWND();
  rig.Gesture([](InputDriver& in) { in.LeftClick(50, 30).Pause(100); }, false);
  // Drawn at (19, 19) with the offsets at 1: the edit lies one pixel inside the box.
  EXPECT_EQ(PlaceOf(edit), (Rect4{20, 20, 98, 22}));
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(CountCommand(rig.parent, 32918, e), 1);
  // Leaving unchanged: the element is redrawn, no change is reported.
  rig.form->commands.clear();
  rig.Gesture([](InputDriver& in) { in.LeftClick(250, 200); });
  EXPECT_GE(rig.form->Count(vo_cmd::kElementRedraw, e), 1);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, e), 0);
  EXPECT_STREQ(e->GetCaption(), "abc");
  // Typed and left: the change is reported once.
  rig.Gesture([](InputDriver& in) { in.LeftClick(50, 30).Pause(50).Key('X').Pause(50).LeftClick(250, 200); });
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, e), 1);
  EXPECT_NE(std::string(e->GetCaption()).find_first_of("xX"), std::string::npos) << e->GetCaption();
  EXPECT_EQ(CountCommand(rig.parent, 32918, e), 2);
}

// ---- the key grid ----

TEST(VoCanpusPanelXAreaKeyGrid, TabArrowsAndEnterWalkTheGrid) {
  SetCursorPos(0, 0);
  Rig rig;
  InputForm& f = *rig.form;
  // Row 1: two empty edits and a check; row 2: an edit, a disabled edit, an edit. Empty edits
  // hand Left and Right on at once (the caret is at both ends).
  VoPanelEditElement* e1 = f.CreateVoPanelEditElement(kEmpty, 20, 20, 80, 24);
  VoPanelEditElement* e2 = f.CreateVoPanelEditElement(kEmpty, 110, 20, 80, 24);
  VoPanelCheckBoxElement* check = f.CreateVoPanelCheckBoxElement(kEmpty, 200, 20, 80, 24);
  VoPanelEditElement* e3 = f.CreateVoPanelEditElement(kEmpty, 20, 60, 80, 24);
  VoPanelEditElement* off = f.CreateVoPanelEditElement(kEmpty, 110, 60, 80, 24);
  VoPanelEditElement* e4 = f.CreateVoPanelEditElement(kEmpty, 200, 60, 80, 24);
  off->isEnable(0);
  std::vector<std::vector<VoPanelControlElement*>> rows = {{e1, e2, check}, {e3, off, e4}};
  for (auto& row : rows) {
    VoPanelControlWrapList* r = rig.area()->GetKeyDownListList()->CreateVoPanelControlWrapList();
    for (VoPanelControlElement* e : row) {
      r->AddVoPanelControlWrapElement(e);
      rig.area()->GetFocusElmList()->AddVoPanelControlWrapElement(e);
    }
  }
  rig.Show();
  int id = 10;
  for (auto& row : rows) {
    for (VoPanelControlElement* e : row) e->Show(rig.areaWindow(), id++);
  }
  std::vector<VoPanelControlElement*> all = {e1, e2, check, e3, off, e4};
  auto focused = [&all]() -> VoPanelControlElement* {
    for (VoPanelControlElement* e : all) {
      if (e->isFocus()) return e;
    }
    return nullptr;
  };
  rig.Gesture([](InputDriver& in) { in.LeftClick(40, 30).Pause(80); });
  ASSERT_EQ(focused(), e1);
  struct Step {
    WORD key;
    VoPanelControlElement* to;
    const char* why;
  };
  std::vector<Step> steps = {{VK_TAB, e2, "Tab to the next"},
                             {VK_RIGHT, check, "Right leaves an empty edit"},
                             {VK_TAB, check, "Tab at the end of the row keeps the focus"},
                             {VK_DOWN, e4, "Down to the same position"},
                             {VK_LEFT, e3, "Left skips the disabled edit"},
                             {VK_LEFT, e3, "Left at the start of the row stays"},
                             {VK_UP, e1, "Up to the row above"},
                             {VK_RETURN, e3, "Enter moves down"}};
  for (const Step& s : steps) {
    WORD key = s.key;
    rig.Gesture([key](InputDriver& in) { in.Key(key).Pause(80); }, false);
    EXPECT_TRUE(PumpUntil([&] { return focused() == s.to; }, 1000)) << s.why;
    int lit = 0;
    for (VoPanelControlElement* e : all) lit += e->isFocus();
    EXPECT_EQ(lit, 1) << s.why;
  }
  // The shared edit follows the focused edit.
  EXPECT_EQ(rig.area()->GetVoEdit()->GetListenerElm(), e3);
  EXPECT_EQ(GetFocus(), rig.area()->GetVoEdit()->GetHWND());
}

// ---- column resize ----

TEST(VoCanpusPanelXAreaResize, AHeaderEdgeDragReportsTheNewWidth) {
  SetCursorPos(0, 0);
  Rig rig;
  VoPanelColumnHeaderLabelElement* a = rig.form->CreateVoPanelColumnHeaderLabelElement(kAbc, 1, 1, 100, 25);
  VoPanelColumnHeaderLabelElement* b = rig.form->CreateVoPanelColumnHeaderLabelElement(kAbc, 101, 1, 100, 25);
  rig.area()->AddFixRowControl(a);
  rig.area()->AddFixRowControl(b);
  rig.area()->SetFixTop(30);
  rig.Show();
  a->Show(rig.areaWindow(), 20);
  b->Show(rig.areaWindow(), 21);
  HCURSOR sizing = LoadCursorA(nullptr, (LPCSTR)IDC_SIZEWE);
  SetsumeiArea* label = rig.area()->GetSetsumeiArea();
  // Drawn at x 0 to 100: the last 10 pixels before the edge are 91 to 99.
  rig.Gesture([](InputDriver& in) { in.MoveTo(200, 150).MoveTo(95, 10).Pause(80); }, false);
  EXPECT_EQ(GetCursor(), sizing);
  EXPECT_STREQ(label->GetCaption(), "幅:100ピクセル");
  EXPECT_TRUE(IsWindowVisible(label->GetHWND()));
  EXPECT_GT(label->GetWidth(), 0);
  // Press, move, release: 494 with the width read while the form handles it.
  rig.Gesture([](InputDriver& in) { in.LeftDown().MoveTo(120, 10).MoveTo(150, 10).Pause(50).LeftUp().Pause(50); });
  EXPECT_EQ(rig.form->Count(494, rig.area()), 1);
  EXPECT_EQ(rig.form->resizedWidth, 150);
  EXPECT_EQ(rig.form->resizedElement, a);
  EXPECT_EQ(rig.area()->GetResizeColumnWidth(), 0) << "reset once reported";
  EXPECT_EQ(label->GetWidth(), 0);
  // Press and release on the edge without a move: nothing to report.
  rig.Gesture([](InputDriver& in) { in.MoveTo(200, 150).MoveTo(95, 10).Pause(80).LeftDown().Pause(50).LeftUp(); });
  EXPECT_EQ(rig.form->Count(494, rig.area()), 1);
  // Dragged to the header's own left edge, the column keeps one pixel.
  rig.Gesture([](InputDriver& in) {
    in.MoveTo(200, 150).MoveTo(95, 10).Pause(80).LeftDown().MoveTo(40, 10).MoveTo(0, 10).Pause(50).LeftUp();
  });
  EXPECT_EQ(rig.form->Count(494, rig.area()), 2);
  EXPECT_EQ(rig.form->resizedWidth, 1);
  // In the middle of a header nothing is armed.
  rig.Gesture([](InputDriver& in) { in.MoveTo(200, 150).MoveTo(40, 10).Pause(80); }, false);
  EXPECT_NE(GetCursor(), sizing);
  rig.Gesture([](InputDriver&) {});
}

TEST(VoCanpusPanelXAreaResize, ARowHeaderEdgeDragReportsTheNewHeight) {
  SetCursorPos(0, 0);
  Rig rig;
  rig.form->commands.clear();
  VoPanelRowHeaderLabelElement* rows[3];
  for (int i = 0; i < 3; ++i) {
    rows[i] = rig.form->CreateVoPanelRowHeaderLabelElement(kAbc, 1, 31 + 20 * i, 30, 20);
    rig.area()->AddFixColumnControl(rows[i]);
  }
  rig.area()->SetFixLeft(32);
  rig.Show();
  for (int i = 0; i < 3; ++i) rows[i]->Show(rig.areaWindow(), 30 + i);
  // The first row header is drawn at y 30 to 50: its last 10 pixels are 41 to 49.
  rig.Gesture([](InputDriver& in) { in.MoveTo(200, 150).MoveTo(15, 45).Pause(80); }, false);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, (LPCSTR)IDC_SIZENS));
  EXPECT_STREQ(rig.area()->GetSetsumeiArea()->GetCaption(), "幅:20ピクセル");
  rig.Gesture([](InputDriver& in) { in.LeftDown().MoveTo(15, 60).MoveTo(15, 80).Pause(50).LeftUp().Pause(50); });
  int reports = 0;
  for (auto& c : rig.form->commands) reports += c.first == 495 && c.second == (LPARAM)rig.area();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(rig.form->resizedHeight, 50);
  EXPECT_EQ(rig.form->resizedElement, rows[0]);
  EXPECT_EQ(rig.area()->GetResizeRowHeight(), 0) << "reset once reported";
}

// ---- rubber band ----

TEST(VoCanpusPanelXAreaRubberBand, SelectsWhatItSweepsAndCtrlKeepsTheRest) {
  SetCursorPos(0, 0);
  Rig rig;
  VoPanelControlElement* p1 = rig.form->AddPlain(20, 100, 30, 20);
  VoPanelControlElement* p2 = rig.form->AddPlain(60, 100, 30, 20);
  VoPanelControlElement* p3 = rig.form->AddPlain(200, 180, 30, 20);
  rig.Show();
  ASSERT_TRUE(rig.area()->GetDragArea()->GetHWND());
  rig.Gesture([](InputDriver& in) { in.MoveTo(10, 90).LeftDown().MoveTo(50, 110).MoveTo(95, 125).LeftUp(); });
  EXPECT_EQ(rig.Selected(), (std::vector<VoPanelControlElement*>{p1, p2}));
  EXPECT_EQ(p1->isSelection(), 1);
  EXPECT_EQ(p3->isSelection(), 0);
  EXPECT_EQ(rig.area()->GetDragArea()->GetWidth(), 0) << "the band is hidden after the release";
  // A Ctrl-click on the third adds it to the two. (Ctrl goes down after the pointer is in
  // place: under Xvfb a pointer move makes Wine read the keyboard state from the X server
  // again, which knows nothing of a key sent with SendInput.)
  rig.Gesture(
      [](InputDriver& in) { in.MoveTo(215, 190).Pause(50).KeyDown(VK_CONTROL).LeftDown().LeftUp().KeyUp(VK_CONTROL); });
  EXPECT_EQ(rig.Selected(), (std::vector<VoPanelControlElement*>{p1, p2, p3}));
  // Without Ctrl a new sweep starts afresh.
  rig.Gesture([](InputDriver& in) { in.MoveTo(190, 170).LeftDown().MoveTo(240, 210).LeftUp(); });
  EXPECT_EQ(rig.Selected(), (std::vector<VoPanelControlElement*>{p3}));
  EXPECT_EQ(p1->isSelection(), 0);
}

TEST(VoCanpusPanelXAreaRubberBand, LeavingTheAreaScrollsTheView) {
  SetCursorPos(0, 0);
  Rig rig;
  delete rig.form;
  rig.form = new InputForm(300, 200);
  rig.form->AddPlain(20, 20, 30, 20);
  rig.form->AddPlain(20, 600, 30, 20);
  rig.form->SetViewHeight(700);  // content below the view: a vertical bar
  rig.Show();
  ASSERT_TRUE(rig.form->GetVerticalScroll()->GetHWND());
  ASSERT_GT(rig.form->GetVerticalScroll()->GetWidth(), 0);
  // The range is the program form's to set.
  rig.form->GetVerticalScroll()->SetMaxRimit(500);
  EXPECT_EQ(rig.form->GetDrawTop(), 1);
  RECT client;
  GetClientRect(rig.areaWindow(), &client);
  int below = client.bottom + 20;
  rig.Gesture([below](InputDriver& in) {
    in.MoveTo(100, 60).LeftDown().MoveTo(110, 100).MoveTo(110, below).MoveTo(112, below + 10).MoveTo(114, below + 20);
    in.Pause(50).LeftUp();
  });
  EXPECT_GT(rig.form->GetDrawTop(), 1);
}

// ---- divider and picture drags ----

namespace {
// Held while pressed, as dividers and pictures are.
class Held : public VoPanelControlElement {
 public:
  int OnLButtonDown(HWND, WPARAM, LPARAM) override {
    isOnLbtDown(1);
    return 1;
  }
  int OnLButtonUp(HWND, WPARAM, LPARAM) override {
    isOnLbtDown(0);
    return 1;
  }
};

VoPanelControlElement* gDivider = nullptr;
RECT gLimits = {50, 20, 300, 170};
RECT* LimitsOf(VoPanelControlElement* e) { return e == gDivider ? &gLimits : nullptr; }

std::vector<std::pair<VoPanelControlElement*, VoPanelControlElement*>> gLanded;
void Landed(VoPanelControlElement* picture, VoPanelControlElement* under) { gLanded.push_back({picture, under}); }

int ScreenLeft(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r.left;
}
}  // namespace

TEST(VoCanpusPanelXAreaDrag, ADividerShadowStaysWithinItsLimitsAndTheReleaseIsReported) {
  SetCursorPos(0, 0);
  Rig rig;
  Held* divider = rig.form->AddMouse<Held>(100, 20, 6, 150);
  rig.area()->GetDividerList()->AddVoPanelControlWrapElement(divider);
  rig.area()->IsDividerCreateBl(1);
  gDivider = divider;
  VoDividerAreaReader previous = VoSetDividerAreaReader(LimitsOf);
  rig.Show();
  HWND shadow = rig.area()->GetShadowDivider()->GetHWND();
  ASSERT_TRUE(shadow);
  // Content x 50 to 300 less the divider's width, drawn with the offset 1.
  int left = ScreenLeft(rig.areaWindow());
  int minX = left + 50 - 1, maxX = left + 300 - 6 - 1;
  rig.Gesture([shadow, minX, maxX](InputDriver& in) {
    in.MoveTo(102, 80).LeftDown().MoveTo(150, 80).MoveTo(395, 80);
    in.WaitUntil([shadow, maxX] { return ScreenLeft(shadow) == maxX; }, 2000);
    in.MoveTo(2, 80);
    in.WaitUntil([shadow, minX] { return ScreenLeft(shadow) == minX; }, 2000);
    in.LeftUp().Pause(50);
  });
  EXPECT_EQ(rig.form->Count(vo_cmd::kDividerMoved, divider), 1);
  EXPECT_EQ(rig.area()->GetShadowDivider()->GetWidth(), 0) << "the shadow is hidden after the release";
  VoSetDividerAreaReader(previous);
  gDivider = nullptr;
}

TEST(VoCanpusPanelXAreaDrag, APictureFollowsThePointerStaysOffTheBandsAndRecordsWhereItLanded) {
  SetCursorPos(0, 0);
  Rig rig;
  VoPanelControlElement* under = rig.form->AddMouse<VoPanelControlElement>(20, 40, 60, 60);
  Held* picture = rig.form->AddPicture<Held>(200, 100, 40, 40);
  gLanded.clear();
  VoPictureLeftTopWriter previous = VoSetPictureLeftTopWriter(Landed);
  rig.Show();
  // The drag starts at the first move: the picture keeps its offset to the pointer from there.
  rig.Gesture([](InputDriver& in) { in.MoveTo(210, 110).LeftDown().MoveTo(211, 110).MoveTo(50, 60).LeftUp(); });
  EXPECT_EQ(picture->GetLeft(), 39);
  EXPECT_EQ(picture->GetTop(), 50);
  ASSERT_EQ(gLanded.size(), 1u);
  EXPECT_EQ(gLanded[0].first, picture);
  EXPECT_EQ(gLanded[0].second, under);
  // Dragged up and left past the fixed bands (both 0 here): it stops one pixel inside.
  rig.Gesture([](InputDriver& in) { in.MoveTo(45, 55).LeftDown().MoveTo(46, 55).MoveTo(3, 3).LeftUp(); });
  EXPECT_EQ(picture->GetLeft(), 1);
  EXPECT_EQ(picture->GetTop(), 1);
  EXPECT_EQ(gLanded.size(), 1u) << "nothing lies under its corner now";
  EXPECT_EQ(rig.area()->GetGazouLbtOnElement(), nullptr);
  VoSetPictureLeftTopWriter(previous);
}

// ---- the hover loop ----

TEST(VoCanpusPanelXAreaHoverLoop, AQuitRequestIsHandedBackAndTheLoopEnds) {
  Rig rig;
  rig.form->AddPlain(20, 20, 30, 20);
  rig.Show();
  POINT p = {200, 150};
  ClientToScreen(rig.areaWindow(), &p);
  SetCursorPos(p.x, p.y);
  PumpMessages(50);
  PostQuitMessage(7);
  // Over empty ground the loop keeps the capture until the quit request comes.
  SendMessageA(rig.areaWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(200, 150));
  EXPECT_NE(GetCapture(), rig.areaWindow());
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit request is posted again";
  EXPECT_EQ(m.wParam, 7u);
  SetCursorPos(0, 0);
}

TEST(VoCanpusPanelXAreaHoverLoop, AWindowDestroyedWhileLoopingEndsTheLoop) {
  Rig rig;
  rig.form->AddPlain(20, 20, 30, 20);
  rig.Show();
  HWND area = rig.areaWindow();
  POINT p = {200, 150};
  ClientToScreen(area, &p);
  SetCursorPos(p.x, p.y);
  PumpMessages(50);
  // A message the loop dispatches destroys the form and deletes it with its area.
  rig.parent.SetHandler([&rig](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    if (msg != WM_APP + 5) return false;
    DestroyWindow(rig.form->GetHWND());
    delete rig.form;
    rig.form = nullptr;
    *result = 0;
    return true;
  });
  PostMessageA(rig.parent.hwnd(), WM_APP + 5, 0, 0);
  SendMessageA(area, WM_MOUSEMOVE, 0, MAKELPARAM(200, 150));
  EXPECT_EQ(rig.form, nullptr);
  EXPECT_FALSE(IsWindow(area));
  EXPECT_EQ(GetCapture(), nullptr);
  rig.parent.SetHandler(nullptr);
  SetCursorPos(0, 0);
}

}  // namespace VoCanpusPanelXAreaMouseInput_test
