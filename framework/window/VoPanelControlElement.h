// The windowless element of a canvas form: a node of an element list with a rectangle in
// content coordinates, a value held as a text (the caption) beside its initial value, state
// flags, colour and font descriptions and pointers to the form's two scroll offsets. The form's
// drawing area paints it with Draw(HDC), hit-tests it and calls its virtual handlers; the
// element reports back with WM_COMMAND. The programs compile the inline accessors into
// themselves, so the order of the fields and of the virtual operations is a contract.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoBrushPen.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "lists/VoListX.h"
#include "window/VoCommands.h"

class VoControl;
class VoListenerClass;
class VoPanelControlWrapElement;
class VoPanelControlWrapList;
class VoSuusikiListX;

// WM_COMMAND numbers that elements send (the element's address in lParam).
const int kVoElementRedraw = vo_cmd::kElementRedraw;       // to the form: redraw this element
const int kVoElementValueChanged = vo_cmd::kValueChanged;  // to the listener: the value changed in editing
const int kVoElementActivated = 32918;                     // to the listener: editing began

class VOFC_API VoPanelControlElement : public VoListXElement {
 public:
  static const int kNameSize = 128;
  static const int kValueFormatSize = 64;
  static const int kInitLabelSize = 256;
  // Limits of the displayed value and of the zero-trimmed number inside it.
  static const int kStrValueSize = 4096;
  // Limit of a formula result.
  static const int kFormulaResultSize = 256;

  VoPanelControlElement();
  VoPanelControlElement(const VoPanelControlElement&) = delete;
  VoPanelControlElement& operator=(const VoPanelControlElement&) = delete;

  // Virtual operations, in their contract order (the four link operations come first, from
  // VoListXElement). isEnable, isFocus and isMouseOver each have a getter and a setter of one
  // name: a kind that overrides one of them brings the other back in with a using-declaration.
  ~VoPanelControlElement() override;
  // Makes the element reusable; keeps colours, font, border pens, class name, area window,
  // id, listener, reference control, temporary data, initial caption, the rounding flags and
  // the table control list.
  void initialize() override;
  // Binds the area window and the id; each kind also writes its class name.
  virtual void Show(HWND area, int id);
  // A copy of the caption, valid until the next GetCaption() on this element.
  virtual char* GetCaption();
  // What the Delete key does to a selected element: empties the value.
  virtual void SelectedClear();
  virtual void PasteClipBoradBitMap(HBITMAP bitmap);
  virtual void SetCaption(char* text);
  // Stores the initial value and makes it the value too, so a new element is not updated.
  virtual void SetInitCaption(char* text);
  // A copy of the initial caption ("" when never set), valid until the next GetInitCaption().
  virtual char* GetInitCaption();
  virtual int isEnable();
  virtual void isEnable(int enable);
  virtual void isFocus(int focus);
  virtual int isMouseOver();
  virtual void isMouseOver(int over);
  // The base only keeps the DC; every visible kind draws.
  virtual void Draw(HDC dc);
  virtual int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnLbuttonDclick(HWND area, WPARAM wParam, LPARAM lParam);
  // Takes the focus, gives the keyboard focus to area and asks the form to redraw.
  virtual int OnSetFocus(HWND area, WPARAM wParam, LPARAM lParam);
  // Drops the focus and asks the form to redraw.
  virtual int OnKillFocus(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnKeyDown(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnTimer(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnChar(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnIMEChar(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnIMEComposition(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnIMEStartComposition(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnIMEKeyDown(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnIMENotify(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnDropFiles(HWND area, WPARAM wParam, LPARAM lParam);
  virtual int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam);
  // Stores the rectangle; with repaint, invalidates the area window without erasing.
  virtual void Move(int x, int y, int width, int height, int repaint);
  // 1 when the value differs from the initial value.
  virtual int IsUpdate();
  virtual char* GetKoumokuValue();
  virtual void SetKoumokuValue(char* value);
  // Empties the value and forgets the value editing began with.
  virtual void InitControl();
  // Fills the screen rectangle in the colours of the current state.
  virtual void DrawElementBack();
  // The value as shown: formatted with the value format when it is a number, with thousands
  // separators when the comma flag is set. Held by the element until the next call.
  virtual char* GetElementStrValue();
  virtual void CopyElement(VoPanelControlElement* source);

  // Accessors.
  void SetHWND(HWND area) { hWnd = area; }
  HWND GetHWND() { return hWnd; }
  void SetHMenu(HMENU id) { hMenu = id; }
  HMENU GetHMenu() { return hMenu; }
  void SetMemHDC(HDC dc) { memHDC = dc; }
  HDC GetMemHDC() { return memHDC; }
  void SetLeft(int v) { left = v; }
  int GetLeft() { return left; }
  void SetTop(int v) { top = v; }
  int GetTop() { return top; }
  void SetWidth(int v) { width = v; }
  int GetWidth() { return width; }
  void SetHeight(int v) { height = v; }
  int GetHeight() { return height; }
  int GetRight() { return left + width; }
  int GetBottom() { return top + height; }
  void SetMyClassName(const char* name);
  char* GetMyClassName() { return myClassName; }
  // Replaces the previous caption by a copy of the current value.
  void PreparePrevCaption();
  char* GetPrevCaption() { return prevCaption; }
  int isSelect() { return select; }
  void isSelect(int v) { select = v; }
  int isOnLbtDown() { return onLbtDown; }
  void isOnLbtDown(int v) { onLbtDown = v; }
  int isFocus() { return focus; }
  int isSelection() { return selection; }
  void isSelection(int v) { selection = v; }
  Colorable* GetBackGroundC() { return backGroundC; }
  Colorable* GetPenC() { return penC; }
  Colorable* GetFuchiC() { return fuchiC; }
  Fontable* GetFontable() { return fontable; }
  void SetDrawLeft(int* offset) { drawLeft = offset; }
  void SetDrawTop(int* offset) { drawTop = offset; }
  // The form's scroll offsets; 0 while the element is not pointed at a form.
  int GetDrawLeft() { return drawLeft ? *drawLeft : 0; }
  int GetDrawTop() { return drawTop ? *drawTop : 0; }
  void SetInitSelect(int v) {
    initSelect = v;
    select = v;
  }
  int GetInitSelect() { return initSelect; }
  void SetListener(VoControl* control) { listener = control; }
  VoControl* GetListener() { return listener; }
  void SetSansyoControl(VoControl* control) { sansyoControl = control; }
  VoControl* GetSansyoControl() { return sansyoControl; }
  void SetTempData(const char* text);
  char* GetTempData() { return tempData; }
  void SetToolInfo(TOOLINFOA info) { toolInfo = info; }
  TOOLINFOA* GetToolInfo() { return &toolInfo; }
  void SetHTool(HWND tool) { hTool = tool; }
  HWND GetHTool() { return hTool; }
  void SetCanpusRect(RECT* rect) { canpusRect = rect; }
  RECT* GetCanpusRect() { return canpusRect; }
  void SetMouseOnWrapelm(VoPanelControlWrapElement* entry) { mouseOnWrapelm = entry; }
  VoPanelControlWrapElement* GetMouseOnWrapelm() { return mouseOnWrapelm; }
  void SetKoumokuName(const char* name);
  char* GetKoumokuName() { return koumokuName; }
  VoPanelControlWrapList* GetParentList() { return parentList; }
  VoPanelControlWrapList* GetChildreList() { return childreList; }
  void SetLeftKijyunElm(VoPanelControlElement* e) { leftKijyunElm = e; }
  VoPanelControlElement* GetLeftKijyunElm() { return leftKijyunElm; }
  void SetTopKijyunElm(VoPanelControlElement* e) { topKijyunElm = e; }
  VoPanelControlElement* GetTopKijyunElm() { return topKijyunElm; }
  VoSuusikiListX* GetSuusikiList() { return suusikiList; }
  void SetListenerElm(VoPanelControlElement* e) { listenerElm = e; }
  VoPanelControlElement* GetListenerElm() { return listenerElm; }
  // Copies the format, cut to 63 bytes.
  void SetValueFormat(const char* format);
  char* GetValueFormat() { return valueFormat; }
  void SetKanmaBl(int v) { kanmaBl = v; }
  int GetKanmaBl() { return kanmaBl; }
  void SetCaptionSizeFitBl(int v) { captionSizeFitBl = v; }
  int GetCaptionSizeFitBl() { return captionSizeFitBl; }
  void SetSisyagonyu_intBl(int v) { sisyagonyu_intBl = v; }
  int GetSisyagonyu_intBl() { return sisyagonyu_intBl; }
  void SetKiriage_intBl(int v) { kiriage_intBl = v; }
  int GetKiriage_intBl() { return kiriage_intBl; }
  void SetOverRangeBl(int v) { overRangeBl = v; }
  int GetOverRangeBl() { return overRangeBl; }
  void SetTableCtlList(VoPanelControlWrapList* row) { tableCtlList = row; }
  VoPanelControlWrapList* GetTableCtlList() { return tableCtlList; }
  // The four border pens. Only labels draw them, and a table sheet holds some 20,000 cells
  // besides: each pen is made the first time it is asked for.
  BrushPen* GetLeftBrushPen() { return PenOf(&leftBrushPen); }
  BrushPen* GetTopBrushPen() { return PenOf(&topBrushPen); }
  BrushPen* GetRightBrushPen() { return PenOf(&rightBrushPen); }
  BrushPen* GetBottomBrushPen() { return PenOf(&bottomBrushPen); }
  // Copies the placeholder, cut to 255 bytes.
  void SetInitLabel(const char* text);
  char* GetInitLabel() { return initLabel; }
  void SetInitLabelCr(COLORREF cr) { initLabelCr = cr; }
  COLORREF GetInitLabelCr() { return initLabelCr; }
  void SetVoListenerClass(VoListenerClass* l) { voListenerClass = l; }
  VoListenerClass* GetVoListenerClass() { return voListenerClass; }
  void SetRowNum(int n) { rowNum = n; }
  int GetRowNum() { return rowNum; }
  void SetColNum(int n) { colNum = n; }
  int GetColNum() { return colNum; }
  int isHidden() { return hidden; }
  void isHidden(int v) { hidden = v; }

  // Registers the element with a tooltip control, over the whole area window.
  void CreateToolInfoRect(HWND tooltip);
  // Narrows the registered tool to the element's rectangle in content coordinates.
  void RenewToolInfoRect(HWND tooltip);
  // Recalculates this element from its formula list, then, depth first, every element of its
  // parent list; named elements whose value was set are appended to changed. An element met
  // again while its own recalculation is running (formulas that refer to each other in a
  // circle) makes every element of that circle "error" instead of recursing without end.
  void SuushikiKeisan(VoPanelControlWrapList* changed);
  // Draws text in the element's screen rectangle with its font (see the over-range and fit
  // flags) into the memory DC.
  void DrawElementStr(char* text);

 protected:
  // Sends WM_COMMAND with the number and this element to the form (the area's parent).
  void SendToForm(int number);
  // Sends WM_COMMAND with the number and this element to the listener's window, when set.
  void SendToListener(int number);

 private:
  class FormulaPath;
  void Recalculate(VoPanelControlWrapList* changed, FormulaPath* path);
  // Drops this element from the formulas that read it and from the dependant lists of the
  // elements its formula reads, so that no formula is left pointing at a deleted element.
  void ForgetFormulaLinks();
  void ComputeFormula();
  static char* Duplicate(const char* text);
  static BrushPen* PenOf(BrushPen** pen) { return *pen ? *pen : (*pen = new BrushPen()); }

  HWND hWnd;    // not owned: the drawing area
  HMENU hMenu;  // the command id
  HDC memHDC;   // not owned: the area's bitmap DC while drawing
  int left;
  int top;
  int width;
  int height;
  char myClassName[kNameSize];
  char* caption;      // owned
  char* prevCaption;  // owned; null until editing began
  int select;
  int mouseOver;
  int onLbtDown;
  int enable;
  int focus;
  int selection;
  Colorable* backGroundC;  // owned
  Colorable* penC;         // owned
  Colorable* fuchiC;       // owned
  Fontable* fontable;      // owned
  int* drawLeft;           // not owned: the form's horizontal scroll offset
  int* drawTop;            // not owned: the form's vertical scroll offset
  char* initCaption;       // owned; null until set
  char* captionCopy;       // owned: what GetCaption() handed out last
  int initSelect;
  VoControl* listener;       // not owned
  VoControl* sansyoControl;  // not owned
  char tempData[kNameSize];
  TOOLINFOA toolInfo;
  HWND hTool;                                 // not owned
  RECT* canpusRect;                           // not owned
  VoPanelControlWrapElement* mouseOnWrapelm;  // owned by the area's mouse list
  char koumokuName[kNameSize];
  VoPanelControlWrapList* parentList;    // owned (the entries only)
  VoPanelControlWrapList* childreList;   // owned (the entries only)
  VoPanelControlElement* leftKijyunElm;  // not owned
  VoPanelControlElement* topKijyunElm;   // not owned
  VoSuusikiListX* suusikiList;           // owned
  VoPanelControlElement* listenerElm;    // not owned
  char valueFormat[kValueFormatSize];
  int kanmaBl;
  int captionSizeFitBl;
  int sisyagonyu_intBl;
  int kiriage_intBl;
  int overRangeBl;
  VoPanelControlWrapList* tableCtlList;  // not owned
  BrushPen* leftBrushPen;                // owned; null until asked for
  BrushPen* topBrushPen;                 // owned; null until asked for
  BrushPen* rightBrushPen;               // owned; null until asked for
  BrushPen* bottomBrushPen;              // owned; null until asked for
  char initLabel[kInitLabelSize];
  COLORREF initLabelCr;
  VoListenerClass* voListenerClass;  // not owned
  int rowNum;
  int colNum;
  int hidden;
  // Kept apart from captionCopy so that a caller may hold the value and the initial value at
  // once (comparing the two used to read freed memory).
  char* initCaptionCopy;  // owned: what GetInitCaption() handed out last
  char* strValue;         // owned: what GetElementStrValue() handed out last
};

// The most characters a field takes while it borrows the drawing area's shared edit: a field kept
// in a fixed buffer sets it, so that typing and pasting stop where the buffer ends. The edit
// takes it each time it is lent to the element, and another element gets the edit's own limit
// back. Kept beside the element (the element's fields are fixed); zero removes it, as the
// element's end does.
VOFC_API void VoSetElementEditLimit(const VoPanelControlElement* element, int characters);
// The same limit counted in bytes of the Shift-JIS text, for a field whose buffer keeps bytes:
// the edit counts characters, so it is held to the bytes as text comes in (see VoEdit).
VOFC_API void VoSetElementEditByteLimit(const VoPanelControlElement* element, int bytes);
// The element's limit, or zero for none; and whether it counts bytes.
VOFC_API int VoElementEditLimit(const VoPanelControlElement* element);
VOFC_API bool VoElementEditLimitInBytes(const VoPanelControlElement* element);
