// The cells of canvas tables. A table cell is a formula cell that draws four independently
// styled borders and a display form (decimal places, commas, money, dates), may carry a
// drop-down list, knows its four neighbours and the merge it belongs to, and is edited in the
// drawing area's shared rich-edit panel laid over it: a click places the panel collapsed (so
// typing opens it), a double click opens it at once. The check cell is the same cell showing a
// check box whose value is "1" or empty. Field and virtual order are a contract: the table
// sheet and the programs derive from these classes and compile their inline accessors.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "window/VoCommands.h"

class VoComboPopup;
class VoFontInfoListX;
class VoPanelControlWrapElement;
class VoPanelControlWrapList;
class VoRichEditPanel;
class VoStringList;

// Commands of table cells to the area's parent (lParam the cell).
// A check cell's value changed.
const int kVoTableCheckChanged = vo_cmd::kSheetRecordCell;
const int kVoTableComboWanted = 513;  // fill the cell's own list before its drop-down opens

class VOFC_API VoPanelTableEditElement : public VoPanelSuusikiEditElement {
 public:
  // Entries of a border's dash pattern.
  static const int kPatternSize = 16;
  static const int kComboSyuruiSize = 256;
  // Right part of a drop-down cell that opens the list instead of editing.
  static const int kComboButtonWidth = 14;

  VoPanelTableEditElement();
  // Deletes the colour list, the string list and the two arrow colour sets.
  ~VoPanelTableEditElement() override;

  // The blank cell of initializeForConnect, no longer merged nor a copy.
  void initialize() override;
  void Show(HWND host, int id) override;
  using VoPanelSuusikiEditElement::isFocus;
  void isFocus(int focus) override;
  void Draw(HDC dc) override;
  // Edits the cell (a drop-down cell's right part opens its list instead).
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // The drop-down list reports its choice.
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Opens the editor at the cell's height.
  int OnLbuttonDclick(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Typing while the cell has the focus goes to the rich-edit panel.
  int OnChar(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMEChar(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMEComposition(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMEStartComposition(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMEKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnIMENotify(HWND host, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  virtual void SetLeftPenStyle(int style);
  virtual void SetLeftPenWidth(int width);
  virtual void SetLeftPenCr(COLORREF colour);
  virtual void SetLeftSenBl(int on);
  virtual void SetRightPenStyle(int style);
  virtual void SetRightPenWidth(int width);
  virtual void SetRightPenCr(COLORREF colour);
  virtual void SetRightSenBl(int on);
  virtual void SetTopPenStyle(int style);
  virtual void SetTopPenWidth(int width);
  virtual void SetTopPenCr(COLORREF colour);
  virtual void SetTopSenBl(int on);
  virtual void SetBottomPenStyle(int style);
  virtual void SetBottomPenWidth(int width);
  virtual void SetBottomPenCr(COLORREF colour);
  virtual void SetBottomSenBl(int on);
  using VoPanelSuusikiEditElement::SetVoEdit;
  virtual void SetVoEdit(VoRichEditPanel* panel);
  virtual VoRichEditPanel* GetRichVoEdit();
  // Returns the cell to a blank state, keeping its merge links and copy source.
  virtual void initializeForConnect();

  // Opens the rich-edit panel over the cell at height h (0: collapsed until a key arrives).
  void PrepareEdit(int h);
  // After a rich edit (the cell's editor or the table's reference field) handed its text
  // over: the formula flag and references, the edit's selection, the coloured runs and the
  // decimal places of a typed number.
  void UpdateFormulaData(HWND editorWindow);

  int GetLeftSenBl() { return leftSenBl; }
  int GetLeftPenStyle() { return leftPenStyle; }
  int GetLeftPenWidth() { return leftPenWidth; }
  COLORREF GetLeftPenCr() { return leftPenCr; }
  DWORD* GetLeftPStyle() { return leftPStyle; }
  DWORD GetLeftPStyle(int i) { return leftPStyle[i]; }
  void SetLeftCStyle(int n) { leftCStyle = n; }
  int GetLeftCStyle() { return leftCStyle; }
  int GetTopSenBl() { return topSenBl; }
  int GetTopPenStyle() { return topPenStyle; }
  int GetTopPenWidth() { return topPenWidth; }
  COLORREF GetTopPenCr() { return topPenCr; }
  DWORD* GetTopPStyle() { return topPStyle; }
  DWORD GetTopPStyle(int i) { return topPStyle[i]; }
  void SetTopCStyle(int n) { topCStyle = n; }
  int GetTopCStyle() { return topCStyle; }
  int GetRightSenBl() { return rightSenBl; }
  int GetRightPenStyle() { return rightPenStyle; }
  int GetRightPenWidth() { return rightPenWidth; }
  COLORREF GetRightPenCr() { return rightPenCr; }
  DWORD* GetRightPStyle() { return rightPStyle; }
  DWORD GetRightPStyle(int i) { return rightPStyle[i]; }
  void SetRightCStyle(int n) { rightCStyle = n; }
  int GetRightCStyle() { return rightCStyle; }
  int GetBottomSenBl() { return bottomSenBl; }
  int GetBottomPenStyle() { return bottomPenStyle; }
  int GetBottomPenWidth() { return bottomPenWidth; }
  COLORREF GetBottomPenCr() { return bottomPenCr; }
  DWORD* GetBottomPStyle() { return bottomPStyle; }
  DWORD GetBottomPStyle(int i) { return bottomPStyle[i]; }
  void SetBottomCStyle(int n) { bottomCStyle = n; }
  int GetBottomCStyle() { return bottomCStyle; }

  // The cell's coloured text runs, which its rich editor reads and restores.
  VoFontInfoListX* GetFontInfoLi() { return tableFontInfoLi; }
  void SetHidukeKeisiki(int form) { hidukeKeisiki = form; }
  int GetHidukeKeisiki() { return hidukeKeisiki; }
  void IsComoboAddBl(int on) { comoboAddBl = on; }
  int IsComoboAddBl() { return comoboAddBl; }
  void SetComboSyurui(const char* kind);
  char* GetComboSyurui() { return comboSyurui; }
  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetPopUp(VoComboPopup* popup) { popUp = popup; }
  VoComboPopup* GetPopUp() { return popUp; }
  void SetUeSlideBl(int on) { ueSlideBl = on; }
  // The cell's own drop-down rows; a new cell's sample rows are made when first asked for.
  VoStringList* GetStringList();
  void SetSansyoStringList(VoStringList* list) { sansyoStringList = list; }
  int isConnectViewElm() { return connectViewBl; }
  void isConnectViewElm(int on);
  int isConnectHideElm() { return connectHideBl; }
  void isConnectHideElm(int on);
  void SetRightBottomElement(VoPanelTableEditElement* e) { rightBottomElement = e; }
  VoPanelTableEditElement* GetRightBottomElement() { return rightBottomElement; }
  void SetLeftTopElement(VoPanelTableEditElement* e) { leftTopElement = e; }
  VoPanelTableEditElement* GetLeftTopElement() { return leftTopElement; }
  // Also makes this cell e's right neighbour.
  void SetLeftElm(VoPanelTableEditElement* e);
  VoPanelTableEditElement* GetLeftElm() { return leftElm; }
  // Also makes this cell e's bottom neighbour.
  void SetTopElm(VoPanelTableEditElement* e);
  VoPanelTableEditElement* GetTopElm() { return topElm; }
  void SetRightElm(VoPanelTableEditElement* e) { rightElm = e; }
  VoPanelTableEditElement* GetRightElm() { return rightElm; }
  void SetBottomElm(VoPanelTableEditElement* e) { bottomElm = e; }
  VoPanelTableEditElement* GetBottomElm() { return bottomElm; }
  void SetCreateFocusWrapelm(VoPanelControlWrapElement* e) { createFocusWrapelm = e; }
  VoPanelControlWrapElement* GetCreateFocusWrapelm() { return createFocusWrapelm; }
  void SetFocusWrapelm(VoPanelControlWrapElement* e) { focusWrapelm = e; }
  VoPanelControlWrapElement* GetFocusWrapelm() { return focusWrapelm; }
  void SetSelectionWrapelm(VoPanelControlWrapElement* e) { selectionWrapelm = e; }
  VoPanelControlWrapElement* GetSelectionWrapelm() { return selectionWrapelm; }
  void SetEditWrapElm(VoPanelControlWrapElement* e) { editWrapElm = e; }
  VoPanelControlWrapElement* GetEditWrapElm() { return editWrapElm; }
  void SetColEditList(VoPanelControlWrapList* list) { colEditList = list; }
  VoPanelControlWrapList* GetColEditList() { return colEditList; }
  void SetCopyMotoRow(int row) { copyMotoRow = row; }
  int GetCopyMotoRow() { return copyMotoRow; }
  void SetCopyMotoColumn(int column) { copyMotoColumn = column; }
  int GetCopyMotoColumn() { return copyMotoColumn; }

 protected:
  // Fill and frame of the cell in its state colours.
  void DrawCellBox(HDC dc, const RECT& r);
  // The four borders, each when it is on.
  void DrawBorders(HDC dc, const RECT& r);
  // The drop-down arrow of a drop-down cell under the pointer.
  void DrawDropDownArrow(HDC dc, const RECT& r);
  // Sends the message to the rich-edit panel's window, when there is one.
  int ForwardToPanel(UINT message, WPARAM wParam, LPARAM lParam);
  // Opens the drop-down list under (or above) the cell.
  void OpenDropDown(HWND host);
  // Puts the open list back to height 0 at its anchor.
  void CollapseDropDown();
  void ResetBorders();

  VoRichEditPanel* richEdit;  // not owned: the area's shared rich-edit panel
  int leftSenBl;
  int leftPenStyle;
  int leftPenWidth;
  COLORREF leftPenCr;
  DWORD leftPStyle[kPatternSize];
  int leftCStyle;
  int topSenBl;
  int topPenStyle;
  int topPenWidth;
  COLORREF topPenCr;
  DWORD topPStyle[kPatternSize];
  int topCStyle;
  int rightSenBl;
  int rightPenStyle;
  int rightPenWidth;
  COLORREF rightPenCr;
  DWORD rightPStyle[kPatternSize];
  int rightCStyle;
  int bottomSenBl;
  int bottomPenStyle;
  int bottomPenWidth;
  DWORD bottomPStyle[kPatternSize];
  int bottomCStyle;
  COLORREF bottomPenCr;
  VoFontInfoListX* tableFontInfoLi;  // owned
  int hidukeKeisiki;
  int comoboAddBl;
  char comboSyurui[kComboSyuruiSize];
  Colorable* polpenC;   // owned
  Colorable* polbuckC;  // owned
  VoComboPopup* popUp;  // not owned: the area's shared drop-down list
  int slideTime;
  int ueSlideBl;
  int comboPopWidth;
  POINT comboPoint;
  int comboPopHeight;
  int spare1;
  int shownHeight;
  int comboRowHeight;
  VoStringList* stringList;        // owned; null until GetStringList or a reset makes it
  VoStringList* sansyoStringList;  // not owned
  int connectViewBl;
  int connectHideBl;
  VoPanelTableEditElement* rightBottomElement;    // not owned
  VoPanelTableEditElement* leftTopElement;        // not owned
  VoPanelTableEditElement* leftElm;               // not owned
  VoPanelTableEditElement* topElm;                // not owned
  VoPanelTableEditElement* rightElm;              // not owned
  VoPanelTableEditElement* bottomElm;             // not owned
  VoPanelControlWrapElement* createFocusWrapelm;  // owned by the table sheet's lists
  VoPanelControlWrapElement* focusWrapelm;        // owned by the area's focus list
  VoPanelControlWrapElement* selectionWrapelm;    // owned by the area's selection list
  VoPanelControlWrapElement* editWrapElm;         // owned by the area's edit list
  VoPanelControlWrapList* colEditList;            // not owned
  int copyMotoRow;
  int copyMotoColumn;
  int spare2;
  int spare3;
};

class VOFC_API VoPanelTableCheckElement : public VoPanelTableEditElement {
 public:
  VoPanelTableCheckElement();
  ~VoPanelTableCheckElement() override;

  void Show(HWND host, int id) override;
  using VoPanelTableEditElement::isFocus;
  // Only the flag: a check cell has no editor.
  void isFocus(int focus) override;
  // The box, centred, ticked when the value is "1"; no text.
  void Draw(HDC dc) override;
  // Toggles between "1" and empty.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLbuttonDclick(HWND host, WPARAM wParam, LPARAM lParam) override;
  // The digit 1 checks; nothing unchecks.
  int OnKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;

 protected:
  // 32915 to the form, and 511 when the value differs from the one kept before.
  void ReportChange();
};
