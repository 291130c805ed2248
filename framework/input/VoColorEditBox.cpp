// Framed boxes around a border-less edit: layout, frame, caption kept from the edit, and the
// notifications passed on to the parent.
#include "base/VoCompat.h"
#include "input/VoColorEditBox.h"

#include <string.h>

#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "input/VoHankakuEdit.h"
#include "input/VoIconButtonX.h"
#include "input/VoMultiLineEdit.h"
#include "input/VoNoBorderEdit.h"
#include "input/VoPopupEditX.h"
#include "window/VoCaptureLoop.h"

namespace {
// The whole text of a window, in a buffer the caller deletes with delete[].
char* ReadText(HWND window) {
  // The buffer is zero-filled with room for the terminator, so a null window or an empty text
  // yields an empty string.
  int length = GetWindowTextLengthA(window);
  char* text = new char[length + 1]();
  GetWindowTextA(window, text, length + 1);
  return text;
}

// The edit sits 2 pixels in from every side; example: a 100 by 24 client area gives an edit at
// (2,2) sized 96 by 20.
const int kInset = 2;
const int kPopupEditId = 1;
const COLORREF kFrameHover = RGB(211, 211, 211);
const COLORREF kFrameFocus = RGB(138, 138, 138);
const COLORREF kWhite = RGB(255, 255, 255);

// These are the three colours VoDrawEditFrame chooses between.
void SetFrameColours(Colorable* pen) {
  pen->SetDefCr(GetGray2Cr());
  pen->SetOverCr(kFrameHover);
  pen->SetFocusCr(kFrameFocus);
}

// The background is white in every state.
void SetWhiteBackground(Colorable* back) {
  back->SetDefCr(kWhite);
  back->SetOverCr(kWhite);
  back->SetSelectCr(kWhite);
  back->SetOnLbtDownCr(kWhite);
  back->SetFocusCr(kWhite);
}

HWND EditWindow(VoEdit* edit) { return edit ? edit->GetHWND() : nullptr; }

// A null edit is accepted; the window is destroyed first, only if it still exists, then the object
// is deleted.
void DestroyEdit(VoEdit* edit) {
  if (!edit) return;
  HWND window = edit->GetHWND();
  if (window && IsWindow(window)) DestroyWindow(window);
  delete edit;
}

// The edit's text into the copy buffer the box hands out; the old copy is freed after.
char* LiveText(VoEdit* edit, char** copy) {
  char* text = ReadText(EditWindow(edit));
  delete[] * copy;
  *copy = text;
  return text;
}

// Does nothing until the edit's window exists; the edit is then sized from the box's client area.
void PlaceEdit(HWND box, VoEdit* edit) {
  if (!EditWindow(edit)) return;
  RECT client;
  GetClientRect(box, &client);
  edit->Move(kInset, kInset, client.right - 2 * kInset, client.bottom - 2 * kInset, TRUE);
}

// A null text is sent as an empty string.
void SendEditText(VoEdit* edit, char* text) {
  HWND window = EditWindow(edit);
  if (window) SendMessageA(window, WM_SETTEXT, 0, (LPARAM)(text ? text : ""));
}

// A framed box hands the focus it receives to its edit.
int FocusEdit(HWND box, VoEdit* edit) {
  // The box repaints without erasing so the frame can switch to the focus colour.
  HWND window = EditWindow(edit);
  if (window) SetFocus(window);
  InvalidateRect(box, nullptr, FALSE);
  return 1;
}

// The text the edit left at its focus loss (sender is the window that lost it) when it differs
// from the box's caption, in a buffer the caller deletes with delete[]; null otherwise.
char* ChangedEditText(VoEdit* edit, LPARAM sender, const char* caption) {
  // Only the box's own edit counts as sender; a null caption compares as an empty string.
  HWND window = EditWindow(edit);
  if (!window || (HWND)sender != window) return nullptr;
  char* text = ReadText(window);
  if (strcmp(text, caption ? caption : "") != 0) return text;
  delete[] text;
  return nullptr;
}

void EnableEdit(VoEdit* edit, int enable) {
  HWND window = EditWindow(edit);
  if (window) EnableWindow(window, enable ? TRUE : FALSE);
}

}  // namespace

namespace {
// With CWP_SKIPINVISIBLE, a point over the box itself returns the box window and a point outside
// it returns null, so both count as not over a child.
bool OverChild(HWND hwnd, POINT pt) {
  HWND child = ChildWindowFromPointEx(hwnd, pt, CWP_SKIPINVISIBLE);
  return child != nullptr && child != hwnd;
}

POINT PointerIn(HWND hwnd) {
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd, &pt);
  return pt;
}

// Repaints only when the hover flag actually changes, not on every mouse move.
void MarkHover(VoStateControl* box, HWND hwnd, int over) {
  if (box->isMouseOver() == over) return;
  box->isMouseOver(over);
  InvalidateRect(hwnd, nullptr, FALSE);
}
}  // namespace

int VoRunFramedBoxHover(VoStateControl* box, HWND hwnd) {
  MarkHover(box, hwnd, 1);
  // Already over a child: the box is marked hovered but the mouse is not captured.
  if (OverChild(hwnd, PointerIn(hwnd))) return 1;
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    POINT pt = PointerIn(hwnd);
    // The bounds are inclusive: with a width of 100, x = 100 still counts as over the box and x =
    // 101 ends the hover.
    if (pt.x < 0 || pt.x > box->GetWidth() || pt.y < 0 || pt.y > box->GetHeight()) {
      MarkHover(box, hwnd, 0);
      if (GetCapture() == hwnd) ReleaseCapture();
      return 1;
    }
    if (OverChild(hwnd, pt)) {
      // Still over the box, but the child takes the mouse from here.
      if (GetCapture() == hwnd) ReleaseCapture();
      return 1;
    }
  }
}

// Focus on the edit takes precedence over hover; FrameRect draws a one-pixel border with the
// brush.
void VoDrawEditFrame(HDC hdc, RECT* rect, Colorable* pen, VoEdit* edit, int mouseOver) {
  if (!rect) return;
  HWND window = EditWindow(edit);
  COLORREF cr = pen->GetDefCr();
  if (window && GetFocus() == window) {
    cr = pen->GetFocusCr();
  } else if (mouseOver) {
    cr = pen->GetOverCr();
  }
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(cr));
  FrameRect(hdc, rect, brush);
}

// edit starts null so the first ReplaceEdit has nothing to destroy; the initial edit carries the
// box's caption.
VoColorEditBox::VoColorEditBox(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), edit(nullptr) {
  ReplaceEdit(new VoNoBorderEdit(caption, x, y, width, height));
  SetFrameColours(penC);
  SetWhiteBackground(backGroundC);
}

VoColorEditBox::~VoColorEditBox() { DestroyEdit(edit); }

// newEdit must not be null: it is dereferenced at once; the old edit's window and object are gone
// before it takes their place.
void VoColorEditBox::ReplaceEdit(VoEdit* newEdit) {
  DestroyEdit(edit);
  edit = newEdit;
  edit->SetListener(this);
}

// These edits start empty with no size; OnSize later fits them inside the frame.
void VoColorEditBox::CreateEdit() { ReplaceEdit(new VoNoBorderEdit((char*)"", 0, 0, 0, 0)); }
void VoColorEditBox::CreateHankakuEdit() { ReplaceEdit(new VoNoBorderHankakuKeyEdit((char*)"", 0, 0, 0, 0)); }
void VoColorEditBox::CreateMultilineEdit() { ReplaceEdit(new VoMultiLineEdit((char*)"", 0, 0, 0, 0)); }
void VoColorEditBox::CreateMultilineVScrollEdit() { ReplaceEdit(new VoMultiLineVScrollEdit((char*)"", 0, 0, 0, 0)); }

// Before the edit's window exists, the stored caption is returned instead.
char* VoColorEditBox::GetCaption() {
  if (!EditWindow(edit)) return VoStateControl::GetCaption();
  return LiveText(edit, &captionCopy);
}

// The stored caption and the edit's window are both updated; the window only once it has been
// created.
void VoColorEditBox::SetCaption(char* text) {
  VoStateControl::SetCaption(text);
  SendEditText(edit, text);
}

void VoColorEditBox::SetInitCaption(char* text) {
  VoStateControl::SetInitCaption(text);
  SendEditText(edit, text);
}

void VoColorEditBox::Show(HWND parent, int id) { VoShowChild(this, "vocoloreditbox", parent, id); }

void VoColorEditBox::Draw(HDC hdc, RECT* rect) { VoDrawEditFrame(hdc, rect, penC, edit, isMouseOver()); }

// The flag is stored, the box repainted and the edit's window enabled or disabled to match.
void VoColorEditBox::isEnable(int flag) {
  enable = flag;
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
  EnableEdit(edit, flag);
}

// The edit becomes a child of the box under kEditId (260) once default creation has run.
int VoColorEditBox::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  if (edit) edit->Show(hwnd, kEditId);
  return 1;
}

int VoColorEditBox::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  PlaceEdit(hwnd, edit);
  return 1;
}

int VoColorEditBox::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunFramedBoxHover(this, hwnd); }

// Any notification carrying the edit's id repaints the frame; it is passed on only when it comes
// from the edit's window, with the box's id and the edit's window as lParam.
int VoColorEditBox::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kEditId) InvalidateRect(hwnd, nullptr, FALSE);
  HWND window = EditWindow(edit);
  if (window && (HWND)lParam == window) {
    SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)window);
  }
  return 1;
}

int VoColorEditBox::OnSetFocus(HWND hwnd, WPARAM, LPARAM) { return FocusEdit(hwnd, edit); }

// When the edit left a changed text, it becomes the box's caption and the parent is told with
// kVoEditTextChanged and the box's window; the buffer is freed after both.
int VoColorEditBox::OnKillFocus(HWND hwnd, WPARAM, LPARAM lParam) {
  char* text = ChangedEditText(edit, lParam, caption);
  if (text) {
    ReplaceCaption(text);
    SendMessageA(GetParent(hwnd), WM_COMMAND, kVoEditTextChanged, (LPARAM)hwnd);
    delete[] text;
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

// The edit is always a multi-line edit with a vertical scroll bar, created with the box's caption
// and listened to by the box.
VoEditBoxSen::VoEditBoxSen(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), edit(new VoMultiLineVScrollEdit(caption, x, y, width, height)) {
  edit->SetListener(this);
  SetFrameColours(penC);
  SetWhiteBackground(backGroundC);
}

VoEditBoxSen::~VoEditBoxSen() { DestroyEdit(edit); }

char* VoEditBoxSen::GetCaption() {
  if (!EditWindow(edit)) return VoStateControl::GetCaption();
  return LiveText(edit, &captionCopy);
}

void VoEditBoxSen::SetCaption(char* text) {
  VoStateControl::SetCaption(text);
  SendEditText(edit, text);
}

void VoEditBoxSen::SetInitCaption(char* text) {
  VoStateControl::SetInitCaption(text);
  SendEditText(edit, text);
}

void VoEditBoxSen::Show(HWND parent, int id) { VoShowChild(this, "voeditboxsen", parent, id); }

void VoEditBoxSen::Draw(HDC hdc, RECT* rect) { VoDrawEditFrame(hdc, rect, penC, edit, isMouseOver()); }

void VoEditBoxSen::isEnable(int flag) {
  enable = flag;
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
  EnableEdit(edit, flag);
}

int VoEditBoxSen::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The edit uses the same child id as in VoColorEditBox, 260.
  edit->Show(hwnd, VoColorEditBox::kEditId);
  return 1;
}

int VoEditBoxSen::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  PlaceEdit(hwnd, edit);
  return 1;
}

int VoEditBoxSen::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunFramedBoxHover(this, hwnd); }

// Unlike VoColorEditBox, the report carries the box's own window as lParam rather than the edit's.
int VoEditBoxSen::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == VoColorEditBox::kEditId) InvalidateRect(hwnd, nullptr, FALSE);
  HWND window = EditWindow(edit);
  if (window && (HWND)lParam == window) {
    SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  }
  return 1;
}

int VoEditBoxSen::OnSetFocus(HWND hwnd, WPARAM, LPARAM) { return FocusEdit(hwnd, edit); }

int VoEditBoxSen::OnKillFocus(HWND hwnd, WPARAM, LPARAM lParam) {
  char* text = ChangedEditText(edit, lParam, caption);
  if (text) {
    ReplaceCaption(text);
    SendMessageA(GetParent(hwnd), WM_COMMAND, kVoEditTextChanged, (LPARAM)hwnd);
    delete[] text;
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

// Only the frame colours are set here: no listener is attached and the background colours are left
// as inherited.
VoColorPopupEditBox::VoColorPopupEditBox(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), edit(new VoNoBorderPopupEditX(caption, x, y, width, height)) {
  SetFrameColours(penC);
}

VoColorPopupEditBox::~VoColorPopupEditBox() { DestroyEdit(edit); }

void VoColorPopupEditBox::Show(HWND parent, int id) { VoShowChild(this, "vocolorpopupeditbox", parent, id); }

void VoColorPopupEditBox::Draw(HDC hdc, RECT* rect) { VoDrawEditFrame(hdc, rect, penC, edit, isMouseOver()); }

int VoColorPopupEditBox::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The popup edit is created as child id 1.
  edit->Show(hwnd, kPopupEditId);
  return 1;
}

int VoColorPopupEditBox::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunFramedBoxHover(this, hwnd); }

int VoColorPopupEditBox::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  PlaceEdit(hwnd, edit);
  return 1;
}
