// Demonstration: a settings window holding the library's own pages, one tree row each, as a
// program would set it up, with the company page chosen. The window is drawn for real; with
// VO_SETTEI_DEMO_BMP set, a picture of it is written to that file (and with VO_SETTEI_DEMO_MS
// it stays on the screen that long), so that it can be looked at; VO_SETTEI_DEMO_ROW (1 to 9)
// chooses another page for the picture.
#include "base/VoCompat.h"
#include "VoSetteiFolderPages.h"
#include "VoSetteiKaisyaPages.h"
#include "VoSetteiPanel.h"
#include "VoSetteiUserPages.h"
#include "MessagePump.h"
#include "SettingsRig.h"
#include "base/VoTextArg.h"
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <memory>
#include <string>
#include <vector>

namespace VoSetteiPanelDemo_test {

using settings_rig::SettingsFiles;

namespace {

// The frame has no behaviour of its own: each message goes to the default handler, so it only
// hosts the panel and can be moved, sized or closed like any top-level window.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The window's pixels as a 24-bit bottom-up BMP file.
bool WriteWindowBmp(HWND hwnd, const char* path) {
  RECT r;
  GetWindowRect(hwnd, &r);
  // The size comes from the window rectangle, so the border and title bar are in the picture as
  // well, in screen coordinates.
  int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, dib);
  // The pixels are copied from the screen, not from the window, so anything lying over the frame
  // on the screen appears in the picture too.
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // GDI may still be drawing into the section, and the flush makes the bits complete before they
  // are read.
  GdiFlush();
  // Each BMP row is padded to a multiple of 4 bytes: 1100 pixels give 3300 bytes, already aligned,
  // while 1101 give 3303, rounded up to 3304.
  int stride = ((w * 3) + 3) & ~3;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  // A 24-bit picture has no colour table, so the pixels start straight after the two headers.
  file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
  file.bfSize = file.bfOffBits + stride * h;
  FILE* out = fopen(path, "wb");
  bool ok = out != nullptr;
  if (out) {
    fwrite(&file, sizeof(file), 1, out);
    fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out);
    // The file gets h rows of stride bytes, padding included, which matches bfSize.
    fwrite(bits, stride, h, out);
    fclose(out);
  }
  // The bitmap is swapped out of the memory context before it is deleted.
  SelectObject(mem, old);
  DeleteObject(dib);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return ok;
}

TEST(SetteiPanelDemo, TheLibrarysOwnPagesInTheTree) {
  SettingsFiles files;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "SetteiDemoFrame";
  wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  RegisterClassA(&wc);
  HWND frame = CreateWindowA("SetteiDemoFrame", "設定", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 1100,
                             760, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_TRUE(frame);
  RECT client;
  GetClientRect(frame, &client);

  // The panel fills the frame's client area and reads its settings through the rig's apli, which
  // the pages share.
  VoSetteiPanel panel(VoTextArg("設定"), 0, 0, client.right, client.bottom, &files.apli);
  VoApliElement* apli = &files.apli;
  std::vector<std::unique_ptr<VoSetteiPanelElement>> pages;
  // Pages start with an empty rectangle, and the right panel gives them their place when one is
  // shown.
  pages.emplace_back(new VoSetteiCreateData(VoTextArg("データーの作成先"), 0, 0, 0, 0, apli));
  pages.emplace_back(new VoSetteiCreateData2(VoTextArg("作成先とマスター"), 0, 0, 0, 0, apli));
  pages.emplace_back(new VoSetteiMasterDrive(VoTextArg("マスターフォルダー"), 0, 0, 0, 0, apli));
  pages.emplace_back(new VoSetteiKaisyaJyouhou(VoTextArg("自社会社情報"), 0, 0, 0, 0, apli));
  pages.emplace_back(new VoSetteiKaisyaNendoJyouhou(VoTextArg("会社年度情報"), 0, 0, 0, 0, apli));
  pages.emplace_back(new VoSetteiUserJyouhou(VoTextArg("ユーザー情報"), 0, 0, 0, 0, apli));
  pages.emplace_back(new VoSetteiUserJyouhou2(VoTextArg("ユーザー情報2"), 0, 0, 0, 0, apli));
  pages.emplace_back(new VoSetteiUserNinsyo(VoTextArg("ユーザー認証"), 0, 0, 0, 0, apli));
  pages.emplace_back(new VoSetteiZeseiHoukoku(VoTextArg("是正報告書ファイル"), 0, 0, 0, 0, apli));

  VoTreeXDataArea* tree = panel.GetTreeControl()->GetDataArea();
  tree->initialize();
  VoControlList list;
  // Rows and controls are added in the same order, so the fourth row and pages[3] belong to the
  // company page.
  for (auto& page : pages) {
    tree->GetDataList()->CreateRootTree(page->GetCaption());
    list.AddControl(page.get());
  }
  panel.GetSetteiRightPanel()->SetVoControlList(&list);
  panel.Show(frame, 1);
  ASSERT_TRUE(panel.GetHWND());
  HWND pageArea = panel.GetSetteiRightPanel()->GetCanpusPanelArea()->GetHWND();
  // Each page is created inside the right panel's page area and then hidden, so a row click can
  // show just one of them.
  for (auto& page : pages) {
    page->Show(pageArea, 1);
    ShowWindow(page->GetHWND(), SW_HIDE);
  }
  // The size message makes the panel lay out the tree, divider and right side for the client area.
  SendMessageA(panel.GetHWND(), WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  panel.GetTreeControl()->UpdateAreaPn();

  // The cast holds because pages[3] was created as a VoSetteiKaisyaJyouhou.
  VoSetteiKaisyaJyouhou* company = static_cast<VoSetteiKaisyaJyouhou*>(pages[3].get());
  company->GetSyamei_ed()->SetInitCaption(VoTextArg("株式会社クイルマーケット"));
  company->GetAddress_ed()->SetInitCaption(VoTextArg("東京都千代田区丸の内1-1-1"));
  VoTreeXDataElement* row = tree->GetDataList()->SearchElementStr(VoTextArg("自社会社情報"));
  ASSERT_NE(row, nullptr);
  // The row is marked and set as the selection, then the tree's parent gets the same command a
  // click on a row sends.
  row->isSelect(1);
  tree->SetSelectElement(row);
  SendMessageA(GetParent(tree->GetHWND()), WM_COMMAND, vo_cmd::kTreeRowClicked, (LPARAM)tree->GetHWND());

  int rows = 0;
  for (VoTreeXDataElement* e = tree->GetDataList()->GetFirstElement(); e; e = e->GetNextTree()) ++rows;
  EXPECT_EQ(rows, 9);
  EXPECT_EQ(panel.GetSetteiRightPanel()->GetVoSetteiPanelElement(), company);
  EXPECT_TRUE(IsWindowVisible(company->GetHWND()));
  // A width above zero means the save button is shown for the company page.
  EXPECT_GT(panel.GetSetteiRightPanel()->GetJikkouBt()->GetWidth(), 0);

  tree->Draw();

  // The walk stops on the chosen row, for example VO_SETTEI_DEMO_ROW=5 takes four steps to the
  // fifth row; a number past the last row ends on null and leaves the selection as it was.
  if (const char* other = getenv("VO_SETTEI_DEMO_ROW")) {
    VoTreeXDataElement* chosen = tree->GetDataList()->GetFirstElement();
    for (int i = 1; chosen && i < atoi(other); ++i) chosen = chosen->GetNextTree();
    if (chosen) {
      tree->initSelect(tree->GetDataList()->GetFirstElement());
      chosen->isSelect(1);
      tree->SetSelectElement(chosen);
      SendMessageA(GetParent(tree->GetHWND()), WM_COMMAND, vo_cmd::kTreeRowClicked, (LPARAM)tree->GetHWND());
      tree->Draw();
    }
  }
  // A full repaint, followed by time for its messages, lets every child draw before the picture is
  // taken.
  RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpMessages(300);
  if (const char* bmp = getenv("VO_SETTEI_DEMO_BMP")) EXPECT_TRUE(WriteWindowBmp(frame, bmp));
  if (const char* ms = getenv("VO_SETTEI_DEMO_MS")) PumpMessages((DWORD)atoi(ms));

  // Pages go first, then the panel, then the frame, and unregistering the class lets it be
  // registered again within the same process.
  for (auto& page : pages) DestroyWindow(page->GetHWND());
  DestroyWindow(panel.GetHWND());
  DestroyWindow(frame);
  UnregisterClassA("SetteiDemoFrame", wc.hInstance);
}

}  // namespace

}  // namespace VoSetteiPanelDemo_test
