// Balloon timers run on the owner's window, so the owner's WM_TIMER drives both the opening
// and the closing steps; every place is computed from the owner's client origin on screen.
#include "base/VoCompat.h"
#include "frame/Popupable.h"

#include "frame/VoSetsumeiPopup.h"

namespace {
// Screen position of hwnd's client top-left corner, the origin every balloon place is measured
// from.
POINT ClientOrigin(HWND hwnd) {
  POINT p = {0, 0};
  ClientToScreen(hwnd, &p);
  return p;
}

int ClientWidth(HWND hwnd) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(hwnd, &r);
  return r.right;
}
}  // namespace

Popupable::Popupable()
    : setsumeiPopup(new VoSetsumeiPopup((char*)"ポップアップ", 0, 0, 0, 0)),
      visiblePopup(0),
      showDelay(kShowDelay),
      targetLeft(0),
      targetTop(0),
      popWidth(100),
      popHeight(100),
      openWidth(0),
      popTopIndent(0),
      popLeftIndent(0) {}

Popupable::~Popupable() {
  // The balloon is owned by the control's window, so it may already be gone with it.
  HWND balloon = setsumeiPopup->GetHWND();
  // IsWindow guards against a handle that the owner's destruction has already made stale.
  if (balloon && IsWindow(balloon)) DestroyWindow(balloon);
  delete setsumeiPopup;
}

int Popupable::popOnCreate(HWND hwnd, WPARAM, LPARAM) {
  // The balloon's window is made together with the owner's, so the later steps find a handle.
  setsumeiPopup->Show(hwnd, 1);
  return 1;
}

int Popupable::popOnSize(HWND hwnd, WPARAM, LPARAM) {
  MoveToRest(hwnd);
  return 1;
}

int Popupable::popOnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam == (WPARAM)kOpenTimer) OpenStep(hwnd);
  if (wParam == (WPARAM)kCloseTimer) CloseStep(hwnd);
  return 1;
}

int Popupable::popOnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  HidePopup(hwnd);
  return 1;
}

void Popupable::BeginPopup(HWND hwnd) {
  if (visiblePopup) return;
  visiblePopup = 1;
  POINT origin = ClientOrigin(hwnd);
  // Example: client origin (200, 300), client width 80, no indents and popHeight 100 give (285,
  // 195), so the balloon opens above the control's right edge.
  targetLeft = origin.x + popLeftIndent + ClientWidth(hwnd) + 5;
  targetTop = origin.y + popTopIndent - popHeight - 5;
  SetTimer(hwnd, kOpenTimer, showDelay, nullptr);
}

void Popupable::HidePopup(HWND hwnd) {
  if (visiblePopup) {
    // Cleared at once, so a new BeginPopup may start while the balloon is still narrowing.
    SetTimer(hwnd, kCloseTimer, kCloseDelay, nullptr);
    visiblePopup = 0;
  }
  // Killed in every case, so a wait that has not yet run out never opens the balloon.
  KillTimer(hwnd, kOpenTimer);
}

void Popupable::StopPopup(HWND hwnd) {
  openWidth = 0;
  MoveToRest(hwnd);
  visiblePopup = 0;
  KillTimer(hwnd, kCloseTimer);
}

void Popupable::SetPopupStr(char* text) { setsumeiPopup->SetCaption(text); }
void Popupable::SetPopIndent(int indent) { setsumeiPopup->GetFontable()->SetLeftIndent(indent); }
void Popupable::SetPopFColor(COLORREF cr) { setsumeiPopup->GetFontable()->GetFontC()->SetDefCr(cr); }

int Popupable::GetPopupLeft(HWND hwnd) { return ClientOrigin(hwnd).x + ClientWidth(hwnd) + 5; }
int Popupable::GetPopupTop(HWND hwnd) { return ClientOrigin(hwnd).y - popHeight - 5; }

void Popupable::MoveToRest(HWND hwnd) {
  if (!setsumeiPopup->GetHWND()) return;
  setsumeiPopup->Move(GetPopupLeft(hwnd) + popWidth / 2, GetPopupTop(hwnd), 0, popHeight, TRUE);
}

void Popupable::OpenStep(HWND hwnd) {
  if (!setsumeiPopup->GetHWND()) {
    KillTimer(hwnd, kOpenTimer);
    return;
  }
  // The stop test reads the window's width because integer halving never reaches popWidth: with
  // 100 the widths run 50, 75, 87, 93, 96, 98, 99, and the next tick snaps to 100.
  if (setsumeiPopup->GetWidth() > popWidth - 2) {
    openWidth = 0;
    setsumeiPopup->Move(targetLeft, targetTop, popWidth, popHeight, TRUE);
    KillTimer(hwnd, kOpenTimer);
    return;
  }
  openWidth += (popWidth - openWidth) / 2;
  // Shifting left by half the missing width keeps the balloon's centre fixed while it widens.
  setsumeiPopup->Move(targetLeft + (popWidth - openWidth) / 2, targetTop, openWidth, popHeight, TRUE);
  // Replaces the first delay with the short step, so later ticks come every 10 ms.
  SetTimer(hwnd, kOpenTimer, kStepDelay, nullptr);
}

void Popupable::CloseStep(HWND hwnd) {
  if (!setsumeiPopup->GetHWND()) {
    KillTimer(hwnd, kCloseTimer);
    return;
  }
  int w = setsumeiPopup->GetWidth();
  if (w >= 2) {
    // Halving around the centre: width 100 at left 300 becomes width 50 at left 325.
    setsumeiPopup->Move(setsumeiPopup->GetLeft() + w / 4, targetTop, w / 2, popHeight, TRUE);
    SetTimer(hwnd, kCloseTimer, kStepDelay, nullptr);
    return;
  }
  openWidth = 0;
  setsumeiPopup->Move(GetPopupLeft(hwnd) + popWidth / 2, ClientOrigin(hwnd).y - popHeight - 5, 0, popHeight, TRUE);
  KillTimer(hwnd, kCloseTimer);
}
