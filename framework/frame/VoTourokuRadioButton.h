// The register / modify / delete selector: three radio buttons on a rounded field whose
// colours follow the chosen mode. The mode is the command id of the checked button (32830
// register, the mode at creation; 32831 modify; 32832 delete); every check is passed on to the
// parent as BM_SETCHECK. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoButton.h"
#include "window/VoControl.h"
#include "window/VoControlList.h"

class VOFC_API VoTourokuRadioButton : public VoControl {
 public:
  static const int kTouroku = 32830;
  static const int kSyusei = 32831;
  static const int kSakujyo = 32832;

  VoTourokuRadioButton(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the three buttons, frees the pens and brushes.
  ~VoTourokuRadioButton() override;

  void Show(HWND parent, int id) override;
  // A rounded rectangle in the colours of the mode.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Answers WM_CTLCOLORSTATIC with the brush OnCTLColorStatic selects, so that the radio
  // buttons stand on the mode's colour; every other message as the window base.
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // A button reports its check: the mode and colours follow it.
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A child's background: opaque, in the mode's brush, or the shared background brush while
  // the child has the keyboard focus.
  int OnCTLColorStatic(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoRadioButtonGroup* GetAddButton() { return addButton; }
  VoRadioButton* GetUpdButton() { return updButton; }
  VoRadioButton* GetDelButton() { return delButton; }
  int GetSelectBt() { return selectBt; }
  HPEN GetRectPen() { return rectPen; }
  HBRUSH GetRectBrush() { return rectBrush; }
  VoControlList* GetControlList() { return controlList; }

 protected:
  // The brush behind child: the mode's, or the shared background brush for the focused child.
  HBRUSH ChildBackBrush(HWND child);

  VoRadioButtonGroup* addButton;  // owned
  VoRadioButton* updButton;       // owned
  VoRadioButton* delButton;       // owned
  int selectBt;
  HPEN rectPen;                // one of the three pens below
  HPEN addPen;                 // owned
  HPEN updPen;                 // owned
  HPEN delPen;                 // owned
  HBRUSH rectBrush;            // one of the three brushes below
  HBRUSH addBrush;             // owned
  HBRUSH updBrush;             // owned
  HBRUSH delBrush;             // owned
  VoControlList* controlList;  // owned (entries only): the three buttons
};
