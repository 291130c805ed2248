// Drawing areas of forms laid out like a table whose cells may be elements of any kind: the
// keys move the focus over the rows of elements (Tab runs on into the next row), and Ctrl+C and
// Ctrl+V copy the selection as text and paste text into the cells themselves instead of
// handing the keys to the panel. The two differ only in Enter: down, or right as Tab.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoTableCPXArea.h"

#include <string>
#include <vector>

class VOFC_API VoTableAndCanpasCPXArea : public VoTableCPXArea {
 public:
  VoTableAndCanpasCPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                          VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);

  void Show(HWND parent, int id) override;
  // Enter moves down.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoTableAndCanpasCPEnterRightXArea : public VoTableCPXArea {
 public:
  VoTableAndCanpasCPEnterRightXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                                    VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);

  void Show(HWND parent, int id) override;
  // Enter moves right, as Tab.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

// Splits clipboard text into rows of cells: a TAB ends a cell, CR LF ends a cell and its row,
// a last line without CR LF is a row too. A cell keeps at most 259 bytes, never half a
// double-byte character; the bytes past that are dropped.
VOFC_API void VoSplitTableText(const char* text, std::vector<std::vector<std::string>>* rows);
