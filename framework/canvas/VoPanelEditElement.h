// The text fields of canvas forms. An edit element draws its value as a box; while it has the
// focus it borrows the drawing area's one shared in-canvas edit, laid exactly over itself, and
// the typed text comes back into the element when that edit loses the focus. The password
// element is the same field drawn masked. Field and virtual order are a contract: the programs
// derive from these classes and compile their inline accessors.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoFontInfoListX.h"
#include "window/VoPanelControlElement.h"

class VoEdit;

class VOFC_API VoPanelEditElement : public VoPanelControlElement {
 public:
  // Longest display text the element hands out, terminator excluded.
  static const int kDisplayTextMax = 1023;

  VoPanelEditElement();
  // Deletes the colour-entry list; the shared edit and the table row belong to others.
  ~VoPanelEditElement() override;

  void Show(HWND host, int id) override;
  using VoPanelControlElement::isFocus;
  // 1 starts editing in the shared edit, 0 ends it (the edit gives the text back first).
  void isFocus(int focus) override;
  void Draw(HDC dc) override;
  // Disabled: 0. Otherwise starts editing when the cursor lies on the drawn box, edges included.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // The character and input-method handlers pass the message on to the shared edit's window.
  int OnChar(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMEChar(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMEComposition(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMEStartComposition(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMEKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMENotify(HWND host, WPARAM wParam, LPARAM lParam) override;
  // The value as shown (number format, thousands commas), at most kDisplayTextMax bytes.
  char* GetElementStrValue() override;

  // Added virtual operations, in their contract order.
  virtual void SetVoEdit(VoEdit* edit);
  virtual VoEdit* GetVoEdit();

  void SetStartSel(int v) { startSel = v; }
  int GetStartSel() { return startSel; }
  void SetEndSel(int v) { endSel = v; }
  int GetEndSel() { return endSel; }
  VoFontInfoListX* GetFontInfoLi() { return fontInfoLi; }
  // With the caption fit flag, the text shrinks to the height as well as the width.
  void SetSizeFitVert(int v) { sizeFitVert = v; }
  int GetSizeFitVert() { return sizeFitVert; }

 protected:
  // The element's rectangle as drawn on the host, less the scroll offsets.
  RECT DrawnRect();
  // Paints the box with the display text and the element's state.
  void DrawBox(HDC dc, char* text);
  // Sends the message to the shared edit's window, when one is bound.
  int Forward(UINT message, WPARAM wParam, LPARAM lParam);

  VoEdit* voEdit;  // not owned: the drawing area's shared edit
  int editX;
  int editY;
  int startSel;
  int endSel;
  VoFontInfoListX* fontInfoLi;  // owned
  int sizeFitVert;
};

class VOFC_API VoPanelPassEditElement : public VoPanelEditElement {
 public:
  VoPanelPassEditElement();
  ~VoPanelPassEditElement() override;

  void Show(HWND host, int id) override;
  // The edit box, then the box painted again: masked, or in clear while the view flag is set.
  void Draw(HDC dc) override;

  void SetViewPass(int v) { viewPass = v; }
  int GetViewPass() { return viewPass; }

 protected:
  int viewPass;
};
