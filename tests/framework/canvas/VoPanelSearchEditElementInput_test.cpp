// The search box under the real cursor and keyboard focus, and a suggestion picked with the
// real mouse in the shared list (so these run alone): a press in the 30-pixel icon zone only
// asks the form to search; a press on the text part lays the shared edit over it, keeps the
// keys there and opens the list at its full height, where Enter opens it at the rows' height
// with the keys; the icon lights over its zone with one redraw; a picked "7203 トヨタ" gives
// the field "7203", then 532, 32915 and 32916 in that order.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelSearchEditElement.h"
#include "CanvasFormRig.h"
#include "DropFormRig.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoPanelSearchEditElementInput_test {

namespace {
using canvas_rig::CursorAt;
using canvas_rig::PlaceOf;
using canvas_rig::Rect4;
using canvas_rig::SlideOpen;
using canvas_rig::WindowHeight;
char kEmpty[] = "";

// The element at content (20, 30), 200 x 24; with the form's offsets of 1 it is drawn at
// (19, 29) to (219, 53), its icon zone from x 189 on.
struct SearchRig {
  POINT kept;
  RecordingWindow parent{40, 40, 420, 320};
  canvas_rig::DropForm form;
  // The form itself listens, so that the commands to the form and to the listener fall into
  // one sequence.
  canvas_rig::Listener* listener = nullptr;
  VoPanelSearchEditElement* e = nullptr;
  HWND area = nullptr;
  VoComboPopup* list = nullptr;
  VoEditInCanpus* edit = nullptr;

  explicit SearchRig(int rows) {
    GetCursorPos(&kept);
    e = form.CreateVoPanelSearchEditElement(kEmpty, 20, 30, 200, 24);
    VoStringList* suggestions = e->GetStringList();
    suggestions->Release();
    suggestions->initialize();
    const char* const texts[] = {"7203 トヨタ", "6758 ソニー", "9984 ソフトバンク", "7974 任天堂"};
    for (int i = 0; i < rows && i < 4; ++i) suggestions->CreateStringElm(const_cast<char*>(texts[i]));
    form.Show(parent.hwnd(), 7);
    PumpMessages(30);
    area = form.GetCanpusPanelArea()->GetHWND();
    list = form.GetCanpusPanelArea()->GetComboPop();
    edit = form.GetCanpusPanelArea()->GetVoEdit();
    listener = new canvas_rig::Listener(form.GetHWND());
    e->Show(area, 41);
    e->SetListener(listener);
  }
  std::vector<WPARAM> Sequence() {
    std::vector<WPARAM> ids;
    for (auto& c : form.commands) {
      if (c.second == (LPARAM)e) ids.push_back(c.first);
    }
    return ids;
  }
  ~SearchRig() {
    if (GetCapture()) ReleaseCapture();
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
    delete listener;
    SetCursorPos(kept.x, kept.y);
  }
};
}  // namespace

TEST(VoPanelSearchEditElementInput, APressInTheIconZoneOnlyAsksTheFormToSearch) {
  SearchRig rig(2);
  SetFocus(rig.area);
  CursorAt(rig.area, 200, 40);
  EXPECT_EQ(rig.e->OnLButtonDown(rig.area, 0, 0), 1);
  PumpMessages(10);
  EXPECT_EQ(rig.Sequence(), std::vector<WPARAM>({532}));
  EXPECT_EQ(rig.e->isFocus(), 0);
  EXPECT_EQ(GetFocus(), rig.area);
  EXPECT_EQ(PlaceOf(rig.edit->GetHWND()).h, 0);
  EXPECT_EQ(rig.list->GetListenerElm(), nullptr);
  // The zone's first pixel and the drawn edges.
  CursorAt(rig.area, 189, 40);
  rig.e->OnLButtonDown(rig.area, 0, 0);
  CursorAt(rig.area, 219, 40);
  rig.e->OnLButtonDown(rig.area, 0, 0);
  PumpMessages(10);
  EXPECT_EQ(rig.Sequence(), std::vector<WPARAM>({532, 532})) << "the right edge is outside";
}

TEST(VoPanelSearchEditElementInput, ThePressOnTheTextEditsWithTheListOpenAtItsFullHeight) {
  SearchRig rig(3);
  SetFocus(rig.area);
  CursorAt(rig.area, 100, 40);
  rig.e->OnLButtonDown(rig.area, 0, 0);
  PumpMessages(10);
  EXPECT_EQ(rig.e->isFocus(), 1);
  EXPECT_EQ(GetFocus(), rig.edit->GetHWND()) << "the keys stay in the edit";
  // At (drawn left + 1, drawn top + 1), the icon zone left visible.
  EXPECT_EQ(PlaceOf(rig.edit->GetHWND()), (Rect4{20, 30, 170, 22}));
  EXPECT_EQ(rig.edit->GetListenerElm(), rig.e);
  EXPECT_EQ(rig.edit->GetCharChangeListener(), rig.form.GetHWND());
  EXPECT_EQ(rig.Sequence(), std::vector<WPARAM>({32918}));
  HWND lw = rig.list->GetHWND();
  EXPECT_EQ(rig.list->GetListenerElm(), rig.e);
  EXPECT_TRUE(IsWindowVisible(lw));
  SlideOpen(lw);
  // Three rows of 20 would be 60: focusing opens the whole list height.
  EXPECT_EQ(WindowHeight(lw), 100);
  EXPECT_EQ(rig.e->GetComboPopMaxHeight(), 100);
  POINT under = {19, 53};
  ClientToScreen(rig.area, &under);
  RECT placed;
  GetWindowRect(lw, &placed);
  EXPECT_EQ(placed.left, under.x);
  EXPECT_EQ(placed.top, under.y);

  // Enter on the box ends the editing and opens the list at the rows' height with the keys.
  SetWindowTextA(rig.edit->GetHWND(), "72");
  EXPECT_EQ(rig.e->OnKeyDown(rig.area, VK_RETURN, 0), 1);
  SlideOpen(lw);
  EXPECT_EQ(WindowHeight(lw), 60);
  EXPECT_EQ(rig.e->GetComboPopMaxHeight(), 60);
  EXPECT_EQ(GetFocus(), lw);
  EXPECT_STREQ(rig.e->GetCaption(), "72") << "the typed text came back";
  EXPECT_EQ(PlaceOf(rig.edit->GetHWND()).h, 0);
}

TEST(VoPanelSearchEditElementInput, TheIconLightsOverItsZoneWithOneRedraw) {
  SearchRig rig(1);
  HICON plain = rig.e->GetIcon();
  auto redraws = [&] {
    int n = 0;
    for (WPARAM id : rig.Sequence()) n += id == vo_cmd::kElementRedraw;
    return n;
  };
  CursorAt(rig.area, 100, 40);
  rig.e->isMouseOver(1);
  EXPECT_EQ(rig.e->GetIcon(), plain);
  EXPECT_EQ(redraws(), 0);
  CursorAt(rig.area, 195, 40);
  rig.e->isMouseOver(1);
  HICON lit = rig.e->GetIcon();
  EXPECT_NE(lit, plain);
  EXPECT_EQ(redraws(), 1);
  CursorAt(rig.area, 205, 45);
  rig.e->isMouseOver(1);
  EXPECT_EQ(rig.e->GetIcon(), lit);
  EXPECT_EQ(redraws(), 1) << "moving within the zone does not redraw";
  CursorAt(rig.area, 300, 200);
  rig.e->isMouseOver(0);
  EXPECT_EQ(rig.e->GetIcon(), plain);
  EXPECT_EQ(redraws(), 2);
}

TEST(VoPanelSearchEditElementInput, APickedSuggestionGivesTheCodeThenSearchRedrawAndChange) {
  SearchRig rig(2);
  SetFocus(rig.area);
  CursorAt(rig.area, 100, 40);
  rig.e->OnLButtonDown(rig.area, 0, 0);
  PumpMessages(10);
  HWND lw = rig.list->GetHWND();
  SlideOpen(lw);
  ASSERT_EQ(WindowHeight(lw), 100);
  rig.form.commands.clear();

  // Driven over the form's window, which keeps the activation: the list is a pop-up of its
  // own, and raising it first would take the keys from the edit before any click.
  POINT row = {40, 8};
  ClientToScreen(lw, &row);
  ScreenToClient(rig.parent.hwnd(), &row);
  InputDriver pick(rig.parent.hwnd());
  pick.StepGap(50);
  // The move that starts the list's tracking is not itself tracked: a hand makes more than one.
  pick.MoveTo(row.x, row.y).MoveTo(row.x + 2, row.y + 1).LeftDown().LeftUp().MoveTo(-200, 150);
  ASSERT_TRUE(pick.Run()) << pick.error();
  ASSERT_TRUE(PumpUntil([&] { return rig.form.Count(532, rig.e) > 0; }, 2000));
  PumpMessages(20);
  EXPECT_STREQ(rig.e->GetCaption(), "7203");
  // The search, the redraw and then the change, in this order (the end of editing may redraw
  // before them).
  std::vector<WPARAM> ids = rig.Sequence();
  size_t search = 0;
  while (search < ids.size() && ids[search] != 532) ++search;
  ASSERT_LT(search, ids.size());
  std::vector<WPARAM> after(ids.begin() + search, ids.end());
  EXPECT_EQ(after, std::vector<WPARAM>({532, vo_cmd::kElementRedraw, vo_cmd::kValueChanged}));
  EXPECT_EQ(rig.e->isFocus(), 0);
  EXPECT_EQ(WindowHeight(lw), 0) << "the list is folded";
  EXPECT_EQ(PlaceOf(rig.edit->GetHWND()).h, 0) << "the edit is folded";
}

}  // namespace VoPanelSearchEditElementInput_test
