// The tool bar's menu drop-down (the save menu and the recent documents).
#pragma once
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"

// The save menu and the recent-documents drop-down: a drop-down that keeps the row the user
// chose. Its select button folds it before telling the tool bar, and folding draws the rows
// again without a hover row, which empties the drop-down's own chosen text: the workspace reads
// the choice with GetSelectStr when the bar passes the button's 32916 on.
class HomeMenuPopup : public VoComboPopup {
 public:
  HomeMenuPopup();
  ~HomeMenuPopup() override;
  // The hover row becomes the choice, then the button is told.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Enter chooses as a click does.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The last row chosen ("" before any).
  char* GetSelectStr() override { return chosen; }

 private:
  char chosen[kSelStrSize];
};
