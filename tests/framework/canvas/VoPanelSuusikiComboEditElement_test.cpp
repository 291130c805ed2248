// The formula drop-down element on a real canvas form: the factory binds the formula edit and
// the area's drop-down list and numbers the cell; Enter on the focused element opens the list
// with the own entries or the reference list; picking an entry replaces the caption and
// reports a change only when there is one; the list losing the focus closes it; the delete
// menu is greyed unless deleting is allowed; the arrow takes the colours of the state.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelSuusikiComboEditElement.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "MenuProbe.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoPanelSuusikiComboEditElement_test {

namespace {
char kEmpty[] = "";
char kName[] = "=1+2";

class ComboForm : public VoCanpusPanelX {
 public:
  ComboForm() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back({wParam, lParam});
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int Count(WPARAM id, void* from) {
    int n = 0;
    for (auto& c : commands) n += c.first == id && c.second == (LPARAM)from;
    return n;
  }
  int CellCount() { return cellCount; }
  std::vector<std::pair<WPARAM, LPARAM>> commands;
};

// A control whose window is a recording window: what an element's listener is.
class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

std::vector<std::string> Texts(VoStringList* list) {
  std::vector<std::string> texts;
  for (VoStringElement* e = list ? list->GetFirstStringElm() : nullptr; e; e = e->GetNextStringElm()) {
    texts.push_back(e->GetStr());
  }
  return texts;
}

// A form with one formula cell and one formula drop-down, shown on a real window.
struct Shown {
  Shown() : parent(40, 40, 400, 300) {
    cell = form.CreateVoPanelSuusikiEditElement(kName, 10, 10, 80, 20);
    combo = form.CreateVoPanelSuusikiComboEditElement(kName, 10, 40, 120, 20);
    form.Show(parent.hwnd(), 7);
    area = form.GetCanpusPanelArea();
    cell->Show(area->GetHWND(), 11);
    combo->Show(area->GetHWND(), 12);
    list = area->GetComboPop()->GetHWND();
  }
  ~Shown() { DestroyWindow(form.GetHWND()); }
  // Enter on the element with its focus flag set, as the area sends it.
  void Enter() {
    combo->VoPanelControlElement::isFocus(1);
    combo->OnKeyDown(area->GetHWND(), VK_RETURN, 0);
  }
  RecordingWindow parent;
  ComboForm form;
  VoPanelSuusikiEditElement* cell;
  VoPanelSuusikiComboEditElement* combo;
  VoCanpusPanelXArea* area;
  HWND list;
};
}  // namespace

TEST(VoPanelSuusikiComboEdit, TheFactoryBindsTheEditAndTheListAndNumbersTheCell) {
  Shown s;
  EXPECT_EQ(s.cell->GetId(), 1);
  EXPECT_EQ(s.combo->GetId(), 2);
  EXPECT_EQ(s.combo->GetVoEdit(), s.area->GetVoSuusikiEdit());
  EXPECT_NE(s.area->GetVoSuusikiEdit()->GetHWND(), nullptr);
  EXPECT_EQ(s.combo->GetPopUp(), s.area->GetComboPop());
  EXPECT_NE(s.list, nullptr);
  EXPECT_EQ(s.combo->GetCanpusRect(), s.area->GetClientRectP());
  EXPECT_EQ(s.combo->GetMouseOnWrapelm(), s.area->GetMouseCheckList()->GetControlWrapElement(s.combo));
  EXPECT_STREQ(s.combo->GetMyClassName(), "VoPanelSuusikiComboEditElement");
  EXPECT_EQ(s.combo->GetEditRight(), 50);
  EXPECT_EQ(s.combo->GetRMenu(), 259);
  EXPECT_EQ(s.combo->GetRSakujyoBl(), 0);
  EXPECT_EQ(Texts(s.combo->GetStringList()), (std::vector<std::string>{"デフォルト1", "デフォルト2", "デフォルト3",
                                                                       "デフォルト4", "デフォルト5", "デフォルト6"}));
}

TEST(VoPanelSuusikiComboEdit, EnterOnTheFocusedElementOpensTheList) {
  Shown s;
  VoComboPopup* popup = s.area->GetComboPop();
  // Another key, or Enter without the focus, leaves the list to whoever had it.
  s.combo->VoPanelControlElement::isFocus(1);
  EXPECT_EQ(s.combo->OnKeyDown(s.area->GetHWND(), VK_LEFT, 0), 1);
  s.combo->VoPanelControlElement::isFocus(0);
  EXPECT_EQ(s.combo->OnKeyDown(s.area->GetHWND(), VK_RETURN, 0), 1);
  EXPECT_NE(popup->GetListenerElm(), s.combo);

  s.Enter();
  EXPECT_TRUE(IsWindowVisible(s.list));
  EXPECT_EQ(popup->GetListenerElm(), s.combo);
  EXPECT_EQ(popup->GetStringList(), s.combo->GetStringList());
  // Six rows of 20 are more than the list height of 100.
  EXPECT_EQ(popup->GetMaxHeight(), 100);
  EXPECT_EQ(popup->GetComboPopWidth(), 150);

  VoStringList reference;
  char a[] = "A", b[] = "B";
  reference.CreateStringElm(a);
  reference.CreateStringElm(b);
  s.combo->SetSansyoStringList(&reference);
  s.combo->SetComboPopWidth(0);
  s.Enter();
  EXPECT_EQ(popup->GetStringList(), &reference);
  EXPECT_EQ(popup->GetMaxHeight(), 40);
  EXPECT_EQ(popup->GetComboPopWidth(), 120);
  // The list opens under the element, at its left edge on the screen.
  POINT origin = {10 - 1, 60 - 1};
  ClientToScreen(s.area->GetHWND(), &origin);
  EXPECT_EQ(popup->GetComboPoint().x, origin.x);
  EXPECT_EQ(popup->GetComboPoint().y, origin.y);
  s.combo->SetSansyoStringList(nullptr);
}

TEST(VoPanelSuusikiComboEdit, APickReplacesTheCaptionAndReportsOnlyAChange) {
  Shown s;
  // The form's parent listens: a second top-level window would take the activation away.
  RecordingWindow& listenerWindow = s.parent;
  Listener listener(listenerWindow.hwnd());
  s.combo->SetListener(&listener);
  s.Enter();
  s.form.commands.clear();
  // The list reports a pick: the caption becomes the list's chosen text.
  std::string chosen = s.area->GetComboPop()->GetSelStr();
  s.combo->OnLButtonUp(s.area->GetHWND(), 0, (LPARAM)s.list);
  EXPECT_EQ(std::string(s.combo->GetCaption()), chosen);
  EXPECT_EQ(s.form.Count(vo_cmd::kElementRedraw, s.combo), 1);
  EXPECT_EQ(listenerWindow.CountCommands(vo_cmd::kValueChanged), 1);

  // The same entry again: redrawn, but nothing changed.
  s.form.commands.clear();
  s.combo->OnLButtonUp(s.area->GetHWND(), 0, (LPARAM)s.list);
  EXPECT_EQ(std::string(s.combo->GetCaption()), chosen);
  EXPECT_EQ(s.form.Count(vo_cmd::kElementRedraw, s.combo), 1);
  EXPECT_EQ(listenerWindow.CountCommands(vo_cmd::kValueChanged), 1);

  // A report that does not come from the list is ignored.
  char other[] = "other";
  s.combo->SetCaption(other);
  s.combo->OnLButtonUp(s.area->GetHWND(), 0, (LPARAM)s.parent.hwnd());
  EXPECT_STREQ(s.combo->GetCaption(), "other");
  // A disabled element takes no pick.
  s.combo->isEnable(0);
  EXPECT_EQ(s.combo->OnLButtonUp(s.area->GetHWND(), 0, (LPARAM)s.list), 0);
  EXPECT_STREQ(s.combo->GetCaption(), "other");
}

TEST(VoPanelSuusikiComboEdit, TheListLosingTheFocusClosesIt) {
  Shown s;
  s.Enter();
  s.combo->isSelect(1);
  s.form.commands.clear();
  s.combo->OnKillFocus(s.area->GetHWND(), 0, (LPARAM)s.list);
  EXPECT_EQ(s.combo->isFocus(), 0);
  EXPECT_EQ(s.combo->isSelect(), 0);
  EXPECT_EQ(s.form.Count(vo_cmd::kElementRedraw, s.combo), 2);
  RECT r;
  GetWindowRect(s.list, &r);
  EXPECT_EQ(r.bottom - r.top, 0);
}

TEST(VoPanelSuusikiComboEdit, TheDeleteItemIsGreyedUnlessDeletingIsAllowed) {
  struct Case {
    const char* id;
    int deleteFlag;
    int enabled;
    bool grayed;
  } cases[] = {
      {"not-allowed", 0, 1, true},
      {"allowed", 1, 1, false},
      {"allowed-but-disabled", 1, 0, true},
  };
  Shown s;
  for (const Case& c : cases) {
    s.combo->SetRSakujyoBl(c.deleteFlag);
    s.combo->isEnable(c.enabled);
    MenuSeen seen = ReadMenuWhile([&] { s.combo->OnRButtonUp(s.area->GetHWND(), 0, 0); });
    ASSERT_EQ(seen.items.size(), 1u) << c.id;
    EXPECT_EQ(seen.items[0].id, (UINT)VoPanelSuusikiComboEditElement::kDeleteCommand) << c.id;
    EXPECT_EQ(seen.items[0].text, "削除") << c.id;
    EXPECT_EQ(seen.items[0].grayed, c.grayed) << c.id;
  }
}

TEST(VoPanelSuusikiComboEdit, TheArrowTakesTheColoursOfTheState) {
  struct Case {
    const char* id;
    void (*setUp)(VoPanelSuusikiComboEditElement*);
    COLORREF fill;
  } cases[] = {
      {"normal", nullptr, RGB(200, 0, 0)},
      {"mouse-over", [](VoPanelSuusikiComboEditElement* e) { e->VoPanelControlElement::isMouseOver(1); },
       RGB(0, 200, 0)},
      {"pressed", [](VoPanelSuusikiComboEditElement* e) { e->isOnLbtDown(1); }, RGB(0, 0, 200)},
      {"disabled-wins",
       [](VoPanelSuusikiComboEditElement* e) {
         e->isOnLbtDown(1);
         e->isEnable(0);
       },
       RGB(90, 90, 90)},
  };
  for (const Case& c : cases) {
    VoPanelElementList list;
    char caption[] = "";
    VoPanelSuusikiComboEditElement* e = list.CreateVoPanelSuusikiComboEditElement(caption, 10, 5, 100, 24);
    int one = 1;
    e->SetDrawLeft(&one);
    e->SetDrawTop(&one);
    e->GetPolbuckC()->SetDefCr(RGB(200, 0, 0));
    e->GetPolbuckC()->SetOverCr(RGB(0, 200, 0));
    e->GetPolbuckC()->SetSelectCr(RGB(0, 0, 200));
    e->GetPolbuckC()->SetEnableCr(RGB(90, 90, 90));
    if (c.setUp) c.setUp(e);
    DibDC canvas(130, 40, RGB(0, 128, 0));
    e->Draw(canvas.dc());
    PixelImage image = canvas.Image();
    // The triangle's corners are (99, 14), (105, 14) and (102, 17): its inside is filled.
    EXPECT_TRUE(SameColour(c.fill, image.At(102, 15))) << c.id;
    // The element's own right edge stays the frame's, not the arrow's.
    EXPECT_FALSE(SameColour(c.fill, image.At(108, 15))) << c.id;
  }
}

}  // namespace VoPanelSuusikiComboEditElement_test
