// The drawing area of a canvas form: the child window on which the form's windowless elements
// live. It paints the visible elements into its back bitmap (fixed header bands on top), keeps
// the lists through which elements are found (mouse lists, focus list, key grid, selection,
// fixed rows and columns), and lends each element kind one shared real window (edits,
// drop-down lists, calendar, tooltip, drag windows) that it creates only when an element of
// that kind was made before its own window. Field and virtual order are a contract with the
// programs, which derive their own areas from it.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "frame/VoComboPopup.h"
#include "frame/VoDivider.h"
#include "input/DragArea.h"
#include "input/VoColorPanel.h"
#include "input/VoEditBox.h"
#include "input/VoEditInCanpus.h"
#include "input/VoSansyoEditInCanpus.h"
#include "input/VoSuusikiEdit.h"
#include "lists/VoIntListX.h"
#include "window/VoBitMapControl.h"
#include "window/VoPanelControlElement.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"
#include "window/VoCommands.h"

#include <commctrl.h>

class VoApliElement;
class VoScrollControl2;
class VoRichEditPanel;
class VoFileListX;

// Window ids the shared windows are shown with, and the area's own command numbers.
const int kVoAreaEditId = 454;         // the shared edit
const int kVoAreaRichEditId = 456;     // the rich-edit panel
const int kVoAreaSansyoEditId = 480;   // the reference edit
const int kVoAreaSuusikiEditId = 594;  // the formula edit
const int kVoAreaMenuDelete = 256;     // "削除" of the drop-down menus
const int kVoAreaRadioChosen = 427;
const int kVoAreaToolText = vo_cmd::kAreaToolTip;
const int kVoAreaPictureDelete = vo_cmd::kSheetPictureDelete;  // "削除" of the picture menu
const int kVoAreaPictureToFront = 483;
// Commands the area sends its parent (the form).
const int kVoAreaColumnResized = 494;                   // lParam the area; the form reads the element and width
const int kVoAreaRowResized = 495;                      // lParam the area; the element and height
const int kVoAreaDividerMoved = vo_cmd::kDividerMoved;  // lParam the divider element
const int kVoAreaElementsChanged = 32922;               // lParam 0; the elements are in GetChangeList()

struct VoSharedWindowRow;

class VOFC_API VoCanpusPanelXArea : public VoBitMapControl {
 public:
  VoCanpusPanelXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                     VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);
  // Deletes the lists it made and the shared windows (destroying those that were created);
  // never an element.
  ~VoCanpusPanelXArea() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Remakes the bitmap, redraws and collapses every shared window that was created.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Without the left button: hover tracking under capture. With it: one step of the drag the
  // press began (column or row resize, picture, divider, rubber band with auto-scroll).
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Focus, selection and drag start; a press on an armed column or row edge starts a resize.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Ends a resize (494, 495), a picture or divider drag (32912) and the selection.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Tab, arrows and Enter move the focus over the key grid; Delete clears, Ctrl+C copies and
  // Ctrl+V pastes; other keys go to the focused element. 0 when a navigation key finds no
  // focused element, Left reaches the start of its row, or a copy fails.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The right-click menu RMenu at the cursor plus (10, 10), or the element's own handler.
  int OnRButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Timers that elements start on the area reach the element under the mouse.
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Handed to the form, which scrolls.
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLbuttonDclick(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Background and frame, the visible elements, the pictures, then the fixed bands.
  void Draw() override;
  using VoBitMapControl::Draw;
  // Also takes WM_MOUSELEAVE, which ends the hover when the pointer left the area from an
  // element (the hover loop lets go of the capture over an element).
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  virtual void DrawFix();
  virtual void DrawRightFix();
  virtual void DrawGazouPnlList();
  // Empties the lists for new content; create flags, fixed values and shared windows stay.
  virtual void InitControl();
  virtual void PrepareDragStart(HWND hwnd, UINT message, LPARAM lParam);
  virtual void PrepareMouseOnElmLbt(HWND hwnd, UINT message, LPARAM lParam);
  virtual void DragAndRenewSelectionList(HWND hwnd);
  virtual void DragAndRenewFocus(HWND hwnd);
  virtual void CeheckSelectionMouseonElm();
  // Non-zero while a derived area drags something itself; 0 here.
  virtual int IsDraggingElement();

  // Ends a column or row resize that a drag changed: 494 or 495 to the parent, with the new
  // size readable while the parent handles it. 1 when it ended one.
  int RenewResizeFixLb(HWND hwnd, UINT message, LPARAM lParam);
  // 0 while a column or row resize is armed; otherwise clears the header-drag flags, 1.
  int IsResizing();
  // The first picture of the picture list that is pressed becomes the dragged one.
  void PrepareGazouDragStart();
  // The first shown, pressed divider becomes the dragged one, with its limits.
  void PrepareDividerDragStart();
  // The selected element lying furthest up and left, and furthest down and right; null for
  // an empty selection.
  VoPanelControlElement* GetSelectionLeftTopElm();
  VoPanelControlElement* GetSelectionRightBottomElm();

  // Redraws one element in place, unless it lies under a fixed band; invalidates the window.
  void RedrawElm(VoPanelControlElement* e);
  // Drops every reference the area keeps to an element of list (element under the mouse,
  // dragged picture, drop target, tooltip element, selection): the form calls it before it
  // deletes those elements.
  void ForgetElementsOf(VoPanelElementList* list);
  void AddFixColumnControl(VoPanelControlElement* e);
  void AddFixColumnControlNonResize(VoPanelControlElement* e);
  void AddFixRowControl(VoPanelControlElement* e);
  void AddFixRowControlNonResize(VoPanelControlElement* e);
  void AddFixRightColumnControl(VoPanelControlElement* e);
  void AddFixBottomRowControl(VoPanelControlElement* e);
  void SetFixCornerElm(VoPanelControlElement* e);
  VoPanelControlElement* GetFixCornerElm() { return fixCornerElm; }

  // Accessors.
  VoApliElement* GetApliElement() { return apli; }
  VoPanelControlWrapList* GetMouseCheckList() { return mouseCheckList; }
  VoPanelControlWrapList* GetGazouMouseCheckList() { return gazouMouseCheckList; }
  VoPanelControlWrapList* GetFocusElmList() { return focusElmList; }
  VoPanelControlWrapElement* GetFocusWrapElement() { return focusWrapElement; }
  void InitFocusWrapElement() { focusWrapElement = nullptr; }
  VoPanelControlWrapListList* GetKeyDownListList() { return keyDownListList; }
  VoPanelControlWrapList* GetUpdElmList() { return updElmList; }
  VoPanelControlElement* GetMouseOnElement() { return mouseOnElement; }
  void SetMouseOnElement(VoPanelControlElement* e) { mouseOnElement = e; }
  void InitMouseOnElm() { mouseOnElement = nullptr; }
  VoPanelControlElement* GetGazouLbtOnElement() { return gazouLbtOnElement; }
  void InitGazouLbtOnElement() { gazouLbtOnElement = nullptr; }
  VoPanelControlWrapList* GetSelectionList() { return selectionList; }
  VoPanelControlWrapList* GetSelectionTrueList() { return selectionTrueList; }
  VoPanelControlWrapList* GetEditElmList() { return editElmList; }
  VoPanelControlWrapListList* GetMovableprintList() { return movableprintList; }
  VoPanelControlWrapListList* GetTableCtlListList() { return tableCtlListList; }
  VoComboPopup* GetComboPop() { return comboPop; }
  void SetVoComboPopup(VoComboPopup* p) { comboPop = p; }
  VoComboCheckPopup* GetComboCheckPop() { return comboCheckPop; }
  VoCarenderPopup* GetCarenderPop() { return carenderPop; }
  VoEditMultiLine* GetVoEditMultiLine() { return editMultiLine; }
  VoEditInCanpus* GetVoEdit() { return edit; }
  VoEditInCanpus* GetVoHankakuEdit() { return hankakuEdit; }
  VoEditInCanpus* GetVoNumberEdit() { return numberEdit; }
  VoEditInCanpus* GetVoPassEdit() { return passEdit; }
  VoSansyoEditInCanpus* GetVoSansyoEdit() { return sansyoEdit; }
  VoRichEditPanel* GeVoRichEdit() { return richEdit; }
  VoSuusikiEdit* GetVoSuusikiEdit() { return suusikiEdit; }
  // The client rectangle as last read, for the table cells that keep a pointer to it.
  RECT* GetClientRectP() { return &rect; }
  void SetGazouVoPanelElementList(VoPanelElementList* list) { gazouList = list; }
  VoPanelElementList* GetGazouVoPanelElementList() { return gazouList; }
  VoPanelElementList* GetPanelElementList() { return elmList; }
  VoScrollControl2* GetVerticalScroll() { return verticalBar; }
  VoScrollControl2* GetHorizonScroll() { return horizonBar; }
  void SetDrawLeft(int* offset) { drawLeftP = offset; }
  void SetDrawTop(int* offset) { drawTopP = offset; }
  // The form's scroll offsets; 1 while the area is not pointed at a form.
  int GetDrawLeft() { return drawLeftP ? *drawLeftP : 1; }
  int GetDrawTop() { return drawTopP ? *drawTopP : 1; }
  VoPanelControlWrapList* GetFixColumnElmList() { return fixColumnElmList; }
  VoPanelControlWrapList* GetFixRowElmList() { return fixRowElmList; }
  VoPanelControlWrapList* GetRightFixColumnElmList() { return rightFixColumnElmList; }
  VoPanelControlWrapList* GetBottomFixRowElmList() { return bottomFixRowElmList; }
  VoPanelControlWrapList* GetFixRowPrintKeyElmList() { return fixRowPrintKeyElmList; }
  void SetFixTop(int v) { fixTop = v; }
  int GetFixTop() { return fixTop; }
  void SetFixLeft(int v) { fixLeft = v; }
  int GetFixLeft() { return fixLeft; }
  void SetFixRight(int v) { fixRight = v; }
  void SetFixBottom(int v) { fixBottom = v; }
  int* GetFixDrawTop() { return &fixDrawTop; }
  int* GetFixDrawLeft() { return &fixDrawLeft; }
  DragArea* GetDragArea() { return dragArea; }
  DragLine* GetDragLine() { return dragLine; }
  SetsumeiArea* GetSetsumeiArea() { return setsumeiArea; }
  VoPanelControlWrapList* GetResizeColumnFixList() { return resizeColumnFixList; }
  void InitResizeColumnFixList() {
    resizeColumnFixList->Release();
    resizeColumnFixList->initialize();
  }
  VoPanelControlWrapList* GetResizeRowFixList() { return resizeRowFixList; }
  void InitResizeRowFixList() {
    resizeRowFixList->Release();
    resizeRowFixList->initialize();
  }
  int GetResizeColumnWidth() { return resizeColumnWidth; }
  VoPanelControlWrapList* GetResizeColumnList() { return resizeColumnList; }
  VoPanelControlElement* GetResizeColumnElement() { return resizeColumnElement; }
  void InitResizeColumnElement() { resizeColumnElement = nullptr; }
  int GetResizeRowHeight() { return resizeRowHeight; }
  VoPanelControlWrapList* GetResizeRowList() { return resizeRowList; }
  VoPanelControlElement* GetResizeRowElement() { return resizeRowElement; }
  void InitResizeRowElement() { resizeRowElement = nullptr; }
  int GetDrawSukimaTop() { return drawSukimaTop; }
  void SetDrawSukimaTop(int v) { drawSukimaTop = v; }
  int GetDrawSukimaLeft() { return drawSukimaLeft; }
  void SetDrawSukimaLeft(int v) { drawSukimaLeft = v; }
  VoColorPopup* GetColorPop() { return colorPop; }
  void SetColorPop(VoColorPopup* p) { colorPop = p; }
  VoPanelControlWrapListList* GetRadioBtListList() { return radioBtListList; }
  HWND GetHTool() { return hTool; }
  RECT* GetMouseMoveEscapeRect() { return &mouseMoveEscapeRect; }
  RECT* GetMouseMoveEscapeRect2() { return &mouseMoveEscapeRect2; }
  VoPanelControlWrapList* GetMessageRowList() { return messageRowList; }
  void SetDropFileElm(VoPanelControlElement* e) { dropFileElm = e; }
  VoFileListX* GetSelectVoFileListX() { return selectVoFileListX; }
  void SetDragFilelistBl(bool v) { dragFilelistBl = v; }
  int GetRMenu() { return rMenu; }
  void SetRMenu(int id) { rMenu = id; }
  VoIntListX* GetUnenableMenuList() { return unenableMenuList; }
  VoPanelControlWrapList* GetChangeList() { return changeList; }
  VoPanelControlWrapList* GetDividerList() { return dividerList; }
  VoPanelControlWrapList* GetDropFileList() { return dropFileList; }
  void InitDividerLbtOnElement() { dividerLbtOnElement = nullptr; }
  ShadowDivider* GetShadowDivider() { return shadowDivider; }

  // Create flags: each raises the creation of one shared window in OnCreate, or at once when
  // the area's window already exists (a factory called after Show still gets a window).
  void IsComboCreateBl(int v) { SetCreateFlag(&isComboCreateBl, v); }
  int IsComboCreateBl() { return isComboCreateBl; }
  void IsComboCheckCreateBl(int v) { SetCreateFlag(&isComboCheckCreateBl, v); }
  int IsComboCheckCreateBl() { return isComboCheckCreateBl; }
  void IsCarenderPopCreateBl(int v) { SetCreateFlag(&isCarenderPopCreateBl, v); }
  int IsCarenderPopCreateBl() { return isCarenderPopCreateBl; }
  void IsEditMultiCreateBl(int v) { SetCreateFlag(&isEditMultiCreateBl, v); }
  int IsEditMultiCreateBl() { return isEditMultiCreateBl; }
  void IsEditCreateBl(int v) { SetCreateFlag(&isEditCreateBl, v); }
  int IsEditCreateBl() { return isEditCreateBl; }
  void IsEditHankakuCreateBl(int v) { SetCreateFlag(&isEditHankakuCreateBl, v); }
  int IsEditHankakuCreateBl() { return isEditHankakuCreateBl; }
  void IsEditNumberCreateBl(int v) { SetCreateFlag(&isEditNumberCreateBl, v); }
  int IsEditNumberCreateBl() { return isEditNumberCreateBl; }
  void IsEditPassCreateBl(int v) { SetCreateFlag(&isEditPassCreateBl, v); }
  int IsEditPassCreateBl() { return isEditPassCreateBl; }
  void IsSansyoEditCreateBl(int v) { SetCreateFlag(&isSansyoEditCreateBl, v); }
  int IsSansyoEditCreateBl() { return isSansyoEditCreateBl; }
  void IsRichEditCreateBl(int v) { SetCreateFlag(&isRichEditCreateBl, v); }
  int IsRichEditCreateBl() { return isRichEditCreateBl; }
  void IsSuusikiEditCreateBl(int v) { SetCreateFlag(&isSuusikiEditCreateBl, v); }
  int IsSuusikiEditCreateBl() { return isSuusikiEditCreateBl; }
  void IsDragAreaCreateBl(int v) { SetCreateFlag(&isDragAreaCreateBl, v); }
  int IsDragAreaCreateBl() { return isDragAreaCreateBl; }
  void IsRcCreateBl(int v) { SetCreateFlag(&isRcCreateBl, v); }
  int IsRcCreateBl() { return isRcCreateBl; }
  void IsToolCreateBl(int v) { SetCreateFlag(&isToolCreateBl, v); }
  int IsToolCreateBl() { return isToolCreateBl; }
  void IsDividerCreateBl(int v) { SetCreateFlag(&isDividerCreateBl, v); }
  int IsDividerCreateBl() { return isDividerCreateBl; }

 protected:
  // Sets a create flag; a raised flag whose window is missing while the area's window exists
  // creates it now.
  void SetCreateFlag(int* flag, int v);
  // Creates every shared window that is wanted (flag or lists) and has no window yet.
  void CreateWantedSharedWindows(HWND hwnd);
  // Draws e into the bitmap when its rectangle meets the visible content window (strict
  // comparisons: an element whose edge only touches the window is not drawn).
  void DrawIfVisible(VoPanelControlElement* e, RECT* client);
  // Empties a row of entries (never the elements).
  static void Empty(VoPanelControlWrapList* row);
  static void Empty(VoPanelControlWrapListList* rows);
  // Destroys the window of a shared control when it is still bound to it.
  static void DestroyShared(VoControl* c);
  // Collapses a shared window that was created to 0,0 with size 0 by 0.
  static void Collapse(VoControl* c);
  void CreateTooltip(HWND hwnd);
  // Command 483: the picture under the mouse is drawn last, above the other pictures.
  void BringPictureToFront(HWND hwnd);
  // Command 427: the other members of the chosen radio element's group lose their mark.
  void ClearRadioGroup(VoPanelControlElement* chosen);
  // Command 436: the tooltip shows the element's caption over the element.
  void ShowToolText(VoPanelControlElement* e);
  // The shared edit that owns a notification id, or null when it was not made.
  VoControl* SharedEditOf(int id);
  // Whether focus is the window of one of the shared edits that give the keyboard focus to
  // the area when a sweep selects several elements.
  bool SharedEditFocused(HWND focus);
  // The steps of the hover loop and of a drag (VoCanpusPanelXAreaMouse.cpp).
  int TrackHover(HWND hwnd);
  int ResizeHover(HWND hwnd, POINT p);
  void HeaderHover(HWND hwnd, POINT p);
  bool ElementHover(HWND hwnd, POINT p);
  void EndHover(HWND hwnd);
  void ForgetHover(HWND hwnd);
  void DragStep(HWND hwnd);
  void ShowSizeLabel(HWND hwnd, POINT p, int size);
  void AutoScroll(HWND hwnd, POINT screen);
  void SetCursorOnce(HCURSOR cursor);
  // Ends a picture drag: the element under the picture's top-left corner is recorded as the
  // picture's left-top element and returned (null when none); the picture is no longer dragged.
  VoPanelControlElement* DropPicture();
  // The steps of the keys (VoCanpusPanelXAreaKeys.cpp).
  int MoveFocus(HWND hwnd, int key);
  void ClearElements(HWND hwnd);
  int CopySelection(HWND hwnd);
  void PasteClipboard(HWND hwnd);
  void PasteText(HWND hwnd);

 private:
  // The one table of the shared windows (VoCanpusPanelXAreaShared.h): construction,
  // teardown, creation, resizing, forgetting an element and the edit look-ups walk it.
  template <typename Fn>
  void ForEachSharedWindow(Fn fn);

 protected:
  VoApliElement* apli;                          // not owned
  VoPanelControlWrapList* mouseCheckList;       // owned (entries only)
  VoPanelControlWrapList* gazouMouseCheckList;  // owned (entries only)
  VoPanelControlWrapList* focusElmList;         // owned (entries only)
  VoPanelControlWrapElement* focusWrapElement;  // owned by focusElmList or a key-grid row
  VoPanelControlWrapListList* keyDownListList;  // owned (rows and entries only)
  VoPanelControlWrapList* updElmList;           // owned (entries only)
  VoPanelControlElement* mouseOnElement;        // not owned
  VoPanelControlElement* gazouLbtOnElement;     // not owned
  POINT grabPoint;
  VoPanelControlWrapList* selectionList;         // owned (entries only)
  VoPanelControlWrapList* selectionTrueList;     // owned (entries only)
  VoPanelControlWrapList* editElmList;           // owned (entries only)
  VoPanelControlWrapListList* movableprintList;  // owned (rows and entries only)
  VoPanelControlWrapListList* tableCtlListList;  // owned (rows and entries only)
  VoComboPopup* comboPop;                        // owned
  int isComboCreateBl;
  VoComboCheckPopup* comboCheckPop;  // owned
  int isComboCheckCreateBl;
  VoCarenderPopup* carenderPop;  // owned
  int isCarenderPopCreateBl;
  VoEditMultiLine* editMultiLine;  // owned
  int isEditMultiCreateBl;
  VoEditInCanpus* edit;  // owned
  int isEditCreateBl;
  VoEditInCanpus* hankakuEdit;  // owned
  int isEditHankakuCreateBl;
  VoEditInCanpus* numberEdit;  // owned
  int isEditNumberCreateBl;
  VoEditInCanpus* passEdit;  // owned
  int isEditPassCreateBl;
  VoSansyoEditInCanpus* sansyoEdit;  // owned
  int isSansyoEditCreateBl;
  VoRichEditPanel* richEdit;  // owned
  int isRichEditCreateBl;
  VoSuusikiEdit* suusikiEdit;  // owned
  int isSuusikiEditCreateBl;
  VoPanelElementList* elmList;                    // not owned: the form's element list
  VoPanelElementList* gazouList;                  // not owned: the form's image list
  VoScrollControl2* verticalBar;                  // not owned
  VoScrollControl2* horizonBar;                   // not owned
  int* drawLeftP;                                 // not owned: the form's DrawLeft
  int* drawTopP;                                  // not owned: the form's DrawTop
  VoPanelControlWrapList* fixColumnElmList;       // owned (entries only)
  VoPanelControlWrapList* fixRowElmList;          // owned (entries only)
  VoPanelControlWrapList* rightFixColumnElmList;  // owned (entries only)
  VoPanelControlWrapList* bottomFixRowElmList;    // owned (entries only)
  VoPanelControlWrapList* fixRowPrintKeyElmList;  // owned (entries only)
  VoPanelControlElement* fixCornerElm;            // not owned
  int fixTop;
  int fixLeft;
  int fixRight;
  int fixBottom;
  int fixDrawTop;
  int fixDrawLeft;
  DragArea* dragArea;  // owned
  int isDragAreaCreateBl;
  POINT dragStartScreen;
  HCURSOR arrowCursor;   // shared system cursor
  HCURSOR columnCursor;  // shared system cursor
  HCURSOR rowCursor;     // shared system cursor
  int reserved;
  int headerRowDrag;
  int headerColumnDrag;
  VoPanelControlWrapList* resizeColumnFixList;  // owned (entries only)
  VoPanelControlWrapList* resizeRowFixList;     // owned (entries only)
  int resizeColumnWidth;
  VoPanelControlWrapList* resizeColumnList;    // owned (entries only)
  VoPanelControlElement* resizeColumnElement;  // not owned
  int columnResizeOn;
  int columnResizeArmed;
  int resizeRowHeight;
  VoPanelControlWrapList* resizeRowList;    // owned (entries only)
  VoPanelControlElement* resizeRowElement;  // not owned
  int rowResizeOn;
  int rowResizeArmed;
  DragLine* dragLine;          // owned
  SetsumeiArea* setsumeiArea;  // owned
  int isRcCreateBl;
  int drawSukimaTop;
  int drawSukimaLeft;
  VoColorPopup* colorPop;                       // not owned: set by the owner
  VoPanelControlWrapListList* radioBtListList;  // owned (rows and entries only)
  int isToolCreateBl;
  TOOLINFOA toolInfo;
  HWND hTool;                          // a child of the area, destroyed with it
  VoPanelControlElement* toolElement;  // not owned
  RECT mouseMoveEscapeRect;
  RECT mouseMoveEscapeRect2;
  VoPanelControlWrapList* messageRowList;  // owned (entries only)
  VoPanelControlElement* dropFileElm;      // not owned
  VoFileListX* selectVoFileListX;          // owned
  bool dragFilelistBl;
  int rMenu;
  VoIntListX* unenableMenuList;                // owned
  VoPanelControlWrapList* changeList;          // owned (entries only)
  VoPanelControlWrapList* dividerList;         // owned (entries only)
  VoPanelControlWrapList* dropFileList;        // owned (entries only)
  VoPanelControlElement* dividerLbtOnElement;  // not owned
  ShadowDivider* shadowDivider;                // owned
  int isDividerCreateBl;
  RECT* dividerLimits;  // not owned: the dragged divider's own
  POINT dragStartContent;
  POINT dragEndContent;
};

// A paste of many lines shows the application object's second loading popup, which lives in
// a higher area: that area tells the drawing area, once when the library loads, how to reach it.
class VoYomikomiPopupX2;
typedef VoYomikomiPopupX2* (*VoLoadingPopupOf)(VoApliElement* apli);
VOFC_API void VoSetLoadingPopupOf(VoLoadingPopupOf find);

// Dragging a divider needs its limit rectangle, and dropping a picture records the element it
// landed on; the divider and picture kinds are built in files of their own that the area does
// not include, and each tells the area, once when the library loads, how to do that. A reader
// answers null for an element that is not a divider. Each setter returns the one it replaced.
typedef RECT* (*VoDividerAreaReader)(VoPanelControlElement* divider);
typedef void (*VoPictureLeftTopWriter)(VoPanelControlElement* picture, VoPanelControlElement* leftTop);
VOFC_API VoDividerAreaReader VoSetDividerAreaReader(VoDividerAreaReader read);
VOFC_API VoPictureLeftTopWriter VoSetPictureLeftTopWriter(VoPictureLeftTopWriter write);
