// The drawing area of a ruled table of cells: the keys move the focus over the grid of cells
// respecting merged cells, borders are set over a selected block, cells are merged and split
// again, and the clipboard keys and Delete go to the panel as commands (514, 515, 516, 518).
// Reference mode is that of the rich-edit panel, in which table cells are edited. Field and
// virtual order are a contract: the table sheet and the programs derive from it.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "window/VoCommands.h"

class VoPanelLineElement;
class VoPanelTableEditElement;

class VOFC_API VoTableCPXArea : public VoSimpleTableCPXArea {
 public:
  VoTableCPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                 VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);
  // Deletes its three lists (never the cells in them).
  ~VoTableCPXArea() override;

  void Show(HWND parent, int id) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Also records where a dragged picture landed (512 to the parent).
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Tab, the arrows and Enter move over the grid (merged cells are one stop); Delete and
  // Ctrl+C, X, V go to the parent; Ctrl+A selects everything; other keys go to the focus cell.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Also forgets the block, the merges and their top-left cells.
  void InitControl() override;

  VoPanelControlWrapListList* GetKeisenListList() { return keisenListList; }
  int IsCutMode() { return cutMode; }
  void IsCutMode(int on) { cutMode = on; }
  VoPanelControlWrapList* GetConnectPrevElmList() { return connectPrevElmList; }
  VoPanelControlWrapList* GetConnectKeyElmList() { return connectKeyElmList; }

  // Fills block with the rows of the selected rectangle of cells; leaves it empty when the
  // selection or either of its ends is not in the grid.
  void PrepareKeisenHensyuList(VoPanelControlWrapListList* block);
  // The border setters: one side of the cells of the block gets the on flag, pen style, width,
  // colour and the line's dash pattern (none without a line).
  void DrawTopLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                   VoPanelLineElement* line);
  void DrawLeftLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                    VoPanelLineElement* line);
  void DrawRightLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                     VoPanelLineElement* line);
  void DrawBottomLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                      VoPanelLineElement* line);
  void DrawNakaHorizonLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                           VoPanelLineElement* line);
  void DrawNakaVerticalLine(VoPanelControlWrapListList* block, int on, int style, int penWidth, COLORREF colour,
                            VoPanelLineElement* line);

  // Merges the cells of the block from topLeft to bottomRight: topLeft spans the block less
  // one pixel right and bottom, the others are hidden (size 0) under it.
  void ConnectElm(VoPanelTableEditElement* topLeft, VoPanelTableEditElement* bottomRight);
  // Splits the merge of topLeft: every cell of it goes back one pixel inside its grid lines.
  void UnConnectElm(VoPanelTableEditElement* topLeft);
  void ConnectViewElm(VoPanelTableEditElement* topLeft, VoPanelTableEditElement* bottomRight);
  void ConnectHideElm(VoPanelTableEditElement* topLeft, VoPanelTableEditElement* cell);
  // Lays every merge out again from its header labels (after sizes changed).
  void AdjustConnectElm();
  // The first selected cell that is the top-left cell of a merge, or null.
  VoPanelTableEditElement* IsConnectViewElmAble();
  // The top-left cell of the merge that covers cell, or null.
  VoPanelTableEditElement* GetConnectKeyElmAble(VoPanelTableEditElement* cell);
  VoPanelTableEditElement* GetConnectLeftTopElm();
  VoPanelTableEditElement* GetConnectRightBottomElm();
  // The element with a value lying furthest right (furthest down); the later one on a tie.
  VoPanelControlElement* GetRightValueEndElm();
  VoPanelControlElement* GetBottomValueEndElm();

 protected:
  // 1 while a formula is typed in the rich-edit panel opened at its full height.
  int IsTableReferenceMode();
  // One navigation key over the grid with the merge rules; 0 when it is not handled.
  int MoveOverTable(HWND hwnd, int key);
  // The focus goes from the focus cell to target, after the view scrolled by command (0: none).
  void MoveFocusTo(HWND hwnd, VoPanelControlElement* target, int scrollCommand);
  // Sends a scroll command to the bar it is for, when that bar is shown.
  void ScrollBy(int command, int amount);
  // Ctrl+A: every selectable element becomes selected.
  void SelectAll(HWND hwnd);
  // The rows of cells the block and value-end operations read: the key grid, which holds the
  // cells row by row; a form without one offers its edit lists.
  VoPanelControlWrapListList* CellRows();
  // The block is reset (both merge flags 0, both links null) and removed from both lists.
  void ForgetConnect(VoPanelTableEditElement* cell);

  // What the table-and-canvas areas share (VoTableAndCanpasCPXArea.cpp): their keys, with
  // Enter standing for enterKey, their text copy and their text paste.
  int CanpasKeyDown(HWND hwnd, WPARAM key, LPARAM lParam, int enterKey);
  int CanpasMove(HWND hwnd, int key);
  void CanpasPaste(HWND hwnd);

  VoPanelControlWrapListList* keisenListList;  // owned (rows and entries only)
  int cutMode;
  VoPanelControlWrapList* connectPrevElmList;  // owned (entries only)
  VoPanelControlWrapList* connectKeyElmList;   // owned (entries only)
};
