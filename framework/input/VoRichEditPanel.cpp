// The rich-edit panel: owns and frames the in-cell editor and relays its messages.
#include "base/VoCompat.h"
#include "input/VoRichEditPanel.h"

#include "base/VoScopeGuard.h"
#include "input/VoRichEditInCanpus.h"
#include "window/VoWindowInstance.h"

namespace {
// The editor's sunken edge is this wide; the panel hides it by clipping.
const int kHiddenEdge = 2;
// The background and the outline both start in this colour; Draw reads the pen's normal colour, so
// a later pen colour changes only the outline.
const COLORREF kPanelColour = RGB(0, 0, 255);
}  // namespace

VoRichEditPanel::VoRichEditPanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      edit(new VoRichEditInCanpus(caption, x, y, width, height)),
      realHeight(0) {
  // The editor keeps this panel so that a key pressed while the panel is collapsed can reopen it
  // to realHeight, which stays 0 until SetRealHeight is called.
  edit->SetPn(this);
  backGroundC->SetDefCr(kPanelColour);
  penC->SetDefCr(kPanelColour);
}

VoRichEditPanel::~VoRichEditPanel() {
  HWND editor = edit->GetHWND();
  // The window goes before the object; IsWindow skips a window that was already destroyed along
  // with the panel's own.
  if (editor && IsWindow(editor)) DestroyWindow(editor);
  delete edit;
  edit = nullptr;
}

void VoRichEditPanel::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("VoRichEditPanel", GetCaption(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top,
                               width, height, parent, hMenu, instance, nullptr);
}

// NULL_BRUSH leaves the inside unfilled, so only the outline shows and the editor's text is not
// covered.
void VoRichEditPanel::Draw(HDC hdc, RECT* rect) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject usePen(hdc, pen);
  VoSelectObject noFill(hdc, GetStockObject(NULL_BRUSH));
  Rectangle(hdc, rect->left, rect->top, rect->right, rect->bottom);
}

int VoRichEditPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The editor becomes a child of this window under kVoRichEditorId, the number by which its
  // EN_CHANGE is routed.
  edit->Show(hwnd, kVoRichEditorId);
  return 1;
}

int VoRichEditPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // Sizes arrive during creation too, before the editor has a window.
  if (!edit->GetHWND()) return 1;
  RECT client;
  GetClientRect(hwnd, &client);
  // For a client area of 100 x 20 the editor sits at (-2, -2) and is 104 x 24, so its sunken edge
  // falls outside the panel's clip.
  edit->Move(client.left - kHiddenEdge, client.top - kHiddenEdge, client.right - client.left + 2 * kHiddenEdge,
             client.bottom - client.top + 2 * kHiddenEdge, 1);
  return 1;
}

int VoRichEditPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The parent sees the same wParam, so the editor's id and notification code reach the area
  // unchanged.
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

int VoRichEditPanel::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
  return 1;
}

void VoRichEditPanel::SetRealHeight(int h) { realHeight = h; }
