// A small form used as a person would use it, with the real mouse and keyboard: a header row,
// a name edit, a check and a drop-down. The name is typed, Down moves on to the check, a click
// ticks it, the drop-down's list opens and a row is chosen, and the pointer on the first
// header's far edge shows the size label. With VO_DEMO_HOLD_MS set, the form stays on screen
// that long at the end, so that it can be looked at.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "CanvasFormRig.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ctype.h>
#include <stdlib.h>
#include <string>

namespace VoCanpusPanelXAreaDemoInput_test {

namespace {
using canvas_rig::Listener;
char kEmpty[] = "";
char kItem[] = "項目";
char kValue[] = "値";
char kNote[] = "備考";
char kShow[] = "チャートに表示";
const char* const kPeriods[] = {"日足", "週足", "月足", "年足"};

class DemoForm : public VoCanpusPanelX {
 public:
  DemoForm() : VoCanpusPanelX(kEmpty, 0, 0, 440, 260, nullptr) {}
};

}  // namespace

TEST(VoCanpusPanelXAreaDemo, AFormUsedWithTheRealMouseAndKeyboard) {
  SetCursorPos(0, 0);
  RecordingWindow parent(60, 60, 460, 280);
  SetWindowTextA(parent.hwnd(), "canvas form");
  Listener listener(parent.hwnd());
  DemoForm form;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  VoPanelColumnHeaderLabelElement* headers[] = {form.CreateVoPanelColumnHeaderLabelElement(kItem, 1, 1, 120, 26),
                                                form.CreateVoPanelColumnHeaderLabelElement(kValue, 121, 1, 200, 26),
                                                form.CreateVoPanelColumnHeaderLabelElement(kNote, 321, 1, 100, 26)};
  for (VoPanelColumnHeaderLabelElement* h : headers) area->AddFixRowControl(h);
  area->SetFixTop(30);
  VoPanelEditElement* name = form.CreateVoPanelEditElement(kEmpty, 121, 50, 200, 26);
  VoPanelCheckBoxElement* check = form.CreateVoPanelCheckBoxElement(kShow, 121, 90, 200, 26);
  VoPanelComboBoxElement* period = form.CreateVoPanelComboBoxElement(kEmpty, 121, 130, 200, 26);
  period->GetStringList()->Release();
  period->GetStringList()->initialize();
  for (const char* p : kPeriods) period->GetStringList()->CreateStringElm(const_cast<char*>(p));
  VoPanelControlElement* rows[] = {name, check, period};
  for (VoPanelControlElement* e : rows) {
    area->GetKeyDownListList()->CreateVoPanelControlWrapList()->AddVoPanelControlWrapElement(e);
    area->GetFocusElmList()->AddVoPanelControlWrapElement(e);
  }
  form.Show(parent.hwnd(), 7);
  SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  HWND areaWindow = area->GetHWND();
  int id = 20;
  for (VoPanelColumnHeaderLabelElement* h : headers) h->Show(areaWindow, id++);
  for (VoPanelControlElement* e : rows) {
    e->Show(areaWindow, id++);
    e->SetListener(&listener);
  }
  area->Draw();
  InvalidateRect(areaWindow, nullptr, FALSE);
  PumpMessages(50);

  // Type a name, move down to the check with the arrow key and tick it with a click, open the
  // drop-down and choose its second row in the list below it (drawn at y 155, rows 20 high).
  HWND list = area->GetComboPop()->GetHWND();
  {
    InputDriver input(areaWindow);
    input.StepGap(40);
    input.LeftClick(200, 62).Pause(80);
    for (char c : std::string("quill")) input.Key((WORD)toupper(c));
    input.Key(VK_DOWN).Pause(80).LeftClick(135, 102).Pause(80);
    input.LeftClick(200, 142).WaitUntil([list] { return IsWindowVisible(list) != FALSE; }, 2000).Pause(400);
    input.MoveTo(150, 170).LeftClick(150, 185).Pause(100);
    // The first header's far edge: its size appears beside the pointer.
    input.MoveTo(300, 230).MoveTo(115, 12).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_STREQ(name->GetCaption(), "quill");
  EXPECT_STREQ(check->GetKoumokuValue(), "1");
  EXPECT_STREQ(period->GetCaption(), "週足");
  EXPECT_STREQ(area->GetSetsumeiArea()->GetCaption(), "幅:120ピクセル");
  area->Draw();
  InvalidateRect(areaWindow, nullptr, FALSE);
  if (const char* hold = getenv("VO_DEMO_HOLD_MS")) PumpMessages((DWORD)atoi(hold));
  ReleaseCapture();
  SetCursorPos(0, 0);
  DestroyWindow(form.GetHWND());
}

}  // namespace VoCanpusPanelXAreaDemoInput_test
