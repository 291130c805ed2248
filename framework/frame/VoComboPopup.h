// The drop-down lists built on the popup base. VoComboPopup shows the rows of a borrowed
// VoStringList (text, icon, line-sample, font and colour rows), follows the pointer and the
// arrow keys with a hover row, shows its scroll bar only when the rows do not fit, and hands
// the hover row's text to its listener. VoComboKeyPopup hands the row's key instead, and
// VoComboCheckPopup ticks rows and hands their texts joined by commas. Field and virtual
// order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPopupControl.h"
#include "frame/VoScrollControl.h"
#include "lists/VoStringList.h"
#include "window/VoCommands.h"

#include <string>

class VOFC_API VoComboPopup : public VoPopupControl {
 public:
  static const int kSelStrSize = 260;

  VoComboPopup(char* caption, int x, int y, int width, int height);
  // Deletes the hover brush, destroys the bar's window and deletes the bar.
  ~VoComboPopup() override;

  void Show(HWND owner, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32783: the bar moved; the first visible row follows.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Pointer tracking: a local loop under capture until the pointer leaves or the button rises.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoPopupControl::Draw;
  // Clears both listeners and forgets the row list.
  void InitElm() override;

  // Added virtual operations, in their contract order.
  virtual char* GetSelectStr();
  virtual void InitStringList();

  void SetStringList(VoStringList* list) { stringList = list; }
  VoStringList* GetStringList() { return stringList; }
  void SetRowHeight(int h) { rowHeight = h; }
  int GetRowHeight() { return rowHeight; }
  void SetMovingRow(int r) { movingRow = r; }
  int GetMovingRow() { return movingRow; }
  void SetStartRow(int r) { startRow = r; }
  int GetStartRow() { return startRow; }
  int GetLastRow() { return lastRow; }
  char* GetSelStr() { return selStr; }
  VoStringFontElement* GetSelFontElm() { return selFontElm; }
  void SetSelFontElm(VoStringFontElement* e) { selFontElm = e; }
  VoStringPenElement* GetSelPenElm() { return selPenElm; }
  void SetSelPenElm(VoStringPenElement* e) { selPenElm = e; }
  VoVerticalScroll* GetVertScroll() { return vertScroll; }

 protected:
  // What a row hands to the listener and how rows are drawn, per popup kind.
  enum RowMode { kRowsByKind, kKeyRows, kCheckRows };
  // Draws the rows of the list into the back bitmap; the hover row's text (or key) becomes the
  // chosen text.
  void DrawRows(RowMode mode);
  bool BarVisible();
  // The client less the bar's width while the bar shows.
  void InvalidateRows(HWND hwnd);
  // The slide's last tick: the bar is shown with the range the rows need, or hidden.
  void PlaceBar();
  void ScrollBack();
  void ScrollForward();

  VoStringList* stringList;  // not owned: the listener's rows
  int rowHeight;
  int movingRow;      // hover row, counted from the first visible row
  int startRow;       // first visible row, index into the list
  int lastRow;        // last row the latest Draw placed, counted from the first visible row
  HBRUSH hoverBrush;  // owned
  char selStr[kSelStrSize];
  VoStringFontElement* selFontElm;  // not owned: a row of the list
  VoStringPenElement* selPenElm;    // not owned: a row of the list
  VoVerticalScroll* vertScroll;     // owned
  int scrollWidth;
};

class VOFC_API VoComboKeyPopup : public VoComboPopup {
 public:
  VoComboKeyPopup(char* caption, int x, int y, int width, int height);
  ~VoComboKeyPopup() override;

  void Show(HWND owner, int id) override;
  void Draw() override;
  using VoComboPopup::Draw;
};

class VOFC_API VoComboCheckPopup : public VoComboPopup {
 public:
  // Below this many bytes the value always fits the 260-byte buffers its callers pass.
  static const int kValueSize = 260;

  VoComboCheckPopup(char* caption, int x, int y, int width, int height);
  ~VoComboCheckPopup() override;

  void Show(HWND owner, int id) override;
  // 354 and 357 copy the hover row's tick down or up; 359 goes to the command control.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Toggles the tick of the hover row and hands the new value to the listener.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The row menu of the library's resources at the cursor.
  int OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoComboPopup::Draw;
  // Clears every tick.
  void InitStringList() override;
  using VoComboPopup::GetSelectStr;

  // Added virtual operation: appends the ticked rows' texts, joined by ",", to out, which holds
  // kValueSize bytes. Whole rows only: a row that would not fit is left out.
  virtual void GetSelectStr(char* out);

  void SetRMenu(int id) { rMenu = id; }
  int GetRMenu() { return rMenu; }
  void SetCommandCtrl(VoControl* c) { commandCtrl = c; }

 protected:
  // Every ticked row's text, joined by ",", however long.
  std::string CheckedValue();
  // Gives the value to the listener's caption; an element listener is also redrawn when asked.
  void GiveValue(bool redrawElement);

  int rMenu;
  VoControl* commandCtrl;  // not owned
};
