// The captioned drop-down list of the first generation: a framework window that paints its
// caption on the left and holds a Win32 drop-down list ("COMBOBOX", CBS_DROPDOWNLIST) on the
// right, filled from a string list. A new choice in the list is told to the listener as the
// framework's changed-choice command (0x111 in the high word, the control's window as lParam).
// Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoStringList.h"
#include "window/VoControl.h"

// The high word of the framework's changed-choice command of its drop-down controls.
const int kVoChoiceChanged = 0x111;

// The plain drop-down list: the menu font, no subclassing; the list's own notifications go to
// the parent.
class VOFC_API VoComboBox : public VoControl {
 public:
  VoComboBox(char* caption, int x, int y, int width, int height);
  // CBS_DROPDOWNLIST; height is the box's with its open list. A failure is shown in a box.
  void Show(HWND parent, int id) override;
};

class VOFC_API VoComboControl : public VoControl {
 public:
  static const int kSelectSize = 16;
  static const int kBoxHeight = 18;
  static const int kControlHeight = 21;

  VoComboControl(char* caption, int x, int y, int width, int height);
  // Deletes the string list, destroys the box's window and deletes the box.
  ~VoComboControl() override;

  // Class "vocombocontrol"; a failure is shown in the "CreateWindow:error" box.
  void Show(HWND parent, int id) override;
  // The caption, right-aligned before the box.
  void Draw(HDC hdc, RECT* rect) override;
  // Width and height are ignored: the control sizes itself around the box.
  void Move(int x, int y, int width, int height, int repaint) override;
  // The box (id + 1), filled from the list, the first entry chosen.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A new choice (the framework's 0x111, or the box's own CBN_SELCHANGE) refreshes the selected
  // text and is told to the listener; everything else goes to the default processing.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Appends an entry; a control with a window shows it at once.
  void AddString(char* text);
  VoComboBox* GetComboBox() { return comboBox; }
  VoStringList* GetStringList() { return stringList; }
  // The chosen entry as the last new choice left it; an entry too long for the field is kept
  // cut at a character boundary.
  char* GetSelectStr() { return selectStr; }
  void SetListener(VoControl* c) { listener = c; }
  VoControl* GetListener() { return listener; }

 protected:
  VoComboBox* comboBox;      // owned
  VoStringList* stringList;  // owned
  char selectStr[kSelectSize];
  VoControl* listener;  // not owned
};
