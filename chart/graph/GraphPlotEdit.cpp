// The canvas' in-place text editor: the frame that carries it, the rich edit's keys and focus,
// and reading the typed text back.
#include "base/VoCompat.h"
#include "graph/GraphPlotEdit.h"

#include <richedit.h>

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "graph/GraphSettei.h"
#include "window/VoWindowInstance.h"

namespace {
// Background of the in-place editor, set on the inner editor in its constructor and sent to the
// rich edit once its window exists.
const COLORREF kEditBack = RGB(243, 243, 243);
// The rich edit's own border lies this far outside the frame on every side.
const int kBorderOutside = 2;
}  // namespace

// The frame owns its inner editor object and links it back to itself. No window exists until Show
// and then OnCreate run.
GraphPlotEdit::GraphPlotEdit(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), edit(nullptr), value(0) {
  edit = new GraphPlotEditInCanpus(const_cast<char*>(""), 0, 0, width, height);
  edit->SetGraphPlotEdit(this);
}

// The inner window is destroyed first if it still exists, and then the object it belongs to is
// deleted.
GraphPlotEdit::~GraphPlotEdit() {
  if (edit->GetHWND() != nullptr && IsWindow(edit->GetHWND())) DestroyWindow(edit->GetHWND());
  delete edit;
}

// The id becomes the child window's id through the hMenu argument.
void GraphPlotEdit::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("GraphPlotEdit", GetCaption(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width,
                               height, parent, hMenu, VoWindowInstance(parent), nullptr);
}

// Outlines r with a one-pixel frame. The right and bottom use -1 because a RECT's right and bottom
// edges lie outside it.
void GraphPlotEdit::Draw(HDC hdc, RECT* r) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject selPen(hdc, pen);
  MoveToEx(hdc, r->left, r->top, nullptr);
  LineTo(hdc, r->left, r->bottom - 1);
  LineTo(hdc, r->right - 1, r->bottom - 1);
  LineTo(hdc, r->right - 1, r->top);
  LineTo(hdc, r->left, r->top);
}

// The rich edit can only be created here, once the frame has a window to be its parent.
int GraphPlotEdit::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnCreate(hwnd, wParam, lParam);
  edit->Show(hwnd, kEditorId);
  if (edit->GetHWND() != nullptr)
    SendMessageA(edit->GetHWND(), EM_SETBKGNDCOLOR, 0, (LPARAM)edit->GetBackGroundC()->GetDefCr());
  return 1;
}

// The rich edit is stretched past the frame on every side so its own client edge is hidden. For
// example, a 200x30 client gives the edit (-2,-2) and 204x34.
int GraphPlotEdit::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  if (edit->GetHWND() != nullptr)
    edit->Move(-kBorderOutside, -kBorderOutside, r.right + 2 * kBorderOutside, r.bottom + 2 * kBorderOutside, 1);
  return 1;
}

// Key presses that reach the frame are handed to the canvas window as they are.
int GraphPlotEdit::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  if (parent != nullptr) SendMessageA(parent, WM_KEYDOWN, wParam, lParam);
  return 1;
}

void GraphPlotEdit::SetValue(int v) { value = v; }

// Sets the text and the look before Fontinitialize applies them, so the editor opens showing the
// given colour, face and size.
void GraphPlotEdit::OpenAt(int x, int y, const char* text, COLORREF textCr, const char* face, int size) {
  if (hWnd == nullptr) return;
  Move(x, y, kEditorWidth, kEditorHeight, 1);
  HWND editWindow = edit->GetHWND();
  if (editWindow == nullptr) return;
  SetWindowTextA(editWindow, text != nullptr ? text : "");
  Fontable* font = edit->GetFontable();
  font->GetFontC()->SetDefCr(textCr);
  if (face != nullptr) font->SetFontMenu(const_cast<char*>(face));
  font->SetFontSize(size);
  SetFocus(editWindow);
  edit->Fontinitialize();
}

// The editor is hidden by shrinking it to zero size at the same place, so it can be reopened with
// OpenAt without being created again.
void GraphPlotEdit::Close() {
  if (edit->GetHWND() != nullptr) SetWindowTextA(edit->GetHWND(), "");
  if (hWnd != nullptr) Move(left, top, 0, 0, 1);
}

GraphPlotEditInCanpus::GraphPlotEditInCanpus(char* caption, int x, int y, int width, int height)
    : VoEditInCanpus(caption, x, y, width, height), editedObject(nullptr), settei(nullptr), frame(nullptr), yOffset(0) {
  backGroundC->SetDefCr(kEditBack);
}

GraphPlotEditInCanpus::~GraphPlotEditInCanpus() {}

// Adding ENM_CHANGE makes the rich edit report changes to its text.
void GraphPlotEditInCanpus::Show(HWND parent, int id) {
  // A failed creation is shown in the "CreateWindow:error" box and leaves no window, so the
  // text tool reads an empty text and creates nothing.
  HWND hwnd = CreateEditWindow(parent, id, WS_EX_CLIENTEDGE, "RichEdit20A", "",
                               WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN);
  if (hwnd == nullptr) return;
  LRESULT mask = SendMessageA(hwnd, EM_GETEVENTMASK, 0, 0);
  SendMessageA(hwnd, EM_SETEVENTMASK, 0, mask | ENM_CHANGE);
}

// Notifications are handled first and then also given to the edit's own procedure. Other messages
// go through the routing for the listed kinds only.
LRESULT GraphPlotEditInCanpus::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    OnNotify(hwnd, wParam, lParam);
    return CallEditProc(hwnd, message, wParam, lParam);
  }
  return RouteEditMessage(hwnd, message, wParam, lParam,
                          kRouteSetFocus | kRouteKillFocus | kRouteKeyDown | kRouteChar | kRouteMouseMove);
}

int GraphPlotEditInCanpus::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoControl::OnKeyDown(hwnd, wParam, lParam);
}

int GraphPlotEditInCanpus::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSetFocus(hwnd, wParam, lParam);
  return 1;
}

// Focus lost to anything other than the canvas ends the tool and collapses the frame without
// reading the text. Focus moving to the canvas keeps the editor open, so the canvas's next press
// can finish the text.
int GraphPlotEditInCanpus::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND gaining = (HWND)wParam;
  if (settei != nullptr && settei->toolInProgress && gaining != settei->canvasHwnd) {
    settei->toolInProgress = 0;
    if (frame != nullptr && frame->GetHWND() != nullptr) frame->Move(frame->GetLeft(), frame->GetTop(), 0, 0, 1);
  }
  VoEditInCanpus::OnKillFocus(hwnd, wParam, lParam);
  return 1;
}

void GraphPlotEditInCanpus::Fontinitialize() { VoEdit::Fontinitialize(); }

int GraphPlotEditInCanpus::ReadText(char* out, int size) {
  if (out == nullptr || size < 1) return 0;
  out[0] = '\0';
  if (hWnd == nullptr) return 0;
  // WM_GETTEXT, not a buffer sized by the text length: a rich edit counts its length in
  // characters, so a Japanese text would be read half.
  char whole[kTextSize] = {0};
  SendMessageA(hWnd, WM_GETTEXT, sizeof(whole), (LPARAM)whole);
  // Ends the text at the buffer's last byte however much the rich edit wrote, so a longer text is
  // cut to kTextSize - 1 bytes.
  whole[sizeof(whole) - 1] = '\0';
  return (int)VoStrCopy(out, (size_t)size, whole);
}
