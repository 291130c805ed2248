// A ruled table used as a person would use it: values in the cells, B2:C3 merged, the block's
// outer borders and inner lines drawn, and a formula typed in the reference field into which a
// click on a cell writes its address. With VO_DEMO_HOLD_MS set, the form stays on screen that
// long at the end, so that it can be looked at.
#include "base/VoCompat.h"
#include "TableFormRig.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "canvas/VoPanelTableSansyoEditElement.h"
#include "canvas/VoTableCPXArea.h"

namespace VoTableCPXAreaDemoInput_test {

TEST(VoTableCPXAreaDemo, ATableWithAMergeBordersAndAClickedReference) {
  SetCursorPos(0, 0);
  RecordingWindow parent(60, 60, 440, 240);
  SetWindowTextA(parent.hwnd(), "table form");
  table_rig::TableForm<VoPanelTableEditElement> form(&VoCanpusPanelX::CreateVoTableCPXArea);
  VoPanelTableSansyoEditElement* bar =
      form.CreateVoPanelTableSansyoEditElement(const_cast<char*>(""), 41, 150, 300, 24);
  form.ShowOn(parent.hwnd());
  VoTableCPXArea* area = static_cast<VoTableCPXArea*>(form.GetCanpusPanelArea());
  area->SetVoPanelTableSansyoEditElement(bar);
  const char* values[] = {"12", "7.5", "", "3", "100"};
  for (int c = 1; c <= table_rig::kColumns; ++c) form.At(1, c)->SetCaption(const_cast<char*>(values[c - 1]));
  form.At(2, 2)->SetCaption(const_cast<char*>("結合"));
  area->ConnectElm(form.At(2, 2), form.At(3, 3));
  for (int r = 1; r <= table_rig::kRows; ++r) {
    for (int c = 1; c <= table_rig::kColumns; ++c)
      area->GetSelectionTrueList()->AddVoPanelControlWrapElement(form.At(r, c));
  }
  VoPanelControlWrapListList* block = area->GetKeisenListList();
  area->PrepareKeisenHensyuList(block);
  const COLORREF blue = RGB(0, 0, 200);
  area->DrawTopLine(block, 1, 0, 2, blue, nullptr);
  area->DrawLeftLine(block, 1, 0, 2, blue, nullptr);
  area->DrawRightLine(block, 1, 0, 2, blue, nullptr);
  area->DrawBottomLine(block, 1, 0, 2, blue, nullptr);
  area->DrawNakaHorizonLine(block, 1, 0, 1, RGB(160, 160, 160), nullptr);
  area->DrawNakaVerticalLine(block, 1, 0, 1, RGB(160, 160, 160), nullptr);
  area->GetSelectionTrueList()->Release();
  area->GetSelectionTrueList()->initialize();
  bar->SetSansyoEdit(form.At(5, 5));
  area->Draw();
  InvalidateRect(area->GetHWND(), nullptr, FALSE);
  PumpMessages(50);

  POINT d1 = form.Middle(1, 4);
  {
    InputDriver input(area->GetHWND());
    input.StepGap(40);
    input.MoveTo(d1.x, d1.y).Pause(80).LeftDown().LeftUp().Pause(80).MoveTo(380, 170).Pause(80);
    input.Start();
    bar->isFocus(1);
    SendMessageA(area->GetVoSansyoEdit()->GetHWND(), EM_REPLACESEL, TRUE, (LPARAM) "=A1*");
    ASSERT_TRUE(input.Finish()) << input.error();
  }
  EXPECT_EQ(canvas_rig::TextOf(area->GetVoSansyoEdit()->GetHWND()), "=A1*D1");
  area->Draw();
  InvalidateRect(area->GetHWND(), nullptr, FALSE);
  if (const char* hold = getenv("VO_DEMO_HOLD_MS")) PumpMessages((DWORD)atoi(hold));
  bar->isFocus(0);
  EXPECT_STREQ(form.At(5, 5)->GetCaption(), "=A1*D1");
  ReleaseCapture();
  SetCursorPos(0, 0);
  DestroyWindow(form.GetHWND());
}

}  // namespace VoTableCPXAreaDemoInput_test
