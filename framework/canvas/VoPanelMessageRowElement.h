// The message-row element of canvas forms: one row of a list (the chart program lists its
// analysis-graph definitions this way), divided into cells drawn from the row's own cell list.
// Cells that are not fixed are drawn first, fixed ones over them. A click reports the cell
// under the cursor (393), a double click the row (388), and a right click opens a menu of the
// library whose commands go to the drawing area. Also the panel list entry: a container panel
// that is a node of an X list. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoMessageRowListX.h"
#include "frame/VoPanelX.h"
#include "window/VoPanelControlElement.h"

// Sent to the form: a cell was clicked (lParam the cell), the row was double-clicked (lParam
// the row element).
const int kVoMessageRowCellClicked = 393;
const int kVoMessageRowDoubleClicked = 388;

class VOFC_API VoPanelMessageRowElement : public VoPanelControlElement {
 public:
  VoPanelMessageRowElement();
  // Deletes the cell list and with it the cells.
  ~VoPanelMessageRowElement() override;

  void Show(HWND area, int id) override;
  // Draws the cells in two passes; the row has no background of its own and is drawn even
  // when hidden.
  void Draw(HDC dc) override;
  // Reports the first cell strictly containing the cursor's x (edges belong to neither cell).
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Clears the select flag; reports the row when the cursor is strictly inside it.
  int OnLbuttonDclick(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Shows the row's menu at the cursor; 0 without a menu.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation.
  virtual void SetRMenu(int menu);

  VoMessageRowListX* GetMRList() { return mrList; }
  int GetRMenu() { return rMenu; }

 protected:
  void DrawCell(HDC dc, VoMessageRowElement* cell, int t, int b);

  VoMessageRowListX* mrList;  // owned, with its cells
  int rMenu;
};

class VOFC_API VoPanelListXElement : public VoPanelX, public VoListXElement {
 public:
  VoPanelListXElement(char* caption, int x, int y, int width, int height);
  ~VoPanelListXElement() override;
  // Creates no window: a class deriving from it creates its own.
  void Show(HWND parent, int id) override;
};
