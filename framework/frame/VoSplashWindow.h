// The window shown while a program starts. VoSplashWindow is a 500 x 300 popup centred on the
// desktop that shows a picture with a caption line near its bottom. VoSplashWindow2 adds a
// progress bar driven by the number of framework windows created so far against the total
// start-up is expected to create, running dots after the caption and a version text. Its
// thread only computes the numbers and invalidates the window: the splash is drawn on the UI
// thread, at each new caption, whenever the UI thread paints, and, while a busy start keeps it
// from painting, each time it creates a framework window after the numbers moved.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"
#include <atomic>
#include <thread>

class VOFC_API VoSplashWindow : public VoBitMapControl {
 public:
  // The position and size given are ignored: 500 x 300 in the middle of the desktop.
  VoSplashWindow(char* caption, int x, int y, int width, int height);
  // The picture is the owner's: it is not deleted.
  ~VoSplashWindow() override;

  void Show(HWND owner, int id) override;
  int OnPaint(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The picture covers the window: nothing to erase.
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;
  // The back DC holds the picture instead of a bitmap of its own.
  void CreateControlBitMap(HWND hwnd) override;
  void ReSizeBitMap(HWND hwnd) override;
  void ReNewBitMap(HWND hwnd) override;

  void SetBitMap(HBITMAP bitmap);
  HBITMAP GetMyBitMap() { return myBitMap; }
  int IsLabelDraw() { return labelDraw; }
  void IsLabelDraw(int flag) { labelDraw = flag; }
  RECT* GetLabelRc() { return &labelRc; }

 protected:
  // The picture the back DC should hold (VoSplashWindow2 has its own).
  virtual HBITMAP BackPicture() { return myBitMap; }
  // Makes the back DC and selects the picture into it.
  void SelectPicture(HWND hwnd);
  // The label rectangle's default place when its left is still 0.
  void PlaceLabel(const RECT& client);

  HBITMAP myBitMap;  // not owned
  int labelDraw;
  RECT labelRc;
};

class VoSplashWindow2;
// The progress thread of a VoSplashWindow2 (CreateThread with the window as argument, or the
// window's own RunThread): moves the position with the live-window count against the expected
// total and steps the dots once a second; ends when the count reaches the total, when the total
// is not positive, or when the window's run flag is cleared.
VOFC_API DWORD WINAPI CreateSplashHandleThread(LPVOID window);

class VOFC_API VoSplashWindow2 : public VoSplashWindow {
 public:
  VoSplashWindow2(char* caption, int x, int y, int width, int height);
  // Stops and joins the progress thread; deletes the bar's pen and brush.
  ~VoSplashWindow2() override;

  // New caption: the dots start again from none.
  void SetCaption(char* text) override;
  void Show(HWND owner, int id) override;
  void Draw() override;
  using VoSplashWindow::Draw;

  int GetPosition() { return position; }
  // Above 100 is stored as 100.
  void SetPosition(int p) { position = p <= 100 ? p : 100; }
  int IsThFlag() { return thFlag; }
  // Raised by the thread routine as it starts; clearing it ends the thread within one period.
  void IsThFlag(int flag) { thFlag = flag; }
  void SetFuchiCR(COLORREF c) { fuchiCr = c; }
  void SetBackCR(COLORREF c) { backCr = c; }
  // The bar colour, with a new pen and brush of it (the previous pair is deleted).
  void SetProgCR(COLORREF c);
  COLORREF GetProgCr() { return progCr; }
  void SetProgLeft(int v) { progLeft = v; }
  int GetProgLeft() { return progLeft; }
  void SetProgTop(int v) { progTop = v; }
  int GetProgTop() { return progTop; }
  void SetProgWidth(int v) { progWidth = v; }
  int GetProgWidth() { return progWidth; }
  void SetProgHeight(int v) { progHeight = v; }
  int GetProgHeight() { return progHeight; }
  void SetSprBitMap(HBITMAP bitmap) { sprBitMap = bitmap; }
  HBITMAP GetSprBitMap() { return sprBitMap; }
  HBRUSH GetProgBrush() { return progBrush; }
  HPEN GetProgPen() { return progPen; }
  void SetVersion(char* text);
  char* GetVersion() { return version; }
  int GetCanmaCnt() { return canmaCnt; }
  void SetCanmaCnt(int n) { canmaCnt = n; }
  int GetSleepTotalTime() { return sleepTotalTime; }
  void SetSleepTotalTime(int ms) { sleepTotalTime = ms; }
  int GetSleepTime() { return sleepTime; }

  // Starts the window's own progress thread (sets the run flag); a running one is kept.
  void RunThread();
  // Clears the run flag and waits for the thread to end.
  void StopThread();
  // The caption with its dots, as Draw shows it (a 512-byte buffer's worth).
  void GetDottedCaption(char* out, int size);

  // The thread body (see CreateSplashHandleThread).
  void FollowHandleCount();

 protected:
  HBITMAP BackPicture() override { return sprBitMap ? sprBitMap : myBitMap; }

  std::atomic<int> position;
  std::atomic<int> thFlag;
  COLORREF fuchiCr;
  COLORREF backCr;
  COLORREF progCr;
  int progLeft;
  int progTop;
  int progWidth;
  int progHeight;
  int spare1;
  HBITMAP sprBitMap;  // not owned
  HBRUSH progBrush;   // owned
  HPEN progPen;       // owned
  char version[64];
  int spare2;
  std::atomic<int> canmaCnt;
  std::atomic<int> sleepTotalTime;
  int sleepTime;

  std::thread progressThread;
};
