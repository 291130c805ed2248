// The plain bar that carries a program's menu buttons, with a one-pixel separating line along
// the edge that faces the content (VoMenuBar), and the vertical separator drawn between groups
// of buttons (VoMenuLine). The bar lays out nothing: its owner places the buttons from the
// control left and adds them to the control list; the bar passes their reports on to its own
// parent. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "window/VoControlList.h"

class VOFC_API VoMenuBar : public VoControl {
 public:
  VoMenuBar(char* caption, int x, int y, int width, int height);
  // Deletes the list, never the controls in it.
  ~VoMenuBar() override;

  void Show(HWND parent, int id) override;
  // The separating line: along the bottom edge when the bar lies at the top of its parent,
  // else along the top edge; nothing when the line flag is clear.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The buttons' WM_COMMAND, WM_LBUTTONUP and BM_SETCHECK go on to the parent unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoControlList* GetControlList() { return controlList; }
  void SetCtrlLeft(int v) { ctrlLeft = v; }
  int GetCtrlLeft() { return ctrlLeft; }
  void SetTopBl(int v) { topBl = v; }
  int GetTopBl() { return topBl; }
  void SetLineBl(int v) { lineBl = v; }
  void SetLineCr(COLORREF cr) { lineCr = cr; }

 protected:
  VoControlList* controlList;  // owned (the list, not its controls)
  int ctrlLeft;                // where the owner starts placing buttons
  int topBl;                   // the bar lies at the top of its parent
  int lineBl;                  // draw the separating line
  COLORREF lineCr;
};

class VOFC_API VoMenuLine : public VoControl {
 public:
  VoMenuLine(char* caption, int x, int y, int width, int height);
  ~VoMenuLine() override;

  void Show(HWND parent, int id) override;
  // The background, then a one-pixel vertical line in the frame colour down the middle.
  void Draw(HDC hdc, RECT* rect) override;
};
