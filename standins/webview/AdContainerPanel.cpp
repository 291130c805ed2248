// The web-view panel stand-in: the address drawn where the page would be.
#include "base/VoCompat.h"
#include "AdContainerPanel.h"

#include <cstring>

#include "base/VoSjis.h"

AdWebView::AdWebView() { pageAddress[0] = '\0'; }

void AdWebView::SetPageAddress(const char* address) {
  VoStrCopy(pageAddress, sizeof(pageAddress), address ? address : "");
}

AdContainerPanel::AdContainerPanel(char* caption, int x, int y, int width, int height, VoApliElement* a)
    : VoPanelX(caption, x, y, width, height), app(a), webView(new AdWebView()), pageStarted(0) {}

AdContainerPanel::~AdContainerPanel() { delete webView; }

void AdContainerPanel::Show(HWND parent, int id) { ShowAs("AdContainerPanel", parent, id); }

int AdContainerPanel::OnCreate(HWND hwnd, WPARAM, LPARAM) {
  // During WM_CREATE the object does not know its window yet: the page waits for the call
  // that comes when the window is first shown to the user.
  if (hWnd == nullptr || hwnd != hWnd) return 1;
  pageStarted = 1;
  SetWindowTextA(hWnd, webView->GetPageAddress());
  InvalidateRect(hWnd, nullptr, TRUE);
  return 1;
}

void AdContainerPanel::Draw(HDC hdc, RECT* rect) {
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FillRect(hdc, rect, white);
  VoPanelX::Draw(hdc, rect);
  if (!pageStarted) return;
  HGDIOBJ old = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, RGB(80, 80, 80));
  RECT text = {rect->left + 8, rect->top + 8, rect->right - 8, rect->bottom - 8};
  DrawTextA(hdc, webView->GetPageAddress(), -1, &text, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(hdc, old);
}
