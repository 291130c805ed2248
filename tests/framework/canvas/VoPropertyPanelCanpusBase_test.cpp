// Property pages that are canvas forms: where their elements lie, whose the back and save
// commands are, and the order of the work when a page is brought up.
#include "base/VoCompat.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "gdi/VoSharedResources.h"
#include "CanvasFormRig.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace VoPropertyPanelCanpusBase_test {

namespace {
// A program page that keeps its commands and notes when its hooks run.
template <class Base>
class ProbePage : public Base {
 public:
  // Every probe page is built 400 wide and 300 high, so the layout expectations below, such as the
  // 380-wide explanation at x 10, are measured against that width.
  ProbePage() : Base(canvas_rig::EmptyCaption(), 0, 0, 400, 300, nullptr) {}
  // Records the command id from the low word before handing the message to the base, so the base's
  // own handling still runs and a test can count how often an id such as 302 arrived.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back((int)LOWORD(wParam));
    return Base::OnCommand(hwnd, wParam, lParam);
  }
  // Replaces the base check entirely and only logs "check", so the InitPanel test can see where it
  // falls relative to the listener's notice.
  void EnableControlCheck() override { calls.push_back("check"); }
  // The base is a template parameter, so the inherited member needs this-> to be found by name
  // lookup.
  VoPanelLabelElement* Explanation() { return this->setsumeiLb; }
  std::vector<int> commands;
  std::vector<std::string> calls;
};

struct Place {
  int x, y, w, h;
};

// Each edge is compared on its own and labelled, so a failure names both the element and the
// coordinate that moved.
void ExpectPlace(VoPanelControlElement* e, Place p, const char* what) {
  EXPECT_EQ(p.x, e->GetLeft()) << what;
  EXPECT_EQ(p.y, e->GetTop()) << what;
  EXPECT_EQ(p.w, e->GetWidth()) << what;
  EXPECT_EQ(p.h, e->GetHeight()) << what;
}
}  // namespace

TEST(VoPropertyPanelCanpusBase, ElementsLaidOutOnA400WidePage) {
  RecordingWindow parent(40, 40, 500, 400);
  ProbePage<VoPropertYPanelHozonCanpusBase> page;
  page.Show(parent.hwnd(), 9);
  ASSERT_NE(nullptr, page.GetHWND());
  char name[40] = "";
  GetClassNameA(page.GetHWND(), name, sizeof name);
  EXPECT_STREQ("VoPropertYPanelHozonCanpusBase", name);
  ExpectPlace(page.GetModuruBt(), {10, 10, 25, 25}, "back");
  ExpectPlace(page.GetDaimeiLb(), {20, 45, 320, 32}, "title");
  ExpectPlace(page.Explanation(), {10, 87, 380, 40}, "explanation");
  ExpectPlace(page.GetIConLb(), {20, 0, 0, 0}, "icon");
  ExpectPlace(page.GetHozonBt(), {330, 0, 25, 25}, "save");
  // Where each element is bound: the icon and the save button on the page, the rest on the area.
  HWND areaWnd = page.GetCanpusPanelArea()->GetHWND();
  EXPECT_EQ(areaWnd, page.GetModuruBt()->GetHWND());
  EXPECT_EQ(areaWnd, page.GetDaimeiLb()->GetHWND());
  EXPECT_EQ(page.GetHWND(), page.GetIConLb()->GetHWND());
  EXPECT_EQ(page.GetHWND(), page.GetHozonBt()->GetHWND());
  // These are the ids the dialog tests look for: 302 for back and 337 for save.
  EXPECT_EQ((HMENU)302, page.GetModuruBt()->GetHMenu());
  EXPECT_EQ((HMENU)337, page.GetHozonBt()->GetHMenu());
  DestroyWindow(page.GetHWND());
}

TEST(VoPropertyPanelCanpusBase, StyledAsAPage) {
  ProbePage<VoPropertYPanelHozonCanpusBase> page;
  EXPECT_EQ(0xFFFFFFu, page.GetBackGroundC()->GetDefCr());
  EXPECT_STREQ("戻る", page.GetModuruBt()->GetCaption());
  EXPECT_EQ(GetTsugiheIcon(), page.GetModuruBt()->GetDefIcon());
  EXPECT_EQ(GetTsugiheOnIcon(), page.GetModuruBt()->GetOverIcon());
  EXPECT_EQ(GetToolOverWriteIcon(), page.GetHozonBt()->GetDefIcon());
  EXPECT_EQ(16, page.GetDaimeiLb()->GetFontable()->GetFontSize());
  EXPECT_EQ(600, page.GetDaimeiLb()->GetFontable()->GetFontWeight());
  EXPECT_EQ(0x2010u, page.Explanation()->GetFontable()->GetFormat());
  EXPECT_EQ(2, page.GetModuruBt()->GetDefIconLeft());
  EXPECT_EQ(24, page.GetModuruBt()->GetDefIconWidth());
}

TEST(VoPropertyPanelCanpusBase, BackStaysWithThePageSaveClimbsToItsParent) {
  RecordingWindow parent(40, 40, 500, 400);
  ProbePage<VoPropertYPanelHozonCanpusBase> page;
  page.Show(parent.hwnd(), 9);
  HWND areaWnd = page.GetCanpusPanelArea()->GetHWND();
  // The press as the area makes it over the element the pointer rests on.
  page.GetCanpusPanelArea()->SetMouseOnElement(page.GetModuruBt());
  // The press at (15, 15) lies inside the back button's square, which spans 10 to 35 on both axes.
  page.GetCanpusPanelArea()->PrepareMouseOnElmLbt(areaWnd, WM_LBUTTONDOWN, MAKELPARAM(15, 15));
  page.GetCanpusPanelArea()->InitMouseOnElm();
  PumpMessages(10);
  // Exactly one 302 reaches the page's own OnCommand, and none reaches the parent window.
  EXPECT_EQ(1, (int)std::count(page.commands.begin(), page.commands.end(), 302));
  EXPECT_EQ(nullptr, parent.FindCommand(302)) << parent.Dump();
  // The save button is bound to the page window: its report goes to the page's parent.
  page.GetHozonBt()->OnLButtonDown(page.GetHWND(), 0, 0);
  page.GetHozonBt()->OnLButtonUp(page.GetHWND(), 0, 0);
  PumpMessages(10);
  EXPECT_NE(nullptr, parent.FindCommand(337)) << parent.Dump();
  DestroyWindow(page.GetHWND());
}

TEST(VoPropertyPanelCanpusBase, AFormShowsItsElementsAfterTheOneNamedEachWithItsCommand) {
  RecordingWindow parent(40, 40, 500, 400);
  // The three elements are stacked at y 0, 10 and 20, and only the button is given a command of
  // its own.
  canvas_rig::CommandForm<> form;
  form.Show(parent.hwnd(), 1);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  ASSERT_NE(nullptr, area);
  VoPanelLabelElement* first = form.CreateVoPanelLabelElement(canvas_rig::EmptyCaption(), 0, 0, 10, 10);
  VoPanelButtonElement* button = form.CreateVoPanelButtonElement(canvas_rig::EmptyCaption(), 0, 10, 10, 10);
  VoPanelLabelElement* last = form.CreateVoPanelLabelElement(canvas_rig::EmptyCaption(), 0, 20, 10, 10);
  ProbePage<VoPropertyPanelCanpusBase> other;
  struct Row {
    VoPanelControlElement* element;
    int stored;  // the command the element holds before it is shown
    int shownId;
  };
  // Once shown, the labels carry id 1 whatever they held before, while the button keeps its 42.
  const Row rows[] = {{first, 0, 1}, {button, 42, 42}, {last, 0, 1}};
  struct Case {
    const char* what;
    VoPanelControlElement* after;
    bool shown[3];
  };
  // Naming the last element shows nothing, and naming an element of another form also shows
  // nothing rather than everything.
  const Case cases[] = {
      {"every element", nullptr, {true, true, true}},
      {"after the first", first, {false, true, true}},
      {"after the last", last, {false, false, false}},
      {"after another form's element", other.GetModuruBt(), {false, false, false}},
  };
  for (const Case& c : cases) {
    // Every case first resets each element to no window and its stored id, so an element left
    // unshown keeps exactly those values and the expectations for hidden rows hold.
    for (const Row& r : rows) r.element->Show(nullptr, r.stored);
    VoShowFormElements(&form, c.after);
    for (int i = 0; i < 3; ++i) {
      // A shown element is bound to the form's area window.
      EXPECT_EQ(c.shown[i] ? area : nullptr, rows[i].element->GetHWND()) << c.what << ", element " << i;
      EXPECT_EQ(c.shown[i] ? rows[i].shownId : rows[i].stored, (int)(INT_PTR)rows[i].element->GetHMenu())
          << c.what << ", element " << i;
    }
  }
  DestroyWindow(form.GetHWND());
}

TEST(VoPropertyPanelCanpusBase, InitPanelLaysOutTellsTheListenerThenChecks) {
  RecordingWindow parent(40, 40, 500, 400);
  RecordingWindow listenerWnd(600, 40);
  canvas_rig::Listener listener(listenerWnd.hwnd());
  ProbePage<VoPropertyPanelCanpusBase> page;
  page.Show(parent.hwnd(), 9);
  // Returning false lets the window still record the message, which the FindCommand below relies
  // on.
  listenerWnd.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_COMMAND) page.calls.push_back("339");
    return false;
  });
  // The hover flag is set first so that the test can see InitPanel clear it.
  page.GetModuruBt()->isMouseOver(1);
  // Moved away by hand: bringing the page up puts it back.
  page.GetModuruBt()->Move(200, 200, 25, 25, FALSE);
  page.SetListener(&listener);
  page.InitPanel();
  EXPECT_EQ(0, page.GetModuruBt()->isMouseOver());
  EXPECT_EQ(10, page.GetModuruBt()->GetLeft());
  // The listener must hear of the page before the control check runs.
  EXPECT_EQ((std::vector<std::string>{"339", "check"}), page.calls);
  const RecordedMessage* m = listenerWnd.FindCommand(vo_cmd::kPageInitialised);
  ASSERT_NE(nullptr, m);
  // The notice carries the page itself as its lParam.
  EXPECT_EQ((LPARAM)&page, m->lParam);
  // The handler captures the page by reference, and the listener window outlives the page, so it
  // is removed before any later command could reach a destroyed page.
  listenerWnd.SetHandler(nullptr);
  DestroyWindow(page.GetHWND());
}

}  // namespace VoPropertyPanelCanpusBase_test
