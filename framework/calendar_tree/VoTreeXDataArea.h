// The tree's drawing area: lays the open part of a VoTreeXDataList out as rows stacked in
// pre-order, draws them into its bitmap, follows the pointer, selects rows (Ctrl adds to the
// selection), opens and closes elements and tells its parent WM_COMMAND 32798 (lParam its
// window) for every click on a row. For trees of file elements it deletes, copies and pastes
// files through the clipboard and takes dropped files. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeXDataList.h"
#include "lists/VoFileListX.h"
#include "window/VoBitMapControl.h"
#include "window/VoCommands.h"

class VOFC_API VoTreeXDataArea : public VoBitMapControl {
 public:
  static const int kClickCommand = vo_cmd::kTreeRowClicked;
  static const int kDeleteCommand = 280;
  static const int kCopyCommand = 281;
  static const int kPasteCommand = 282;
  static const int kNewFolderCommand = 284;

  // Starts with a list of its own holding one root "1".
  VoTreeXDataArea(char* caption, int x, int y, int width, int height);
  // Deletes the list only when it is the area's own.
  ~VoTreeXDataArea() override;

  void Show(HWND parent, int id) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The tree menu's commands; other ids are ignored.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Follows the pointer in a loop of its own while it stays over the area.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLbuttonDclick(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Copies the dropped files into the folder under the drop point. The area does not register
  // itself for drops: an owner that wants them calls DragAcceptFiles on its window.
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  // Virtual operations added after VoBitMapControl's, in their contract order.
  // Draws first, its later siblings and their open descendants from rect's top down.
  virtual void DrawTreeElm(VoTreeXDataElement* first, HDC hdc, RECT* rect);
  // Makes the row under point.y the mouse-on element (redrawing when it changed); searches
  // first, its later siblings and their visible descendants.
  virtual void SetOnMouseRow(VoTreeXDataElement* first, POINT point);
  // Deletes every root, re-initialises the list and forgets the mouse-on and selected
  // elements; the data bottom becomes 0.
  virtual void initialize();

  // Gives every element of the open part its top from rect.top down; the data bottom becomes
  // the bottom of the last row (rect's bottom when there is no element).
  void UpdateTreeBottom(VoTreeXDataElement* first, RECT rect);
  // Clears the select flags of first, its later siblings and all their descendants.
  void initSelect(VoTreeXDataElement* first);
  // Appends the path of every selected file element in pre-order from first.
  void CreateSelectFileList(VoTreeXDataFileElement* first, VoFileListX* list);

  VoTreeXDataList* GetDataList() { return dataList; }
  // Installs the caller's list (the area's own is deleted); the caller keeps it.
  void SetDataList(VoTreeXDataList* list);
  VoTreeXDataElement* GetSelectElement() { return selectElement; }
  void SetSelectElement(VoTreeXDataElement* element) { selectElement = element; }
  VoTreeXDataElement* GetMouseOnElement() { return mouseOnElement; }
  int GetDataBottom() { return dataBottom; }

 private:
  // Runs the layout from the first root over the client width.
  void LayOutTree();
  void Redraw();
  void EndHover(HWND hwnd);
  // Selects the mouse-on element (Ctrl adds it to the selection), lays out, tells the parent.
  void SelectMouseOn();
  // The folder element a paste or drop goes into, or null.
  VoTreeXDataFileElement* DropTarget();
  // Copies every path of the drop into target's folder; a folder into itself is refused.
  void CopyDropInto(HDROP drop, VoTreeXDataFileElement* target);
  // Lists target's folder anew and forgets the selection and the mouse-on row.
  void RefreshFolder(VoTreeXDataElement* target);

  VoTreeXDataList* dataList;  // owned while listGiven is 0
  int listGiven;
  VoTreeXDataElement* mouseOnElement;  // not owned
  VoTreeXDataElement* selectElement;   // not owned
  int dataBottom;
};
