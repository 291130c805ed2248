// The sizable dialog frame and the data-folder dialog built on it.
#include "base/VoCompat.h"
#include "app/VoDialogControlX.h"

#include "app/VoApliElement.h"
#include "text/VoFolder.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoStandbyPopup.h"
#include "window/VoWindowInstance.h"

namespace {
// A writable empty text, since the controls' constructors take char*; it is shared by the size
// bars, the path label and the data panel.
char kEmpty[] = "";
char kPopupCaption[] = "VoYomikomiPopupX2";
// The opacity given to the shadow panel each time a modal dialog is viewed.
const int kShadowAlpha = 180;

}  // namespace

// Every child object is made here without a window; the windows are created only in OnCreate. The
// shadow panel is null without an application, and every use checks for that.
VoDialogControlX::VoDialogControlX(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoControl(caption, x, y, width, height),
      apli(apli),
      listener(nullptr),
      titleBar(new VoApplicationTitleBar(caption, 0, 0, 0, 0)),
      leftBar(new VoLeftSizeBar(kEmpty, 0, 0, 0, 0)),
      topBar(new VoTopSizeBar(kEmpty, 0, 0, 0, 0)),
      rightBar(new VoRightSizeBar(kEmpty, 0, 0, 0, 0)),
      bottomBar(new VoBottomSizeBar(kEmpty, 0, 0, 0, 0)),
      controler(nullptr),
      yomikomiPopup(new VoYomikomiPopupX2(kPopupCaption, 0, 0, 0, 0)),
      modal(0),
      baseWnd(nullptr),
      shadowPanel(apli ? apli->GetShadowPanel() : nullptr),
      accordWidth(1) {
  SetRect(&secondRect, 0, 0, 0, 0);
  SetRect(&windowRect, 0, 0, 0, 0);
  // The pop-up keeps the address of windowRect, which OnSize and OnMove keep current; the
  // destructor therefore destroys the pop-up first.
  yomikomiPopup->SetAwrc(&windowRect);
}

VoDialogControlX::~VoDialogControlX() {
  VoDestroyAndDelete(yomikomiPopup);
  VoDestroyAndDelete(titleBar);
  VoDestroyAndDelete(leftBar);
  VoDestroyAndDelete(topBar);
  VoDestroyAndDelete(rightBar);
  VoDestroyAndDelete(bottomBar);
}

void VoDialogControlX::Show(HWND parent, int id) {
  // A pop-up window takes no child id, so the id is stored in hMenu but the creation call gets
  // nullptr.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vodialogcontrolx", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, parent,
                               nullptr, VoWindowInstance(parent), nullptr);
}

int VoDialogControlX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  titleBar->Show(hwnd, 1);
  leftBar->Show(hwnd, 1);
  topBar->Show(hwnd, 1);
  rightBar->Show(hwnd, 1);
  bottomBar->Show(hwnd, 1);
  // A subclass must set controler before Show, since only here does it get its window.
  if (controler) controler->Show(hwnd, 1);
  yomikomiPopup->Show(apli ? apli->GetApliHWND() : hwnd, 1);
  if (HWND popup = yomikomiPopup->GetHWND()) {
    // SetParent shows a visible pop-up again: the pop-up moves while hidden, without the
    // activation Wine gives it, and then waits hidden as the standby pop-up it is.
    ShowWindow(popup, SW_HIDE);
    VoTakeInPopup(popup, hwnd);
    VoKeepStandbyPopup(popup);
  }
  return 1;
}

int VoDialogControlX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  // The side bars run the full client height. The left bar moves first because the top, bottom and
  // title bars start at its right edge.
  if (leftBar->GetHWND()) leftBar->Move(r.left, r.top, kBarSize, r.bottom, TRUE);
  if (rightBar->GetHWND()) rightBar->Move(r.right - kBarSize, r.top, kBarSize, r.bottom, TRUE);
  int inner = leftBar->GetLeft() + leftBar->GetWidth();
  // Top, bottom and title span the client width less both side bars. For a client 400 wide, the
  // width is 400 - 2 * kBarSize.
  if (topBar->GetHWND()) topBar->Move(inner, r.top, r.right - 2 * kBarSize, kBarSize, TRUE);
  if (bottomBar->GetHWND()) bottomBar->Move(inner, r.bottom - kBarSize, r.right - 2 * kBarSize, kBarSize, TRUE);
  if (titleBar->GetHWND()) titleBar->Move(inner, r.top + kBarSize, r.right - 2 * kBarSize, kTitleHeight, TRUE);
  // Uses the title bar's new place, so it must come after the title move; it fills the height left
  // between the title and the bottom bar.
  if (controler && controler->GetHWND())
    controler->Move(inner, titleBar->GetTop() + titleBar->GetHeight(), titleBar->GetWidth(),
                    r.bottom - bottomBar->GetHeight() - topBar->GetHeight() - titleBar->GetHeight(), TRUE);
  GetWindowRect(hwnd, &windowRect);
  return 1;
}

int VoDialogControlX::OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Keeps the screen rectangle the pop-up reads current while the dialog is dragged; the content
  // is told of the move with the same parameters.
  GetWindowRect(hwnd, &windowRect);
  if (controler && controler->GetHWND()) SendMessageA(controler->GetHWND(), WM_MOVE, wParam, lParam);
  return 1;
}

int VoDialogControlX::OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  // The frame owns no command handling; each forwarded message is sent synchronously to the
  // listener, and 1 is returned whether or not one is set.
  if (listener) SendMessageA(listener, WM_COMMAND, wParam, lParam);
  return 1;
}

int VoDialogControlX::OnMouseMove(HWND, WPARAM wParam, LPARAM lParam) {
  if (listener) SendMessageA(listener, WM_MOUSEMOVE, wParam, lParam);
  return 1;
}

int VoDialogControlX::OnLButtonDown(HWND, WPARAM wParam, LPARAM lParam) {
  if (listener) SendMessageA(listener, WM_LBUTTONDOWN, wParam, lParam);
  return 1;
}

int VoDialogControlX::OnLButtonUp(HWND, WPARAM wParam, LPARAM lParam) {
  if (listener) SendMessageA(listener, WM_LBUTTONUP, wParam, lParam);
  return 1;
}

int VoDialogControlX::OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The low four bits of a system command are masked off before the compare, as Win32 requires.
  if ((wParam & 0xFFF0) != SC_CLOSE) return (int)DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
  // The listener decides whether the frame goes; the frame never closes itself.
  if (listener) {
    SetFocus(hwnd);
    // lParam is replaced by the frame itself, so a listener serving several dialogs knows which
    // one is closing.
    SendMessageA(listener, WM_SYSCOMMAND, wParam, (LPARAM)this);
  }
  return 0;
}

void VoDialogControlX::ViewDialog() {
  // The shadow is shown only for a modal dialog whose base window is visible; it covers the base
  // window's screen rectangle and is shown disabled.
  if (shadowPanel && modal && baseWnd && IsWindowVisible(baseWnd) && shadowPanel->GetHWND()) {
    shadowPanel->SetAlpha(kShadowAlpha);
    RECT r;
    GetWindowRect(baseWnd, &r);
    shadowPanel->Move(r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    ShowWindow(shadowPanel->GetHWND(), SW_SHOW);
    EnableWindow(shadowPanel->GetHWND(), FALSE);
  }
  if (hWnd) ShowWindow(hWnd, SW_SHOW);
}

void VoDialogControlX::HideDialog() {
  // The shadow is hidden only if it is visible, but it is always re-enabled.
  if (shadowPanel && modal && shadowPanel->GetHWND()) {
    if (IsWindowVisible(shadowPanel->GetHWND())) ShowWindow(shadowPanel->GetHWND(), SW_HIDE);
    EnableWindow(shadowPanel->GetHWND(), TRUE);
  }
  if (hWnd) ShowWindow(hWnd, SW_HIDE);
}

void VoDialogControlX::SetModal(int m) { modal = m; }

void VoDialogControlX::SetBaseHWND(HWND base) { baseWnd = base; }

void InitDialogControl(VoApliElement* apli, VoDialogControlX* dialog, HICON icon) {
  // A null application or dialog leaves everything untouched.
  if (!apli || !dialog) return;
  dialog->SetCnIcon(icon);
  dialog->SetCnIconsm(icon);
  VoApplicationTitleBar* bar = dialog->GetTitleBar();
  bar->SetCaption(dialog->GetCaption());
  bar->GetBackGroundC()->SetDefCr(apli->GetDlgCr());
  bar->GetFontable()->GetFontC()->SetDefCr(apli->GetDlgFontCr());
  bar->SetDefIcon(icon);
  bar->SetDefIconLeft(2);
  VoControl* items[] = {bar->GetMinimumButton(), bar->GetMaximumButton(), bar->GetRestoreButton(),
                        bar->GetCloseButton()};
  // Missing title-bar buttons are skipped; the close button alone gets its own hover colour.
  for (VoControl* item : items) {
    if (!item) continue;
    item->GetBackGroundC()->SetDefCr(apli->GetDlgCr());
    item->GetBackGroundC()->SetOverCr(item == bar->GetCloseButton() ? apli->GetDlgCloseOverCr() : apli->GetDlgOverCr());
    item->GetPenC()->SetDefCr(apli->GetDlgItemCr());
    item->GetPenC()->SetOverCr(apli->GetDlgItemOverCr());
  }
  VoSizeBar* bars[] = {dialog->GetLeftBar(), dialog->GetTopBar(), dialog->GetRightBar(), dialog->GetBottomBar()};
  for (VoSizeBar* b : bars) {
    b->GetBackGroundC()->SetDefCr(apli->GetSizeBarCr());
    b->isFuchiLine(1);
    b->GetFuchiC()->SetDefCr(VoApliElement::aplithema2_cr);
  }
  // Makes the application window the base, so ViewDialog shadows it when the dialog is modal.
  dialog->SetBaseHWND(apli->GetApliHWND());
}

DataDrivePanel::DataDrivePanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      captionLabel(new VoLabelX(const_cast<char*>("データドライブの指定:"), 0, 0, 0, 0)),
      pathLabel(new VoLabelX(kEmpty, 0, 0, 0, 0)),
      sansyoButton(new VoButtonX(const_cast<char*>("参照"), 0, 0, 0, 0)) {
  backGroundC->SetDefCr(GetGray5Cr());
  for (VoLabelX* label : {captionLabel, pathLabel}) {
    label->GetFontable()->SetFontSize(9);
    label->GetFontable()->SetFormat(0x8024);
    label->GetFontable()->SetVIchi(4);
    label->GetFontable()->SetHIchi(0);
  }
  captionLabel->GetBackGroundC()->SetDefCr(GetGray5Cr());
  captionLabel->GetPenC()->SetDefCr(GetGray5Cr());
  // The path label is a white field with a grey-1 frame; the other parts sit on the panel's grey
  // 5.
  pathLabel->GetBackGroundC()->SetDefCr(0xFFFFFF);
  pathLabel->GetPenC()->SetDefCr(GetGray1Cr());
  sansyoButton->GetBackGroundC()->SetDefCr(GetGray5Cr());
}

DataDrivePanel::~DataDrivePanel() {
  VoDestroyAndDelete(captionLabel);
  VoDestroyAndDelete(pathLabel);
  VoDestroyAndDelete(sansyoButton);
}

void DataDrivePanel::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("datadrivepanel", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int DataDrivePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  captionLabel->Show(hwnd, 0);
  pathLabel->Show(hwnd, 0);
  // Only the button gets a command id, and OnCommand answers that id alone.
  sansyoButton->Show(hwnd, kBrowseCommand);
  return 1;
}

int DataDrivePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  // A fixed layout: the caption label at 10, 60; the path label 2 pixels under it; the button 4
  // pixels right of the path.
  if (captionLabel->GetHWND()) captionLabel->Move(r.left + 10, r.top + 60, 200, 25, TRUE);
  if (pathLabel->GetHWND()) pathLabel->Move(captionLabel->GetLeft(), captionLabel->GetBottom() + 2, 400, 25, TRUE);
  if (sansyoButton->GetHWND()) sansyoButton->Move(pathLabel->GetRight() + 4, pathLabel->GetTop(), 60, 25, TRUE);
  return 1;
}

int DataDrivePanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  if (LOWORD(wParam) != kBrowseCommand) return 1;
  // The browser writes up to MAX_PATH bytes; a folder longer than the field is refused whole
  // rather than cut into a path that names another folder.
  char path[MAX_PATH] = "";
  FolderDlg2(hwnd, const_cast<char*>("データの作成先を選択してください。"), path);
  // An empty path (the browser cancelled) or one too long for the field changes nothing and tells
  // the parent nothing.
  if (path[0] == '\0' || strlen(path) >= (size_t)kPathSize) return 1;
  pathLabel->SetCaption(path);
  if (pathLabel->GetHWND()) InvalidateRect(pathLabel->GetHWND(), nullptr, TRUE);
  // The parent receives the original command with this panel as lParam, as notice that the path
  // label holds a new folder.
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, (LPARAM)hwnd);
  return 1;
}

DataDriveDialog::DataDriveDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoDialogControlX(caption, x, y, width, height, apli), panel(new DataDrivePanel(kEmpty, 0, 0, 0, 0)) {
  // The base class shows and lays out controler in OnCreate and OnSize, so the panel fills the
  // dialog's content area.
  controler = panel;
}

DataDriveDialog::~DataDriveDialog() {
  VoDestroyAndDelete(panel);
  // Cleared so the base part keeps no pointer to the deleted panel.
  controler = nullptr;
}

void DataDriveDialog::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("datadrivedialog", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, parent,
                               nullptr, VoWindowInstance(parent), nullptr);
}
