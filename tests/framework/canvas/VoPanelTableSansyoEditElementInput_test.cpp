// Editing in the reference edit element with the real keyboard focus (so these run alone):
// focus lays the area's reference field over it with its value, a clicked cell's reference goes
// in at the caret, and ending the edit hands the text back, reports it and collapses the field.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RecordingWindow.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelTableSansyoEditElement.h"
#include "input/VoSansyoEditInCanpus.h"
#include "window/VoPanelControlWrapList.h"

namespace {
char kEmpty[] = "";
char kValue[] = "=A1";

class Form : public VoCanpusPanelX {
 public:
  Form() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back({wParam, lParam});
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int Count(WPARAM id, void* from) {
    int n = 0;
    for (auto& c : commands) n += c.first == id && c.second == (LPARAM)from;
    return n;
  }
  std::vector<std::pair<WPARAM, LPARAM>> commands;
};

class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

std::string Text(HWND h) {
  char buffer[256] = {0};
  GetWindowTextA(h, buffer, sizeof(buffer));
  return buffer;
}

int CountCommand(RecordingWindow& w, int id, void* from) {
  int n = 0;
  for (auto& m : w.messages()) n += m.msg == WM_COMMAND && m.wParam == (WPARAM)id && m.lParam == (LPARAM)from;
  return n;
}

RECT RectInParent(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}

TEST(VoPanelTableSansyoEditElement, EditingTakesAReferenceAndHandsTheTextBack) {
  struct Case {
    const char* id;
    const char* reference;  // null: the value is left as it was
    const char* after;
  };
  const Case cases[] = {
      {"reference_at_the_caret", "B2", "=A1+B2"},
      {"unchanged_is_still_reported", nullptr, "=A1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 400, 300);
    // The form's parent listens too: a second top-level window would take the activation, and
    // with it the focus, away from the field.
    RecordingWindow& listenerWindow = parent;
    Listener listener(parent.hwnd());
    Form form;
    VoPanelTableSansyoEditElement* e = form.CreateVoPanelTableSansyoEditElement(kValue, 30, 40, 100, 24);
    e->SetListener(&listener);
    form.Show(parent.hwnd(), 7);
    VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
    e->Show(area->GetHWND(), 21);
    form.SetDrawLeft(11);
    form.SetDrawTop(21);
    VoSansyoEditInCanpus* field = area->GetVoSansyoEdit();
    HWND h = field->GetHWND();

    e->isFocus(1);
    EXPECT_EQ(e->isFocus(), 1);
    EXPECT_EQ(GetFocus(), h);
    EXPECT_EQ(field->GetListenerElm(), e);
    EXPECT_EQ(Text(h), "=A1");
    RECT r = RectInParent(h);
    EXPECT_EQ(r.left, 30 - 11 + 1);
    EXPECT_EQ(r.top, 40 - 21 + 1);
    EXPECT_EQ(r.right - r.left, 98);
    EXPECT_EQ(r.bottom - r.top, 22);
    EXPECT_EQ(CountCommand(listenerWindow, 32918, e), 1);

    if (c.reference) {
      SendMessageA(h, EM_SETSEL, 3, 3);
      SendMessageA(h, WM_CHAR, '+', 0);
      field->ConnectCell(const_cast<char*>(c.reference));
    }
    e->isFocus(0);
    EXPECT_EQ(e->isFocus(), 0);
    EXPECT_STREQ(e->GetCaption(), c.after);
    EXPECT_EQ(GetFocus(), area->GetHWND());
    EXPECT_EQ(CountCommand(listenerWindow, 32916, e), 1);
    EXPECT_GE(form.Count(32915, e), 1);
    EXPECT_EQ(field->GetListenerElm(), nullptr);
    r = RectInParent(h);
    EXPECT_EQ(r.bottom - r.top, 0);
    EXPECT_EQ(r.right - r.left, 98);
    DestroyWindow(form.GetHWND());
  }
}

}  // namespace
