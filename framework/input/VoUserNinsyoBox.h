// The login boxes: message boxes that take a user name and a password (VoUserNinsyoBox), and
// also a server and a port (VoServerUserNinsyoBox). OK and cancel go to the box's owner as
// WM_COMMAND 32905 and 32907 with the box's window; the owner reads the fields, checks them
// and hides the box. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoMessageBox.h"
#include "input/VoButtonX.h"
#include "input/VoColorEditBox.h"
#include "input/VoColorPasswordEditBox.h"
#include "input/VoEdit.h"
#include "input/VoLabelX.h"

class VOFC_API VoUserNinsyoBox : public VoMessageBox {
 public:
  static const int kOk = 32905;
  static const int kCancel = 32907;

  VoUserNinsyoBox(char* caption, int x, int y, int width, int height);
  // Destroys the windows of the labels, the buttons and the fields and deletes each, then as
  // VoMessageBox.
  ~VoUserNinsyoBox() override;

  void Show(HWND owner, int id) override;
  // The background only: the fields and labels are windows of their own.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // OK and cancel go on to the owner; nothing else does.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The fields' edits, whose windows hold the typed text.
  VoEdit* GetUserEdit() { return userEdit->GetEdit(); }
  VoEdit* GetPassEdit() { return passEdit->GetEdit(); }

 protected:
  // Styles a field label: 9 points, right-aligned on one line, vertically centred.
  static void StyleLabel(VoLabelX* label);
  // Gives a label the box's background and frame colours and shows it.
  void ShowLabel(VoLabelX* label, HWND hwnd);

  VoButtonX* okButton;               // owned
  VoButtonX* cancelButton;           // owned
  VoLabelX* userLabel;               // owned
  VoLabelX* passLabel;               // owned
  VoColorEditBox* userEdit;          // owned
  VoColorPasswordEditBox* passEdit;  // owned
};

class VOFC_API VoServerUserNinsyoBox : public VoUserNinsyoBox {
 public:
  VoServerUserNinsyoBox(char* caption, int x, int y, int width, int height);
  ~VoServerUserNinsyoBox() override;

  void Show(HWND owner, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The user rows, then the server and port rows under them.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoEdit* GetServerEdit() { return serverEdit->GetEdit(); }
  VoEdit* GetPortEdit() { return portEdit->GetEdit(); }

 protected:
  VoLabelX* serverLabel;       // owned
  VoLabelX* portLabel;         // owned
  VoColorEditBox* serverEdit;  // owned
  VoColorEditBox* portEdit;    // owned
};
