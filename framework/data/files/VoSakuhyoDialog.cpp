// The base of report output dialogs.
#include "base/VoCompat.h"
#include "data/files/VoSakuhyoDialog.h"
#include "base/VoModalOwner.h"

#include "frame/VoOwnedWindow.h"
#include "window/VoWindowInstance.h"
#include <cstring>

namespace {
char kEmpty[] = "";
char kDisplayName[] = "画面出力";
char kPreviewName[] = "プレビュー";
char kPrintName[] = "印刷";
const int kTabLeft = 10;
const int kTabTop = 35;
const int kButtonsBottom = 50;
}  // namespace

VoSakuhyoDialog::VoSakuhyoDialog(char* caption, int x, int y, int width, int height, HWND owner)
    : VoOperateDialog(caption, x, y, width, height, owner),
      displayButton(new VoIconButton(kDisplayName, 0, 0, kButtonWidth, kButtonHeight)),
      previewButton(new VoIconButton(kPreviewName, 0, 0, kButtonWidth, kButtonHeight)),
      printButton(new VoIconButton(kPrintName, 0, 0, kButtonWidth, kButtonHeight)),
      tabControl(new VoTabControl(kEmpty, 0, 0, 0, 0)),
      tabList(new VoTabList()),
      value(0) {
  text[0] = '\0';
}

VoSakuhyoDialog::~VoSakuhyoDialog() {
  delete tabList;
  VoControl* owned[] = {tabControl, printButton, displayButton, previewButton};
  for (VoControl* c : owned) VoDestroyAndDelete(c);
}

void VoSakuhyoDialog::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // The id is kept, not handed to Windows as a menu: a top-level window takes a menu there.
  hWnd = CreateVoDialogControlWindow("vosakuhyooperatedialog", caption, WS_VISIBLE | WS_OVERLAPPEDWINDOW, left, top,
                                     width, height, parent, nullptr, VoWindowInstance(parent), nullptr);
}

// The three buttons get their windows and command ids before the operation dialog's own creation
// runs, so each exists before the first OnSize places it.
int VoSakuhyoDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  displayButton->Show(hwnd, kVoSakuhyoDisplay);
  previewButton->Show(hwnd, kVoSakuhyoPreview);
  printButton->Show(hwnd, kVoSakuhyoPrint);
  return VoOperateDialog::OnCreate(hwnd, wParam, lParam);
}

int VoSakuhyoDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoOperateDialog::OnSize(hwnd, wParam, lParam);
  // Measured from the window's size, as the report dialogs were laid out for it.
  RECT c;
  // The window rectangle includes the frame and caption. For a 600 by 400 window, the tab control
  // is placed at (10, 35) with a size of 580 by 310.
  GetWindowRect(hwnd, &c);
  int w = c.right - c.left;
  int h = c.bottom - c.top;
  // The tab control's window is a derived dialog's to show: until then it keeps the place.
  if (tabControl->GetHWND()) {
    tabControl->Move(kTabLeft, kTabTop, w - 2 * kTabLeft, h - 90, 1);
  } else {
    tabControl->SetLeft(kTabLeft);
    tabControl->SetTop(kTabTop);
    tabControl->SetWidth(w - 2 * kTabLeft);
    tabControl->SetHeight(h - 90);
  }
  VoIconButton* buttons[] = {displayButton, previewButton, printButton};
  // With a width of 600, the buttons start at x = 270, 380 and 490. Each is 100 wide with a gap of
  // 10, so the last one ends at 590, which is 10 inside the window's edge.
  int x = w - 330;
  for (VoIconButton* b : buttons) {
    // A button without a window is skipped, but x still advances, so each button that does show
    // keeps its own slot.
    if (b->GetHWND()) b->Move(x, h - kButtonsBottom, kButtonWidth, kButtonHeight, 1);
    x += 110;
  }
  // Returns 1 whatever the operation dialog's OnSize returned.
  return 1;
}

int VoSakuhyoDialog::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The handlers' results are dropped: a matched command always returns 0, and any other command
  // goes to DefWindowProcA.
  switch (LOWORD(wParam)) {
    case kVoSakuhyoDisplay:
      OnDisplayBt(hwnd, WM_COMMAND, lParam);
      return 0;
    case kVoSakuhyoPreview:
      OnPreviewBt(hwnd, WM_COMMAND, lParam);
      return 0;
    case kVoSakuhyoPrint:
      // This id has the same value as kVoPreviewPrint (32828).
      OnJikkouBt(hwnd, WM_COMMAND, lParam);
      return 0;
  }
  return (int)DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
}

int VoSakuhyoDialog::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The low word of wParam carries the button's id and lParam carries its window.
  HWND from = (HWND)lParam;
  VoIconButton* buttons[] = {displayButton, previewButton, printButton};
  for (VoIconButton* b : buttons)
    if (from && from == b->GetHWND()) return OnCommand(hwnd, MAKEWPARAM(LOWORD(wParam), 0), lParam);
  return VoOperateDialog::OnLButtonUp(hwnd, wParam, lParam);
}

void VoSakuhyoDialog::Draw() {}

int VoSakuhyoDialog::OnJikkouBt(HWND hwnd, UINT, LPARAM) {
  MessageBoxA(VoModalOwner(hwnd), "OnJikkouBt", "test", MB_OK);
  return 1;
}

// These hooks report 1 and do nothing until a derived dialog overrides them.
int VoSakuhyoDialog::OnDisplayBt(HWND, UINT, LPARAM) { return 1; }
int VoSakuhyoDialog::OnPreviewBt(HWND, UINT, LPARAM) { return 1; }

int VoSakuhyoDialog::SaveFile() { return 1; }
int VoSakuhyoDialog::ReadFile() { return 1; }
int VoSakuhyoDialog::SetData() { return 1; }
int VoSakuhyoDialog::ClearData() { return 1; }
