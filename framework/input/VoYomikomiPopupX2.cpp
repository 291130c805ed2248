// Loading popup and its animation thread.
#include "base/VoCompat.h"
#include "input/VoYomikomiPopupX2.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoAnimatedPicture.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"
#include "window/VoStandbyPopup.h"

#include <gdiplus.h>
#include <string.h>

#include <map>

namespace gdi = Gdiplus::DllExports;

namespace {
// The first two are the button ids OnCommand passes on. The animation thread posts kOpacityCommand
// with the opacity in lParam.
const int kCancelId = vo_cmd::kPopupCancel;
const int kMinimumId = vo_cmd::kPopupMinimise;
const int kBarRedrawCommand = vo_cmd::kProgressRedraw;
const int kOpacityCommand = 610;
const UINT_PTR kFadeInTimer = vo_cmd::kFadeInTimer;
const UINT_PTR kFadeOutTimer = vo_cmd::kFadeOutTimer;
// Fade steps are 30 ms apart, picture frames 50 ms apart.
const DWORD kFadeStepMs = 30;
const DWORD kFrameMs = 50;

// kPlaying lasts from RunThread until the thread sees the run flag clear, kFadingOut from then on,
// and kIdle once the thread's body has ended.
enum Phase { kIdle, kPlaying, kFadingOut };

// The uses of each popup that has one (VoBeginYomikomiUse); only the popup's own thread
// touches them.
struct Uses {
  int all = 0;
  int withCancel = 0;
};
std::map<VoYomikomiPopupX2*, Uses>& UsesOf() {
  static std::map<VoYomikomiPopupX2*, Uses> uses;
  return uses;
}

// The popup laid out again: the cancel button shows or goes with its flag.
void LayOut(VoYomikomiPopupX2* popup) {
  // Resending WM_SIZE with the current client size runs OnSize again, which places or hides the
  // cancel button by cancelBl.
  if (popup->GetHWND() == nullptr) return;
  RECT client;
  GetClientRect(popup->GetHWND(), &client);
  SendMessageA(popup->GetHWND(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

char kCancelCaption[] = "キャンセル";
char kMinimumCaption[] = "最小化";
char kEmpty[] = "";

// The button face and frame take label by default and back when selected or focused, while the
// text takes back, so by default the caption shows dark on light and hovering turns the face grey.
void StyleButton(VoLabelButtonX* b, COLORREF back, COLORREF label) {
  for (Colorable* c : {b->GetBackGroundC(), b->GetPenC()}) {
    c->SetDefCr(label);
    c->SetOverCr(RGB(198, 198, 198));
    c->SetSelectCr(back);
    c->SetFocusCr(back);
  }
  Colorable* text = b->GetFontable()->GetFontC();
  text->SetDefCr(back);
  text->SetOverCr(RGB(255, 0, 0));
  text->SetSelectCr(RGB(0, 0, 255));
  text->SetFocusCr(RGB(0, 255, 255));
  b->GetFontable()->SetFontSize(13);
  b->GetFontable()->SetFontWeight(700);
}
}  // namespace

VoYomikomiPopupX2::VoYomikomiPopupX2(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      crKey(RGB(32, 32, 32)),
      labelCrKey(RGB(255, 255, 255)),
      run(0),
      yomikomiWidth(32),
      yomikomiHeight(32),
      alpha(1),
      maxAlpha(30),
      time(30),
      awrc(nullptr),
      defBrush(nullptr),
      printDlgBl(0),
      listenerCtrl(nullptr),
      cancelBl(0),
      cancelBt(new VoLabelButtonX(kCancelCaption, 0, 0, 0, 0)),
      commentLb(new VoYomikomiLabelX(kEmpty, 0, 0, 0, 0)),
      progressBar(new VoProgressBarX(kEmpty, 0, 0, 120, 10)),
      minimumBl(0),
      minimumBt(new VoLabelButtonX(kMinimumCaption, 0, 0, 0, 0)),
      waitImg(nullptr),
      phase(kIdle),
      frameIndex(0),
      frameCount(0),
      frameDimension() {
  // The popup and every child default to crKey (32,32,32), and the comment and bar foreground to
  // labelCrKey, white.
  backGroundC->SetDefCr(crKey);
  fontable->SetFontSize(13);
  StyleButton(cancelBt, crKey, labelCrKey);
  StyleButton(minimumBt, crKey, labelCrKey);
  commentLb->GetBackGroundC()->SetDefCr(crKey);
  commentLb->GetPenC()->SetDefCr(crKey);
  Fontable* f = commentLb->GetFontable();
  f->GetFontC()->SetDefCr(labelCrKey);
  f->SetLeftIndent(2);
  f->SetFormat(0x8025);
  f->SetVIchi(4);
  f->SetHIchi(1);
  f->SetFontSize(12);
  f->SetFontWeight(700);
  progressBar->SetProgCR(labelCrKey);
  progressBar->SetBackCR(crKey);
  progressBar->SetFuchiCR(crKey);
  progressBar->GetBackGroundC()->SetDefCr(crKey);

  // Without the file (or without GDI+) the popup runs without a picture.
  waitImg = VoLoadPictureFromCurrentDir("wait.gif", &frameDimension, &frameCount);
}

VoYomikomiPopupX2::~VoYomikomiPopupX2() {
  StopThread();
  // The use entry goes with the popup, so a later popup at the same address counts from zero.
  UsesOf().erase(this);
  for (VoControl* c : {(VoControl*)cancelBt, (VoControl*)commentLb, (VoControl*)progressBar, (VoControl*)minimumBt}) {
    // Only windows that still exist are destroyed; each child object is deleted either way.
    if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
    delete c;
  }
  if (waitImg) gdi::GdipDisposeImage((Gdiplus::GpImage*)waitImg);
}

void VoYomikomiPopupX2::StopThread() {
  // StopThread: a thread never started is not joinable, so nothing waits, and a second call finds
  // nothing to join.
  run = 0;
  if (animator.joinable()) animator.join();
}

void VoYomikomiPopupX2::Show(HWND owner, int) {
  HINSTANCE instance = VoWindowInstance(owner);
  // A standby pop-up: made hidden and shown without activation, so that making it takes neither
  // the foreground nor the focus from the window the person works in.
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "VoYomikomiPopupX2", caption, WS_POPUP, left, top, width, height, owner,
                                 nullptr, instance, nullptr);
  // The window starts at the current alpha, 1 by default, so it is nearly invisible until the
  // fade-in raises it.
  if (hWnd) SetLayeredWindowAttributes(hWnd, crKey, (BYTE)alpha, LWA_ALPHA);
  VoKeepStandbyPopup(hWnd);
}

int VoYomikomiPopupX2::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The comment label and the bar share id 1; the buttons carry the ids OnCommand passes on.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  cancelBt->Show(hwnd, kCancelId);
  minimumBt->Show(hwnd, kMinimumId);
  commentLb->Show(hwnd, 1);
  progressBar->Show(hwnd, 1);
  return 0;
}

int VoYomikomiPopupX2::OnSize(HWND, WPARAM, LPARAM lParam) {
  int w = LOWORD(lParam), h = HIWORD(lParam);
  // In a 400x300 client the bar spans x 140 to 260 at y 90, the comment row runs the full width at
  // y 110, and the buttons start at y 170.
  if (progressBar->GetHWND()) MoveWindow(progressBar->GetHWND(), w / 2 - 60, h / 2 - 60, 120, 10, TRUE);
  if (commentLb->GetHWND()) MoveWindow(commentLb->GetHWND(), 0, h / 2 - 40, w, 25, TRUE);
  // Both buttons are first shrunk to nothing, so one whose flag is clear stays out of sight.
  if (cancelBt->GetHWND()) MoveWindow(cancelBt->GetHWND(), 0, 0, 0, 0, TRUE);
  if (minimumBt->GetHWND()) MoveWindow(minimumBt->GetHWND(), 0, 0, 0, 0, TRUE);
  int y = h / 2 + 20;
  if (cancelBl && cancelBt->GetHWND()) {
    MoveWindow(cancelBt->GetHWND(), w / 2 - 60, y, 120, 30, TRUE);
    // With cancel shown, minimise moves down 50 (30 of button plus a 20 gap), from 170 to 220.
    y = y + 30 + 20;
  }
  if (minimumBl && minimumBt->GetHWND()) MoveWindow(minimumBt->GetHWND(), w / 2 - 50, y, 100, 30, TRUE);
  return 1;
}

void VoYomikomiPopupX2::SetOpacity(int value) {
  // Only LWA_ALPHA is set, so crKey plays no part; the value is cut to a byte.
  if (hWnd) SetLayeredWindowAttributes(hWnd, crKey, (BYTE)value, LWA_ALPHA);
}

int VoYomikomiPopupX2::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (id == kCancelId || id == kMinimumId) {
    // The button commands go on unchanged, wParam and lParam, to the listener's window; without a
    // listener window they are dropped.
    if (listenerCtrl && listenerCtrl->GetHWND()) SendMessageA(listenerCtrl->GetHWND(), WM_COMMAND, wParam, lParam);
    return 1;
  }
  if (id == kOpacityCommand) {
    SetOpacity((int)lParam);
    // Faded out completely, an invisible window would still take the clicks over its area.
    if (lParam == 0)
      ShowWindow(hwnd, SW_HIDE);
    else if (!IsWindowVisible(hwnd))
      ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return 1;
  }
  return 1;
}

int VoYomikomiPopupX2::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  // The fade-in timer doubles alpha until doubling would pass maxAlpha, then lands on it: from 1
  // with a maximum of 30 it gives 2, 4, 8, 16, then 30.
  if (wParam == kFadeInTimer) {
    if (maxAlpha < alpha * 2) {
      SetOpacity(maxAlpha);
      alpha = (int)maxAlpha;
      KillTimer(hwnd, kFadeInTimer);
    } else {
      alpha = alpha * 2;
      SetOpacity(alpha);
    }
    return 1;
  }
  if (wParam == kFadeOutTimer) {
    // The fade-out timer divides by 4 until alpha is below 3: from 30 it gives 7, then 1, then 0
    // and hides, leaving alpha at 1 for the next fade-in.
    if (alpha < 3) {
      SetOpacity(0);
      alpha = 1;
      KillTimer(hwnd, kFadeOutTimer);
      ShowWindow(hwnd, SW_HIDE);
    } else {
      alpha = alpha / 4;
      SetOpacity(alpha);
    }
    return 1;
  }
  return 1;
}

void VoYomikomiPopupX2::Isthread(int value) {
  run = value;
  // Without an area or a window only the flag is stored. A print dialog keeps the area's size but
  // puts the popup at 0,0: area (100,50,500,350) gives 400x300 at 100,50, or at 0,0.
  if (value == 0 || awrc == nullptr || hWnd == nullptr) return;
  int x = printDlgBl ? 0 : awrc->left;
  int y = printDlgBl ? 0 : awrc->top;
  MoveWindow(hWnd, x, y, awrc->right - awrc->left, awrc->bottom - awrc->top, TRUE);
}

void VoYomikomiPopupX2::SetCrKey(COLORREF c) {
  crKey = c;
  backGroundC->SetDefCr(c);
  for (VoLabelButtonX* b : {cancelBt, minimumBt}) {
    b->GetBackGroundC()->SetSelectCr(c);
    b->GetBackGroundC()->SetFocusCr(c);
    b->GetPenC()->SetSelectCr(c);
    b->GetPenC()->SetFocusCr(c);
    b->GetFontable()->GetFontC()->SetDefCr(c);
  }
  commentLb->GetBackGroundC()->SetDefCr(c);
  commentLb->GetPenC()->SetDefCr(c);
  commentLb->GetFontable()->GetFontC()->SetDefCr(labelCrKey);
  progressBar->SetBackCR(c);
  progressBar->SetFuchiCR(c);
  progressBar->GetBackGroundC()->SetDefCr(c);
}

void VoYomikomiPopupX2::SetLabelCrKey(COLORREF c) {
  labelCrKey = c;
  for (VoLabelButtonX* b : {cancelBt, minimumBt}) {
    b->GetBackGroundC()->SetDefCr(c);
    b->GetPenC()->SetDefCr(c);
  }
  commentLb->GetFontable()->GetFontC()->SetDefCr(c);
  progressBar->SetProgCR(c);
}

void VoYomikomiPopupX2::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  // The brush lives only for this paint, so defBrush is null between paints.
  defBrush = CreateSolidBrush(crKey);
  FillRect(hdc, rect, defBrush);
  // The picture shows only while the run flag is set, so the fade-out shows the plain background.
  if (run && waitImg) {
    Gdiplus::GpImage* image = (Gdiplus::GpImage*)waitImg;
    // The frame is chosen here, on the UI thread: the thread only advances the number.
    if (frameCount > 1) gdi::GdipImageSelectActiveFrame(image, &frameDimension, (UINT)frameIndex % frameCount);
    UINT iw = 0, ih = 0;
    gdi::GdipGetImageWidth(image, &iw);
    gdi::GdipGetImageHeight(image, &ih);
    RECT client;
    GetClientRect(hWnd, &client);
    Gdiplus::GpGraphics* g = nullptr;
    if (gdi::GdipCreateFromHDC(hdc, &g) == Gdiplus::Ok && g) {
      // Drawn centred at the image's own size: a 32x32 frame in a 400x300 client lands at 184,134.
      gdi::GdipDrawImageRectI(g, image, client.right / 2 - (int)iw / 2, client.bottom / 2 - (int)ih / 2, (int)iw,
                              (int)ih);
      gdi::GdipDeleteGraphics(g);
    }
  }
  DeleteObject(defBrush);
  defBrush = nullptr;
}

void VoYomikomiPopupX2::RunThread(int withBar) {
  {
    std::lock_guard<std::mutex> lock(phaseLock);
    // Still in its frame loop: the thread sees the set run flag and keeps playing.
    if (animator.joinable() && phase == kPlaying) return;
  }
  // A thread that is fading out ends within a few fade steps.
  if (animator.joinable()) animator.join();
  {
    std::lock_guard<std::mutex> lock(phaseLock);
    // Set before the thread starts, so a RunThread right after sees kPlaying and reuses the
    // thread.
    phase = kPlaying;
  }
  animator = std::thread(withBar ? DrawVoYomikomiThread3 : DrawVoYomikomiThread2, this);
}

bool VoYomikomiPopupX2::LeaveLoopIfStopped() {
  std::lock_guard<std::mutex> lock(phaseLock);
  if (run) return false;
  phase = kFadingOut;
  return true;
}

void VoYomikomiPopupX2::Animate(int withBar) {
  // The window handle and maxAlpha are read once, so later changes do not reach a running thread.
  HWND hwnd = hWnd;
  int top = maxAlpha;
  // Fade-in by posted commands, doubling from the current alpha: with alpha 1 and a top of 30 it
  // posts 2, 4, 8, 16, then 30.
  for (int a = alpha * 2; a <= top; a *= 2) {
    PostMessageA(hwnd, WM_COMMAND, kOpacityCommand, a);
    Sleep(kFadeStepMs);
  }
  PostMessageA(hwnd, WM_COMMAND, kOpacityCommand, top);

  // A run flag cleared during the fade-in skips the frame loop and goes straight to the fade-out.
  if (!LeaveLoopIfStopped()) {
    int n = 0;
    do {
      if (waitImg) {
        // Frame n is shown, and n wraps to 0 after the last frame: with 8 frames it runs 0 to 7,
        // then 0. The invalidate lets Draw select the frame on the UI thread.
        frameIndex = n;
        n = (frameCount > 0 && (unsigned)(n + 1) < frameCount) ? n + 1 : 0;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      // Posted, not sent: StopThread joins on the UI thread, and a sent message would wait for
      // that same thread.
      if (withBar && progressBar->GetHWND()) PostMessageA(progressBar->GetHWND(), WM_COMMAND, kBarRedrawCommand, 0);
      Sleep(kFrameMs);
    } while (!LeaveLoopIfStopped());
  }

  // Fade-out in quarters: from 30 it posts 7 and 1, then 0, which hides the window.
  int a = top;
  while (a > 2) {
    a = a / 4;
    PostMessageA(hwnd, WM_COMMAND, kOpacityCommand, a);
    Sleep(kFadeStepMs);
  }
  PostMessageA(hwnd, WM_COMMAND, kOpacityCommand, 0);
  // kIdle tells RunThread the body has ended; the thread object stays joinable until joined.
  std::lock_guard<std::mutex> lock(phaseLock);
  phase = kIdle;
}

void DrawVoYomikomiThread2(VoYomikomiPopupX2* p) {
  if (p) p->Animate(0);
}

void DrawVoYomikomiThread3(VoYomikomiPopupX2* p) {
  if (p) p->Animate(1);
}

void VoBeginYomikomiUse(VoYomikomiPopupX2* popup, int withBar, bool cancelButton) {
  if (popup == nullptr) return;
  // operator[] makes a zeroed entry on a popup's first use.
  Uses& uses = UsesOf()[popup];
  const bool first = uses.all++ == 0;
  // Only the first use asking for cancel shows the button and lays out; later ones just count.
  if (cancelButton && uses.withCancel++ == 0) {
    popup->IsCancelBl(1);
    LayOut(popup);
  }
  if (!first) return;
  // The run flag is set before RunThread, as RunThread requires; Isthread also moves the popup
  // over its area here.
  popup->Isthread(1);
  popup->RunThread(withBar);
}

void VoEndYomikomiUse(VoYomikomiPopupX2* popup, bool cancelButton) {
  auto it = popup == nullptr ? UsesOf().end() : UsesOf().find(popup);
  // An end without a begin, or for a null popup, does nothing, so the counts never go below zero.
  if (it == UsesOf().end() || it->second.all == 0) return;
  Uses& uses = it->second;
  --uses.all;
  // lastCancel is true only when this end names cancel and takes withCancel from 1 to 0; naming
  // cancel with none counted leaves the count at zero.
  const bool lastCancel = cancelButton && uses.withCancel > 0 && --uses.withCancel == 0;
  // While other uses still run the animation keeps going; at most the cancel button goes.
  if (uses.all > 0) {
    if (lastCancel) {
      popup->IsCancelBl(0);
      LayOut(popup);
    }
    return;
  }
  // Erased before the wait, so the next begin counts from zero and starts a new thread.
  UsesOf().erase(it);
  // Waited for through its few fade-out steps: nothing the job frees next is read by it.
  popup->StopThread();
  // Only the flag is cleared; the button moves away at the next layout or size message.
  if (lastCancel) popup->IsCancelBl(0);
}

int VoYomikomiUses(VoYomikomiPopupX2* popup) {
  auto it = popup == nullptr ? UsesOf().end() : UsesOf().find(popup);
  // Reads the count with find, so asking never creates an entry.
  return it == UsesOf().end() ? 0 : it->second.all;
}
