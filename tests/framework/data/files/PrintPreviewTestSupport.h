// What the print preview's tests share: a preview that counts its hooks, the places of its
// parts, and choosing an entry of one of its lists as the Win32 list tells it.
#pragma once
#include "base/VoCompat.h"
#include "data/files/VoPrintPreviewDialog.h"
#include <string>

namespace preview_test {

class CountingPreview : public VoPrintPreviewDialog {
 public:
  CountingPreview(int x, int y, int w, int h, HWND owner, VoDataSet* set)
      : VoPrintPreviewDialog(const_cast<char*>("印刷プレビュー"), x, y, w, h, owner, set) {}
  void UpDate() override {
    ++updates;
    VoPrintPreviewDialog::UpDate();
  }
  int SaveFile() override {
    ++saves;
    return 1;
  }
  int OnJikkouBt(HWND hwnd, UINT message, LPARAM lParam) override {
    ++prints;
    return VoPrintPreviewDialog::OnJikkouBt(hwnd, message, lParam);
  }
  int updates = 0;
  int saves = 0;
  int prints = 0;
};

inline RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

inline std::string Text(HWND hwnd) {
  char text[256] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

// Picks the entry and sends what the Win32 list sends its parent after a pick.
inline void Choose(VoComboControl* c, int index) {
  HWND box = c->GetComboBox()->GetHWND();
  SendMessageA(box, CB_SETCURSEL, index, 0);
  SendMessageA(c->GetHWND(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE), (LPARAM)box);
}

inline void FillBlack(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
  ReleaseDC(hwnd, dc);
}

}  // namespace preview_test
