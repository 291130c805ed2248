// The clipboard picture box.
#include "base/VoCompat.h"
#include "input/VoBitmap.h"
#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"

VoBitmap::VoBitmap(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), bitmap(nullptr), ownsBitmap(0) {
  backGroundC->SetDefCr(RGB(253, 253, 253));
}

VoBitmap::~VoBitmap() { ReleasePicture(); }

void VoBitmap::Show(HWND parent, int id) {
  // The id is kept in hMenu and sent back as the WM_COMMAND id on every change.
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("VoBitmap", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoBitmap::ReleasePicture() {
  // Only a pasted copy is deleted; a picture given through SetBitMap stays with its caller.
  if (bitmap && ownsBitmap) DeleteObject(bitmap);
  bitmap = nullptr;
  ownsBitmap = 0;
}

void VoBitmap::SetBitMap(HBITMAP picture) {
  // Setting the same handle again keeps it, and its ownership, as they are.
  if (picture == bitmap) return;
  ReleasePicture();
  bitmap = picture;
}

bool VoBitmap::PasteFromClipboard(HWND hwnd) {
  // Checked first, so a clipboard without a bitmap is never opened.
  if (!IsClipboardFormatAvailable(CF_BITMAP)) return false;
  if (!OpenClipboard(hwnd)) return false;
  HBITMAP shared = (HBITMAP)GetClipboardData(CF_BITMAP);
  // Copied while the clipboard is still open. A copy at size 0 by 0 keeps the original size.
  HBITMAP copy = shared ? (HBITMAP)CopyImage(shared, IMAGE_BITMAP, 0, 0, 0) : nullptr;
  CloseClipboard();
  // On any failure the old picture stays.
  if (!copy) return false;
  ReleasePicture();
  bitmap = copy;
  ownsBitmap = 1;
  return true;
}

int VoBitmap::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM) {
  // A disabled box ignores keys.
  if (!isEnable()) return 1;
  if (wParam == VK_DELETE) {
    ReleasePicture();
    InvalidateRect(hwnd, nullptr, TRUE);
    // The parent learns of the change with the box's id and window handle.
    SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((INT_PTR)hMenu), (LPARAM)hwnd);
    return 1;
  }
  // GetKeyState below zero means Ctrl is held. The parent is told only when the paste succeeded.
  if (wParam == 'V' && GetKeyState(VK_CONTROL) < 0 && PasteFromClipboard(hwnd)) {
    InvalidateRect(hwnd, nullptr, TRUE);
    SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)LOWORD((INT_PTR)hMenu), (LPARAM)hwnd);
  }
  return 1;
}

int VoBitmap::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  SetFocus(hwnd);
  // The pressed look is drawn until release.
  select = 1;
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

int VoBitmap::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  select = 0;
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

int VoBitmap::OnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

void VoBitmap::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  // Disabled wins over focus, focus over pressed, and pressed over hover.
  COLORREF frame;
  if (!isEnable()) {
    frame = penC->GetEnableCr();
  } else if (hWnd && GetFocus() == hWnd) {
    frame = penC->GetFocusCr();
  } else {
    frame = isMouseOver() ? penC->GetOverCr() : penC->GetDefCr();
    if (isSelect()) frame = penC->GetSelectCr();
  }
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, frame));
    VoSelectObject selectPen(hdc, pen);
    // A closed one-pixel frame. Right and bottom sit one pixel in, because a RECT's right and
    // bottom edges are exclusive.
    POINT ring[5] = {{rect->left, rect->top},
                     {rect->left, rect->bottom - 1},
                     {rect->right - 1, rect->bottom - 1},
                     {rect->right - 1, rect->top},
                     {rect->left, rect->top}};
    Polyline(hdc, ring, 5);
  }
  if (caption && caption[0] != '\0') {
    // Points to pixels; a negative height asks for character height. For example, 9 points at 96
    // dpi gives -12.
    int pixels = MulDiv(fontable->GetFontSize(), -GetDeviceCaps(hdc, LOGPIXELSY), 72);
    VoGdiObject<HFONT> font(
        CreateFontA(pixels, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, fontable->GetFontMenu()));
    VoSelectObject selectFont(hdc, font);
    int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
    COLORREF oldText = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
    RECT r = *rect;
    DrawTextA(hdc, caption, -1, &r, fontable->GetFormat());
    SetTextColor(hdc, oldText);
    SetBkMode(hdc, oldMode);
  }
  if (bitmap) {
    // Zeroed so that a failed GetObjectA gives a 0 by 0 source.
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    VoOwnedDC source(CreateCompatibleDC(hdc));
    if (!source) return;
    VoSelectObject selectPicture(source, bitmap);
    int oldMode = SetStretchBltMode(hdc, COLORONCOLOR);
    // The picture is stretched into the rect minus a 20-pixel margin on each side. A 200 by 150
    // rect gives 160 by 110 at (20, 20).
    StretchBlt(hdc, rect->left + 20, rect->top + 20, rect->right - rect->left - 40, rect->bottom - rect->top - 40,
               source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    SetStretchBltMode(hdc, oldMode);
  }
}
