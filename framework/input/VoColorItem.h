// Colour items: small swatch windows that show one colour, keep it as the text "r,g,b" (their
// caption and tool tip), and, in the chooser kinds, let the user pick a colour in the system
// colour dialog. Channels given as numbers or text are kept within 0..255.
#pragma once
#include "base/VoCompat.h"
#include <commctrl.h>
#include <commdlg.h>
#include "frame/Popupable.h"
#include "text/VoColorText.h"
#include "gdi/VoIconWriter.h"
#include "window/VoStateControl.h"

// The colour dialog the chooser items open, with ChooseColorA's contract: nonzero when a
// colour was chosen (in rgbResult), zero when the dialog was cancelled or failed.
typedef BOOL(WINAPI* VoColorDialogProc)(CHOOSECOLORA* choose);

// Makes proc the colour dialog of every chooser item and returns the one it replaces;
// nullptr puts the system's ChooseColorA back. A host that answers the dialog itself (an
// automated run, a palette of its own) swaps it here. User-interface thread only.
VOFC_API VoColorDialogProc VoSetColorDialog(VoColorDialogProc proc);

class VOFC_API VoColorItem : public VoStateControl {
 public:
  VoColorItem(char* caption, int x, int y, int width, int height);
  ~VoColorItem() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetMyCR(COLORREF cr);
  // Each channel is clamped to 0..255.
  void SetMyCR(int red, int green, int blue);
  void SetRGBs(char* text);
  void SetInitRGBs(char* text);
  // Writes the colour as text, makes it the caption and the tool tip.
  void RenewToolInfo();
  COLORREF GetMyCR() { return myColor; }
  int GetRmyColor() { return GetRValue(myColor); }
  int GetGmyColor() { return GetGValue(myColor); }
  int GetBmyColor() { return GetBValue(myColor); }
  HWND GetHTool() { return hTool; }
  char* GetValueText() { return valueText; }

 protected:
  // Creates the window of the given class and its tool tip.
  void ShowAs(const char* className, HWND parent, int id);
  void RemakePenBrush();

  COLORREF myColor;
  HPEN myPen;      // owned
  HBRUSH myBrush;  // owned
  TOOLINFOA toolInfo;
  HWND hTool;  // owned by the item's window: a tool tip is destroyed with its owner
  char valueText[64];
};

class VOFC_API VoColorItemChooser : public VoColorItem {
 public:
  VoColorItemChooser(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  // Opens the system colour dialog; a cancelled dialog changes nothing but the selection.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoColorItemChooserPopup : public VoColorItemChooser, public Popupable {
 public:
  VoColorItemChooserPopup(char* caption, int x, int y, int width, int height);
  ~VoColorItemChooserPopup() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoColorItemICon : public VoColorItem, public IconWriter {
 public:
  VoColorItemICon(char* caption, int x, int y, int width, int height);
  ~VoColorItemICon() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
