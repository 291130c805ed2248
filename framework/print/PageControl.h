// The page control of the data-set print preview: first, previous, next and last page buttons,
// the current page (an edit the user may type into) and the page count, "1 / 500 ページ". The
// current page is kept between 1 and the count, and a new current page is told to the listener
// once (WM_COMMAND 0x2000000, the control's window): the same page is never told twice in a row.
// Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoIconButton.h"
#include "input/VoEdit.h"
#include "window/VoControl.h"
#include "window/VoControlListable.h"

// The notification code (high word) of the page control's report: a new current page.
enum VoPageControlCode { kVoPageChanged = 512 };

class VOFC_API PageControl : public VoControl, public VoControlListable {
 public:
  static const int kPageTextSize = 8;
  static const int kButtonSide = 20;
  static const int kEditWidth = 28;
  static const int kEditHeight = 18;

  PageControl(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the six controls.
  ~PageControl() override;

  // Class "printdirection", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS.
  void Show(HWND parent, int id) override;
  // "/" between the edits and "ページ" after the count.
  void Draw(HDC hdc, RECT* rect) override;
  // Width and height are ignored: the control is as wide as its parts and 20 high.
  void Move(int x, int y, int width, int height, int repaint) override;
  // The buttons (id + 1 to id + 4) with their icons, the current page (id + 5) and the count
  // (id + 6), both digits only without the input method.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The buttons move the current page; the current page's edit losing the focus brings a page
  // outside 1 to the count back inside. Each then tells the listener of a new page.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A page button's click report (its id, its window): the icon buttons tell a click this way
  // and not by BN_CLICKED, which their release of the capture before the standard release
  // handling prevents. Handled as the button's command; any other release goes on.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetNowEditText(char* text);
  int GetNowPage();
  int GetLastPage();
  // Tells the listener the current page when it differs from the one told last.
  void SendListener();

  VoIconButton* GetTopButton() { return topButton; }
  VoIconButton* GetPrevButton() { return prevButton; }
  VoIconButton* GetNextButton() { return nextButton; }
  VoIconButton* GetLastButton() { return lastButton; }
  VoEdit* GetNowEdit() { return nowEdit; }
  VoEdit* GetLastEdit() { return lastEdit; }
  VoControl* GetListener() { return listener; }
  void SetListener(VoControl* c) { listener = c; }

 protected:
  // The edit's number (at most 7 digits read).
  int EditNumber(VoEdit* edit);
  void SetNowPage(int page);

  VoIconButton* topButton;   // owned
  VoIconButton* prevButton;  // owned
  VoIconButton* nextButton;  // owned
  VoIconButton* lastButton;  // owned
  VoEdit* nowEdit;           // owned
  VoEdit* lastEdit;          // owned
  VoControl* listener;       // not owned
  char lastSent[kPageTextSize];
};
