// Owner-drawn drop-down boxes. A box shows its chosen text and a small triangle; a click (or
// reaching it with the keyboard) opens the program's one shared list window under or above
// it with the box's strings, and a chosen row becomes the caption and reaches the parent as
// WM_COMMAND with 0x111 in the high word. A box that opens the shared list first closes it for
// the box that used it before. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/Popupable.h"
#include "frame/VoComboPopup.h"
#include "lists/VoStringList.h"
#include "window/VoStateControl.h"

class VOFC_API VoComboBoxX : public VoStateControl {
 public:
  static const int kSlideTimer = 32894;
  static const int kChoiceCode = 0x111;
  static const int kMenuResource = 259;
  static const int kClearCommand = 256;

  VoComboBoxX(char* caption, int x, int y, int width, int height);
  // Deletes the triangle colours and, unless borrowed, the string list; never the popup.
  ~VoComboBoxX() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 256 from the right-click menu clears the caption.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Opens the list, or closes it when open; only a press strictly inside counts.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The list reports a chosen row (lParam is the list's window).
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnRButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Reaching the box with the keyboard opens its list.
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The list lost the focus (lParam is the list's window): the box closes it.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetPopUp(VoComboPopup* p) { comboPopup = p; }
  VoComboPopup* GetPopUp() { return comboPopup; }
  VoStringList* GetStringList() { return stringList; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  int GetComboPopHeight() { return comboPopHeight; }
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  int GetComboPopWidth() { return comboPopWidth; }
  // Also the attached list's row height.
  void SetComboPopRowHeight(int h);
  int GetComboPopRowHeight() { return rowHeight; }
  // The attached list back at its first row, its bar at its lowest position.
  void RenewPopup();
  void SetSansyoStringList(VoStringList* list) { sansyoList = list; }
  VoStringList* GetSansyoStringList() { return sansyoList; }
  void SetRSakujyoBl(int v) { rSakujyoBl = v; }
  int GetRSakujyoBl() { return rSakujyoBl; }
  void SetUeSlideBl(int v) { ueSlideBl = v; }
  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  // Kept for the programs; it does nothing.
  void SetFilePathStringList(char* path);
  int GetTargetHeight() { return targetHeight; }

 protected:
  void ShowAs(const char* className, HWND parent, int id);
  // Anchor, listener, rows and sizes handed to the list, which then slides open.
  void OpenList(HWND hwnd);
  // The list folded to height 0 at the anchor, its bar with it.
  void FoldList();
  // WM_COMMAND (id, 0x111) with the box's window to the parent.
  void NotifyChoice(HWND hwnd);
  // The right-click menu; clearEnabled decides whether "削除" is offered.
  void TrackClearMenu(HWND hwnd, bool clearEnabled);
  // The caption emptied, the list's rows reset, the parent told.
  void ClearChoice(HWND hwnd);

  POINT triangle[3];
  Colorable* polpenC;        // owned
  Colorable* polbuckC;       // owned
  VoComboPopup* comboPopup;  // not owned: the application's shared list
  int borrowedList;          // when set the string list is not deleted here
  int slideInterval;
  POINT anchor;  // screen point the list opens from
  int rowHeight;
  VoStringList* stringList;  // owned unless borrowedList
  int comboPopHeight;        // height limit
  int slideHeight;
  int targetHeight;
  int comboPopWidth;  // 0: the box's width, taken at the next opening
  int reserved;
  int rSakujyoBl;
  int ueSlideBl;
  VoStringList* sansyoList;  // not owned: shown instead of the own list when set
};

class VOFC_API VoComboBoxXPopup : public VoComboBoxX, public Popupable {
 public:
  VoComboBoxXPopup(char* caption, int x, int y, int width, int height);
  ~VoComboBoxXPopup() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

// The right-click menu always offers "削除".
class VOFC_API VoComboBoxXNullable : public VoComboBoxX {
 public:
  VoComboBoxXNullable(char* caption, int x, int y, int width, int height);
  ~VoComboBoxXNullable() override;
  void Show(HWND parent, int id) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnRButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

// A button drawn like a drop-down box; a click reaches the parent as WM_COMMAND (id, window).
class VOFC_API VoComboboxTypeButton : public VoStateControl {
 public:
  VoComboboxTypeButton(char* caption, int x, int y, int width, int height);
  ~VoComboboxTypeButton() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A click only when the button is enabled and the release lies strictly inside.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetTrianglePen(HPEN pen) { trianglePen = pen; }
  void SetTriangleBrush(HBRUSH brush) { triangleBrush = brush; }

 protected:
  void ShowAs(const char* className, HWND parent, int id);

  HPEN trianglePen;      // not owned: a shared pen
  HBRUSH triangleBrush;  // not owned: a shared brush
  POINT triangle[3];
};

class VOFC_API VoComboboxTypeButtonNullable : public VoComboboxTypeButton {
 public:
  VoComboboxTypeButtonNullable(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  // 256 from the right-click menu empties the caption; nothing is reported.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnRButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
