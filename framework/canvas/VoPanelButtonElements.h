// The other windowless buttons of canvas forms: the gradient push button, which reports a
// release strictly inside to the form; the coloured hot area, which only keeps a held flag;
// the first/previous/next/last arrow button, which repeats like a scroll arrow while held; and
// the plus sign. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelScrollElements.h"

class VOFC_API VoPanelButtonElement : public VoPanelControlElement {
 public:
  VoPanelButtonElement();
  // Deletes the two gradient colour sets.
  ~VoPanelButtonElement() override;

  void Show(HWND host, int id) override;
  void Draw(HDC dc) override;
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Sends the command to the form (the host's parent) when released strictly inside.
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;

  Colorable* GetTopC() { return topC; }
  Colorable* GetBottomC() { return bottomC; }

 protected:
  Colorable* topC;     // owned: upper end of the face gradient
  Colorable* bottomC;  // owned: lower end
};

class VOFC_API VoPanelLbtButtonElement : public VoPanelControlElement {
 public:
  VoPanelLbtButtonElement();
  ~VoPanelLbtButtonElement() override;

  void Draw(HDC dc) override;
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoPanelLeftRightButtonElement : public VoPanelDrawButtonElement {
 public:
  VoPanelLeftRightButtonElement();
  ~VoPanelLeftRightButtonElement() override;

  void Show(HWND host, int id) override;
  void Draw(HDC dc) override;
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND host, WPARAM wParam, LPARAM lParam) override;

  // 0 first, 1 previous, 2 next, 3 last.
  void SetIchi(int code) { ichi = code; }
  int GetIchi() { return ichi; }
  int GetTime() { return time; }

 protected:
  int ichi;
  int time;  // repeat period in ms
};

class VOFC_API VoPanelPlusButtonElement : public VoPanelDrawButtonElement {
 public:
  VoPanelPlusButtonElement();
  ~VoPanelPlusButtonElement() override;

  void Show(HWND host, int id) override;
  void Draw(HDC dc) override;

 protected:
  int spare;  // read by no operation
};
