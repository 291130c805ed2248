// The password eye button without the real cursor: its caption is the text of a tooltip of its
// own, registered once however often it is shown and moved to the element's rectangle on
// demand; it draws the icon of its state at (2, 2); a press shows the linked password in
// clear, and the host losing the capture hides it again (the release may never reach the
// element).
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelPassIconButtonElement.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "SolidIcon.h"
#include <gtest/gtest.h>
#include <string>

namespace VoPanelPassIconButtonElement_test {

namespace {
using canvas_rig::BoxOf;
using canvas_rig::CommandForm;
using canvas_rig::SolidIcon;
char kTip[] = "パスワードを表示";
char kSecret[] = "abc";

struct EyeRig {
  RecordingWindow parent{40, 40, 360, 260};
  CommandForm<> form;
  VoPanelPassEditElement* password = nullptr;
  VoPanelPassIconButtonElement* eye = nullptr;
  HWND area = nullptr;
  EyeRig() {
    password = form.CreateVoPanelPassEditElement(kSecret, 10, 10, 120, 24);
    eye = form.CreateVoPanelPassIconButtonElement(kTip, 132, 10, 20, 20);
    eye->SetVoPanelPassEditElement(password);
    form.Show(parent.hwnd(), 7);
    PumpMessages(20);
    area = form.GetCanpusPanelArea()->GetHWND();
    password->Show(area, 20);
    eye->Show(area, 21);
  }
  ~EyeRig() {
    if (GetCapture() == area) ReleaseCapture();
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
  }
};

std::string ToolText(HWND tooltip) {
  char text[128] = {0};
  TOOLINFOA info = {};
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  info.lpszText = text;
  if (!SendMessageA(tooltip, TTM_ENUMTOOLSA, 0, (LPARAM)&info)) return "(no tool)";
  return text;
}
}  // namespace

TEST(VoPanelPassIconButtonElement, TheCaptionIsTheTooltipOfItsOwnTooltipWindow) {
  EyeRig rig;
  HWND tooltip = rig.eye->GetHTool();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_NE(tooltip, rig.form.GetCanpusPanelArea()->GetHTool());
  EXPECT_STREQ(rig.eye->GetMyClassName(), "VoPanelPassIconButtonElement");
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
  EXPECT_EQ(ToolText(tooltip), "パスワードを表示");
  TOOLINFOA* info = rig.eye->GetToolInfo();
  EXPECT_EQ(info->hwnd, rig.area);
  EXPECT_EQ(info->uFlags & TTF_SUBCLASS, (UINT)TTF_SUBCLASS);
  // Shown again: the old tooltip window goes, one tool remains.
  rig.eye->Show(rig.area, 21);
  EXPECT_FALSE(IsWindow(tooltip));
  tooltip = rig.eye->GetHTool();
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
  // Moved to the element's content rectangle, not its scrolled one.
  rig.form.SetDrawLeft(30);
  rig.eye->RenewToolInfoRect();
  TOOLINFOA read = {};
  read.cbSize = TTTOOLINFOA_V2_SIZE;
  ASSERT_TRUE(SendMessageA(tooltip, TTM_ENUMTOOLSA, 0, (LPARAM)&read));
  EXPECT_EQ(read.rect.left, 132);
  EXPECT_EQ(read.rect.top, 10);
  EXPECT_EQ(read.rect.right, 152);
  EXPECT_EQ(read.rect.bottom, 30);
}

TEST(VoPanelPassIconButtonElement, DrawsTheIconOfItsStateAtTwoTwo) {
  SolidIcon normal(RGB(255, 0, 0)), lit(RGB(0, 0, 255));
  VoPanelPassIconButtonElement eye;
  ASSERT_NE(eye.GetDefIcon(), nullptr) << "the library's eye";
  EXPECT_NE(eye.GetOverIcon(), nullptr);
  EXPECT_EQ(eye.GetOverIcon(), eye.GetSelectIcon());
  EXPECT_EQ(eye.GetEnableIcon(), nullptr);
  eye.SetDefIcon(normal);
  eye.SetOverIcon(lit);
  eye.SetSelectIcon(lit);
  eye.Move(10, 5, 20, 20, 0);
  DibDC plain(40, 30, RGB(9, 9, 9));
  eye.Draw(plain.dc());
  RECT box = BoxOf(plain.Image(), RGB(255, 0, 0));
  EXPECT_EQ(box.left, 12);
  EXPECT_EQ(box.top, 7);
  EXPECT_EQ(box.right, 28);
  eye.isSelect(1);
  DibDC held(40, 30, RGB(9, 9, 9));
  eye.Draw(held.dc());
  EXPECT_EQ(BoxOf(held.Image(), RGB(0, 0, 255)).left, 12);
  EXPECT_EQ(BoxOf(held.Image(), RGB(255, 0, 0)).left, -1);
}

TEST(VoPanelPassIconButtonElement, APressShowsThePasswordUntilTheHostLosesTheCapture) {
  EyeRig rig;
  rig.eye->OnLButtonDown(rig.area, 0, 0);
  EXPECT_EQ(rig.eye->isSelect(), 1);
  EXPECT_EQ(rig.password->GetViewPass(), 1);
  EXPECT_EQ(GetCapture(), rig.area) << "the release has to come back to the host";
  // Another window takes the mouse: the release will never reach the element.
  RecordingWindow other(400, 40, 50, 50);
  SetCapture(other.hwnd());
  EXPECT_EQ(rig.password->GetViewPass(), 0);
  ReleaseCapture();
  // The watch ended with it: a later capture change of the host is nothing to it.
  rig.password->SetViewPass(1);
  SetCapture(rig.area);
  ReleaseCapture();
  EXPECT_EQ(rig.password->GetViewPass(), 1);
}

TEST(VoPanelPassIconButtonElement, ADisabledButtonShowsNothing) {
  EyeRig rig;
  rig.eye->isEnable(0);
  rig.eye->OnLButtonDown(rig.area, 0, 0);
  EXPECT_EQ(rig.eye->isSelect(), 0);
  EXPECT_EQ(rig.password->GetViewPass(), 0);
  EXPECT_NE(GetCapture(), rig.area);
}

TEST(VoPanelPassIconButtonElement, TheListFactoryMakesTheKindAndTheFormRegistersItForTheMouse) {
  CommandForm<> form;
  VoPanelPassIconButtonElement* eye = form.CreateVoPanelPassIconButtonElement(kTip, 3, 4, 20, 20);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetMouseCheckList()->GetControlWrapElementIndex(eye), 1);
  EXPECT_STREQ(eye->GetCaption(), kTip);
  EXPECT_EQ(eye->GetLeft(), 3);
  EXPECT_EQ(eye->GetTop(), 4);
  form.SetDrawLeft(6);
  EXPECT_EQ(eye->GetDrawLeft(), 6);
}

}  // namespace VoPanelPassIconButtonElement_test
