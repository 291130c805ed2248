// The line elements of canvas forms: the plain separator line, the table line that also rules
// an edge of another element (so that a table's rules follow its cells), and the ruled line, a
// clickable box standing for one rule of a cell border that shows the rule in its own pen when
// switched on. The plain line draws in the pen colours, not in its own pen colour, which only
// the ruled line's rule uses. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelLineElement : public VoPanelControlElement {
 public:
  static const int kUserStyleMax = 16;

  VoPanelLineElement();

  // Writes "VoPanelLineElement"; the kinds below write their own name after it.
  void Show(HWND area, int id) override;
  // From the start to the end and back, the vertical end one pixel short of the bottom.
  void Draw(HDC dc) override;

  // Added virtual operations, in their contract order.
  virtual void SetVertical(int v);
  virtual void SetPenStyle(int style);
  virtual void SetPenWidth(int w);
  virtual void SetMyPenCr(COLORREF cr);

  int GetPenStyle() { return penStyle; }
  int GetPenWidth() { return penWidth; }
  COLORREF GetMyPenCr() { return myPenCr; }
  DWORD* GetPStyle() { return pStyle; }
  // Entry i of the user style; 0 outside the array.
  DWORD GetPStyle(int i) { return i >= 0 && i < kUserStyleMax ? pStyle[i] : 0; }
  // Kept within the array's 16 entries.
  void SetCStyle(int n) { cStyle = n < 0 ? 0 : (n > kUserStyleMax ? kUserStyleMax : n); }
  int GetCStyle() { return cStyle; }

 protected:
  // One segment the way every line kind draws it, in the line's pen.
  void DrawSegment(HDC dc, int x0, int y0, int x1, int y1);

  int penStyle;
  int penWidth;
  COLORREF myPenCr;
  int vertical;
  DWORD pStyle[kUserStyleMax];
  int cStyle;
};

class VOFC_API VoPanelTableLineElement : public VoPanelLineElement {
 public:
  VoPanelTableLineElement();

  void Show(HWND area, int id) override;
  // Its own line, then the right (vertical) or bottom edge of control 1, or else the left or
  // top edge of control 2, each control read with its own scroll offsets.
  void Draw(HDC dc) override;

  // Added virtual operations, in their contract order.
  virtual void SetControl1(VoPanelControlElement* e);
  virtual void SetControl2(VoPanelControlElement* e);

  VoPanelControlElement* GetControl1() { return control1; }
  VoPanelControlElement* GetControl2() { return control2; }

 protected:
  VoPanelControlElement* control1;  // not owned
  VoPanelControlElement* control2;  // not owned
};

class VOFC_API VoPanelKeisenLineElement : public VoPanelLineElement {
 public:
  VoPanelKeisenLineElement();

  void Show(HWND area, int id) override;
  // The line, the box in the state colours and, when switched on and enabled, the rule through
  // the middle of the box in the own pen colour, width and style.
  void Draw(HDC dc) override;
  // Switches the rule (the select flag) and reports the command id to the area and 32916 to
  // the listener; a disabled ruled line ignores the press.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
};
