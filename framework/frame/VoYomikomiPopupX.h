// The older waiting spinner: eight small layered dot windows around a 3 x 3 grid over a
// backdrop, one dot lit at a time going clockwise. Its thread only advances the lit dot and
// posts it; the dots are recoloured and drawn on the UI thread.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"
#include <atomic>
#include <thread>

class VOFC_API VoYomikomiElm : public VoBitMapControl {
 public:
  VoYomikomiElm(char* caption, int x, int y, int width, int height);
  ~VoYomikomiElm() override;
  // A layered popup owned by parent, fully transparent until its opacity is raised.
  void Show(HWND parent, int id) override;
  // Fills the back bitmap with the background colour.
  void Draw() override;
  using VoBitMapControl::Draw;
  void SetOpacity(int alpha);

 protected:
  HBRUSH brush;  // owned
  COLORREF crKey;
};

class VOFC_API VoYomikomiPopupX : public VoControl {
 public:
  VoYomikomiPopupX(char* caption, int x, int y, int width, int height);
  // Stops and joins the thread, then destroys and deletes the dots.
  ~VoYomikomiPopupX() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The thread's command 612 (lParam the dot to light, 0 to 7).
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void ShowElement();
  // Centres the spinner on r, lays it out and shows the dots over a half-transparent backdrop.
  void ShowElement(RECT r);
  void HideElement();
  void HideElementZero();
  // Lights dot index (0 to 7) and darkens the one before it, on the UI thread.
  void LightDot(int index);

  // Index 0 to 7 are the dots clockwise from the top left; 8 is the backdrop.
  VoYomikomiElm* GetYomikomiElm(int i) { return (i >= 0 && i < 9) ? elms[i] : nullptr; }
  HANDLE GetThreadHandle() { return threadHandle; }
  int Isthread() { return run; }
  void Isthread(int v) { run = v; }
  // Starts the popup's one thread (sets the run flag); a running thread is kept.
  void RunThread();
  void StopThread();
  // The thread body.
  void Animate();

 protected:
  COLORREF crKey;
  int spare;
  int elmCount;
  VoYomikomiElm* elms[9];  // owned
  HANDLE threadHandle;     // not used by the popup: kept for callers
  std::atomic<int> run;
  std::thread animator;
};

// The thread body, for callers that name it.
VOFC_API void DrawVoYomikomiThread(VoYomikomiPopupX* p);
