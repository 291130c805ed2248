// The property dialog.
#include "base/VoCompat.h"
#include "canvas/VoPropertyDialog.h"

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "window/VoWindowInstance.h"
#include "window/VoWindowPlace.h"

namespace {
// Writable arrays, because the panel constructors take char* captions.
char kEmpty[] = "";
char kShadowCaption[] = "ShadowPanel";
char kPopupCaption[] = "VoYomikomiPopupX2";
const COLORREF kWhite = 0xFFFFFF;
const char kUnsavedQuestion[] =
    "編集中のデータがあります。このまま他の処理に移った場合それらのデータは保存されません。\r\n未保存のままでよろしいで"
    "すか?";

}  // namespace

// An accord width of 1 means closed (VoSideDialogOpen needs 2 or more). windowRect is handed to
// the popup by address, so the popup always sees the rectangle that OnSize and OnMove keep
// current.
VoPropertyDialog::VoPropertyDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoControl(caption, x, y, width, height),
      apli(apli),
      body(new VoScrollablePanelX(kEmpty, 0, 0, 0, 0)),
      accordWidth(1),
      pageList(new VoControlList()),
      listenerWnd(nullptr),
      currentPage(nullptr),
      shadowPanel(new ShadowPanel(kShadowCaption, 0, 0, 0, 0)),
      yomikomiPopup(new VoYomikomiPopupX2(kPopupCaption, 0, 0, 0, 0)) {
  // The light grey that Draw uses for the one-pixel frame.
  penC->SetDefCr(0xD3D3D3);
  body->GetBackGroundC()->SetDefCr(kWhite);
  body->GetPenC()->SetDefCr(kWhite);
  body->GetScrollablecontaner()->GetBackGroundC()->SetDefCr(kWhite);
  body->GetScrollablecontaner()->GetPenC()->SetDefCr(kWhite);
  SetRect(&windowRect, 0, 0, 0, 0);
  yomikomiPopup->SetAwrc(&windowRect);
}

VoPropertyDialog::~VoPropertyDialog() {
  VoDestroyAndDelete(yomikomiPopup);
  // The dialog owns the pages. Each list element is emptied before its page is destroyed, so no
  // element still points at a deleted page when the list itself is deleted.
  for (VoControlListElement* e = pageList->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoControl* page = e->GetControl();
    e->SetControl(nullptr);
    VoDestroyAndDelete(page);
  }
  delete pageList;
  VoDestroyAndDelete(body);
  VoDestroyAndDelete(shadowPanel);
}

void VoPropertyDialog::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // A popup window, visible from creation, at the control's own place; the id is kept in hMenu.
  hWnd = CreateVoControlWindow("VoPropertyDialog", GetCaption(), WS_POPUP | WS_VISIBLE, left, top, width, height,
                               parent, nullptr, VoWindowInstance(parent), nullptr);
}

int VoPropertyDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The body is shown first: the pages are shown into its scrollable container, whose window only
  // exists after this call.
  body->Show(hwnd, 1);
  HWND container = body->GetScrollablecontaner()->GetHWND();
  for (VoControlListElement* e = pageList->GetFirstControlElm(); e; e = e->GetNextElement())
    if (e->GetControl()) e->GetControl()->Show(container, 1);
  shadowPanel->Show(hwnd, 1);
  // The shadow panel gets its window now but stays hidden until a side dialog opens.
  ShowWindow(shadowPanel->GetHWND(), SW_HIDE);
  yomikomiPopup->Show(hwnd, 1);
  return 1;
}

int VoPropertyDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  // On every resize the popup is collapsed to zero size.
  if (yomikomiPopup->GetHWND()) yomikomiPopup->Move(0, 0, 0, 0, TRUE);
  // A one-pixel inset on every side leaves the frame that Draw paints uncovered by the body.
  if (body->GetHWND()) body->Move(c.left + 1, c.top + 1, c.right - 2, c.bottom - 2, TRUE);
  GetWindowRect(hwnd, &windowRect);
  return 1;
}

int VoPropertyDialog::OnMove(HWND hwnd, WPARAM, LPARAM) {
  GetWindowRect(hwnd, &windowRect);
  return 1;
}

// Commands are passed on to the listener window; with none set they are dropped.
int VoPropertyDialog::OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  if (listenerWnd) SendMessageA(listenerWnd, WM_COMMAND, wParam, lParam);
  return 1;
}

void VoPropertyDialog::Draw(HDC hdc, RECT* r) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject keep(hdc, pen);
  // Right and bottom are exclusive, so the frame sits on right-1 and bottom-1; the fifth point
  // returns to the start and closes the rectangle.
  POINT corners[] = {{r->left, r->top},
                     {r->right - 1, r->top},
                     {r->right - 1, r->bottom - 1},
                     {r->left, r->bottom - 1},
                     {r->left, r->top}};
  Polyline(hdc, corners, 5);
}

void VoPropertyDialog::SetAccordWidth(int w) { accordWidth = w; }

void VoPropertyDialog::SetPropertyPanel(VoPanelX* page) {
  currentPage = page;
  // Setting the view makes the body lay itself out again.
  body->GetScrollablecontaner()->SetViewPanel(page);
  // A page with a view width of 300 makes the accord width 310.
  if (page) accordWidth = page->GetViewWidth() + 10;
}

int VoPropertyDialog::SlideInStep() {
  int w = GetWidth();
  // Each tick covers half of the remaining gap. From width 1 towards 310: 155, 232, 271, 290, 300,
  // 305, 307, 308; at 308 the page is initialized and shown, and the width snaps to 310.
  if (w < accordWidth - 2) {
    SetWidth(w + (accordWidth - w) / 2);
    return 1;
  }
  if (currentPage) {
    currentPage->InitPanel();
    if (currentPage->GetHWND()) ShowWindow(currentPage->GetHWND(), SW_SHOW);
  }
  SetWidth(accordWidth);
  return 0;
}

int VoPropertyDialog::SlideOutStep() {
  int w = GetWidth();
  // Once a close has set the accord width to 1, the width halves while it is 3 or more: 310, 155,
  // 77, 38, 19, 9, 4, 2; then the page is hidden and the width set to 1.
  if (w >= accordWidth + 2) {
    SetWidth(w / 2);
    return 1;
  }
  if (currentPage && currentPage->GetHWND()) ShowWindow(currentPage->GetHWND(), SW_HIDE);
  SetWidth(1);
  return 0;
}

bool VoSideDialogOpen(VoPropertyDialog* dialog) { return dialog && dialog->GetAccordWidth() >= 2; }

void VoOpenSideDialog(VoPropertyDialog* dialog, VoPanelX* page, int accordWidth, ShadowPanel* shadow, const RECT& host,
                      int bottomUncovered, const VoSideSlideTimers& timers) {
  if (!dialog || !page || !dialog->GetHWND()) return;
  // Stops a slide-out still running, so it cannot shrink the dialog during the new slide-in.
  if (timers.owner) KillTimer(timers.owner, timers.outTimer);
  for (VoControlListElement* e = dialog->GetPropCtrlList()->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoShowControl(e->GetControl(), false);
  }
  dialog->SetPropertyPanel(page);
  // Zero or less keeps the width that SetPropertyPanel just took from the page.
  if (accordWidth > 0) dialog->SetAccordWidth(accordWidth);
  if (shadow && shadow->GetHWND()) {
    // Where the dock puts it once the dialog is open; the slide's ticks keep it there.
    const VoSideDock dock = VoDockAtRightEdge(host, dialog->GetAccordWidth(), 0, bottomUncovered, false);
    // A fade-out left from an earlier close is stopped before the dimmer is shown again at alpha
    // 80.
    KillTimer(shadow->GetHWND(), ShadowPanel::kFadeOutTimer);
    shadow->SetAlpha(80);
    MoveWindow(shadow->GetHWND(), dock.shadow.x, dock.shadow.y, dock.shadow.width, dock.shadow.height, TRUE);
    ShowWindow(shadow->GetHWND(), SW_SHOWNOACTIVATE);
    SetTimer(shadow->GetHWND(), ShadowPanel::kFadeInTimer, shadow->GetTime(), nullptr);
  }
  // Above the main window and the dimmer just shown, whatever stands before it in Windows' order.
  VoBringSideDialogForward(dialog->GetHWND());
  if (timers.owner) SetTimer(timers.owner, timers.inTimer, timers.inTickMs, nullptr);
}

bool VoCloseSideDialog(VoPropertyDialog* dialog, ShadowPanel* shadow, const VoSideSlideTimers& timers,
                       HWND questionOwner) {
  VoPanelX* page = dialog ? dialog->GetPropertyPanel() : nullptr;
  // With no page, or with the dialog already closed, there is nothing to close and the call
  // succeeds.
  if (!page || !VoSideDialogOpen(dialog)) return true;
  // An unsaved page whose user answers No keeps the dialog open and returns false with nothing
  // changed.
  if (page->IsUpdate() && !VoAskLeaveUnsaved(questionOwner, page->GetCaption())) return false;
  if (shadow && shadow->GetHWND()) {
    SetTimer(shadow->GetHWND(), ShadowPanel::kFadeOutTimer, shadow->GetTime(), nullptr);
    ShowWindow(shadow->GetHWND(), SW_HIDE);
  }
  // Marking the dialog closed makes any slide-in tick still queued kill its timer instead of
  // stepping.
  dialog->SetAccordWidth(1);
  if (timers.owner) {
    KillTimer(timers.owner, timers.inTimer);
    SetTimer(timers.owner, timers.outTimer, timers.outTickMs, nullptr);
  }
  return true;
}

bool VoSideDialogSlideTick(VoPropertyDialog* dialog, const VoSideSlideTimers& timers, UINT_PTR timer,
                           const VoSideDialogPlacer& place) {
  // A timer that is neither slide timer returns false, so the caller can handle it.
  if (timer != timers.inTimer && timer != timers.outTimer) return false;
  if (!dialog || !dialog->GetHWND()) {
    KillTimer(timers.owner, timer);
    return true;
  }
  if (timer == timers.inTimer) {
    // A tick already queued when the close came: its arrival would bring the page up again.
    if (!VoSideDialogOpen(dialog)) {
      KillTimer(timers.owner, timer);
      return true;
    }
    const bool moving = dialog->SlideInStep() != 0;
    // The placer gets FALSE while the slide-in is still moving and TRUE on its last step; its
    // second argument tells a slide-in (false) from a slide-out (true).
    if (place) place(moving ? FALSE : TRUE, false);
    if (!moving) KillTimer(timers.owner, timer);
    return true;
  }
  if (dialog->SlideOutStep()) {
    if (place) place(TRUE, true);
    return true;
  }
  // Once the slide-out has reached width 1, the window is hidden and the timer stopped.
  ShowWindow(dialog->GetHWND(), SW_HIDE);
  KillTimer(timers.owner, timer);
  return true;
}

bool VoAskLeaveUnsaved(HWND owner, const char* caption) {
  // MB_DEFBUTTON2 makes No the default button; only an explicit Yes returns true.
  return MessageBoxA(VoModalOwner(owner), kUnsavedQuestion, caption, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
         IDYES;
}
