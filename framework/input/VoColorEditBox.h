// Framed form fields: a framework window that draws a one-pixel frame (grey, darker when hovered
// or focused) around a border-less edit filling it. The box is the edit's listener: it keeps
// the edit's text as its caption, tells its parent (32917) when the text changed at the edit's
// focus loss, and passes every notification of the edit on to its parent under its own id.
// Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"
#include "window/VoStateControl.h"

class VOFC_API VoColorEditBox : public VoStateControl {
 public:
  static const int kEditId = 260;

  VoColorEditBox(char* caption, int x, int y, int width, int height);
  // Destroys the inner edit's window and deletes the edit.
  ~VoColorEditBox() override;

  // The edit's live text, a fresh copy valid until the next call.
  char* GetCaption() override;
  void SetCaption(char* text) override;
  void SetInitCaption(char* text) override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  using VoStateControl::isEnable;
  void isEnable(int enable) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hover over the frame; the pointer over the edit or another child is theirs (see below).
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Called by the inner edit with its window as lParam when it loses the focus.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Exchange the inner edit before Show.
  void CreateEdit();
  void CreateHankakuEdit();
  void CreateMultilineEdit();
  void CreateMultilineVScrollEdit();

  VoEdit* GetEdit() { return edit; }

 protected:
  // Deletes the inner edit and puts a new one, listened to by the box, in its place.
  void ReplaceEdit(VoEdit* newEdit);

  VoEdit* edit;  // owned
};

// The multi-line framed field with a vertical scroll bar; it passes the edit's notifications
// on with its own window.
class VOFC_API VoEditBoxSen : public VoStateControl {
 public:
  VoEditBoxSen(char* caption, int x, int y, int width, int height);
  ~VoEditBoxSen() override;

  char* GetCaption() override;
  void SetCaption(char* text) override;
  void SetInitCaption(char* text) override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  using VoStateControl::isEnable;
  void isEnable(int enable) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hover over the frame; the pointer over the edit or another child is theirs (see below).
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoEdit* GetEdit() { return edit; }

 protected:
  VoEdit* edit;  // owned
};

// The framed field whose edit explains itself in a balloon.
class VOFC_API VoColorPopupEditBox : public VoStateControl {
 public:
  VoColorPopupEditBox(char* caption, int x, int y, int width, int height);
  ~VoColorPopupEditBox() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoEdit* GetEdit() { return edit; }

 protected:
  VoEdit* edit;  // owned
};

// The hover loop of a framed box. It marks the box hovered and follows the pointer over the
// frame with the mouse captured, but gives the mouse up as soon as the pointer is over one of
// the box's child windows (the edit, the eye button): holding it there would take their clicks.
VOFC_API int VoRunFramedBoxHover(VoStateControl* box, HWND hwnd);

// The frame every framed box draws along rect: focus colour while edit has the keyboard focus,
// else hover colour while the mouse is over the box, else the normal colour.
VOFC_API void VoDrawEditFrame(HDC hdc, RECT* rect, Colorable* pen, VoEdit* edit, int mouseOver);
