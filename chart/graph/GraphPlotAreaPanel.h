// The plot canvas of a chart panel: one period of one code painted into the off-screen bitmap
// (background, volume with split markers, price grid, date axis, candles, title, analysis
// lines, drawing objects), and a clean copy of the last complete chart, so that the mouse
// read-outs can draw over a fresh copy without repainting the chart. Every pass reads the
// panel's settings record and stops at the right edge, so no pass grows with the bars out of
// view. Field and virtual order are a contract with the drawing objects and the editor.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"

struct GraphSettei;
class ChartApliElement;
class GraphDrawList;
class GraphDrawElement;
class GraphDrawWrapList;
class GraphPlotEdit;
class KeisenElm;
class KeisenList;

class GraphPlotAreaPanel : public VoBitMapControl {
 public:
  GraphPlotAreaPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphSettei* settei);
  // Deletes the clean copy's device context and bitmap, then the base.
  ~GraphPlotAreaPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A full pass left for the painting (SetDrawPending) is drawn before the picture is shown.
  int OnPaint(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command goes on unchanged to the chart panel.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The full pass.
  void Draw() override;
  using VoBitMapControl::Draw;
  // The mouse and keyboard editing with the tools (GraphPlotAreaPanelMouse.cpp).
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // The pass used while a thumb or slider is dragged: no volume, no drawing objects.
  virtual void DrawQuick();
  virtual void DrawVolume(HDC hdc, int left, int top, int right, int bottom);
  virtual void DrawDateAxis(HDC hdc, int left, int top, int right, int bottom);
  virtual void DrawPriceAxis(HDC hdc, int left, int top, int right, int bottom);
  virtual void DrawCandles(HDC hdc, int left, int top, int right, int bottom);
  virtual void DrawTitle(HDC hdc, int left, int top, int right, int bottom);
  virtual void DrawGraphElements(HDC hdc, int left, int top, int right, int bottom);
  virtual void DrawStoredPointSeries(HDC hdc, int left, int top, int right, int bottom);
  virtual void DrawBunsekiGraph(HDC hdc, int left, int top, int right, int bottom);
  virtual void DrawStoredPointSeriesStyled(HDC hdc, int left, int top, int right, int bottom);

  GraphSettei* GetSettei() { return settei; }
  void SetScrollBars(VoControl* horizontal, VoControl* vertical);
  HDC GetCleanHDC() { return cleanHDC; }
  int GetCleanValid() { return cleanValid; }
  int GetTitleBottom() { return titleBottom; }
  GraphDrawList* GetGraphDrawList() { return drawList; }
  void SetListener(VoControl* c) { listener = c; }
  int GetStoredPointFlag() { return storedPointFlag; }
  void SetStoredPointFlag(int v) { storedPointFlag = v; }
  KeisenElm* GetFirstVisibleBar() { return firstVisible; }
  KeisenElm* GetLastVisibleBar() { return lastVisible; }
  int GetMouseMoveFlag() { return mouseMoveFlag; }
  int GetWheelFlag() { return wheelFlag; }
  // Forgets a tool under way and the objects found under the mouse (after a reload).
  void ResetEditState();
  // The picture no longer shows the chart's state: the next painting draws the full pass
  // first (a full pass drawn before it clears this).
  void SetDrawPending() { drawPending = 1; }
  int GetDrawPending() { return drawPending; }
  GraphPlotEdit* GetEditor() { return editor; }

  // Read-outs over the clean copy (GraphPlotAreaPanelReadout.cpp).
  // The bar read-out and the label of the bar's price nearest to y; sets the nearest-price kind.
  void ShowNearestPrice(int y);
  void DrawReadout(KeisenElm* bar);
  void DrawPriceLabel(int x1, int y1, int x2, int y2, const char* date, const char* label);
  void DrawCrossCursor(int x, int y, const char* date, const char* price);
  // The text tool's first press on a bar at (x, y): the editor opens empty on the bar's slot
  // at the press row in the text tool's look, with the press row kept as its offset from the
  // bar's low (GraphPlotAreaPanelText.cpp).
  void BeginText(KeisenElm* bar, int x, int y);
  // The text tool's press on a text object: the editor opens over it with its text and look.
  void EditText(GraphDrawElement* text);
  // The text tool's second press: the typed text goes into the text being edited (emptied, it
  // hides the object) or into a new text object at the start bar; the editor closes.
  void EndText();

  // Hover tests over the visible, text and memo references: the first visible object hit
  // becomes the hot object and is drawn again with its hover mark.
  void HoverSelectElement(int x, int y);
  void HoverTextElement(int x, int y);
  void HoverMemoElement(int x, int y);
  // The price-range-and-time measurement over the clean copy: the rectangle from the start
  // point to the current one with the day count, the difference, both dates and both prices.
  void DrawNehabaTime(const char* dayCount, const char* difference, const char* startDate, const char* currentDate,
                      const char* startPriceText, const char* currentPriceText);
  GraphDrawElement* GetHotObject() { return hotObject; }
  GraphDrawElement* GetNewObject() { return newObject; }
  KeisenElm* GetBarUnderCursor() { return barUnderCursor; }
  GraphDrawWrapList* GetVisibleObjects() { return visibleObjects; }

 private:
  // The clean copy at the bitmap's size, holding the current picture.
  void RemakeCleanCopy(HWND hwnd);
  void CopyToClean();
  void DrawStartScreen(HDC hdc, const RECT& r);
  // x of the centre of the slot of bar number n.
  int SlotCentre(int n);
  // The bar numbered first bar (counted from the oldest as 1), or null; walked from the nearer
  // end of the list, so a view at the newest bars does not pay for the older ones.
  KeisenElm* FirstVisible();
  // Bars in the list, counted again only when the list or its id counter changed.
  int BarCount();
  bool CodeLoaded();
  // Mouse editing helpers (GraphPlotAreaPanelMouse.cpp).
  void RestoreClean();
  void Notify(int command);
  void FullPass();
  double PriceAtY(int y);
  int LowOffsetAt(KeisenElm* bar, int y);
  void AutoScroll(int x, int y);
  void TrackToolMove(int x, int y);
  void PressWithHotObject(bool ctrl);
  void PressOnEmpty(KeisenElm* bar, int x, int y);
  void BeginSpanTool(KeisenElm* bar, GraphDrawElement* object);
  void EndSpanTool(bool created);
  void DrawHotObject(bool memoMark);
  GraphDrawElement* HoverIn(GraphDrawWrapList* refs, int x, int y);
  bool DragObjectTo(int x, int y);

  ChartApliElement* apli;     // not owned
  GraphSettei* settei;        // not owned; the chart panel's record
  VoControl* horizonScroll;   // not owned; the chart panel's bars
  VoControl* verticalScroll;  // not owned
  HDC cleanHDC;               // owned
  HBITMAP cleanHBIT;          // owned; selected into cleanHDC
  int cleanWidth;
  int cleanHeight;
  int lastMouseX;
  int lastMouseY;
  int pressX;
  int pressY;
  int titleBottom;
  GraphDrawList* drawList;      // owned; drawing objects come with their editing tools
  GraphDrawElement* hotObject;  // not owned
  GraphDrawElement* newObject;  // not owned
  KeisenElm* barUnderCursor;    // not owned
  KeisenElm* startBar;          // not owned
  KeisenElm* startBarCopy;      // not owned
  int storedPointFlag;
  VoControl* listener;  // not owned
  int cleanValid;
  KeisenElm* firstVisible;  // not owned
  KeisenElm* lastVisible;   // not owned
  GraphPlotEdit* editor;    // owned; the in-place editor comes with the text tool
  double startPrice;
  double currentPrice;
  int startX;
  int startY;
  int currentX;
  int currentY;
  GraphDrawWrapList* visibleObjects;  // owned
  GraphDrawWrapList* visibleMemos;    // owned
  GraphDrawWrapList* visibleTexts;    // owned
  int mouseMoveFlag;
  int firstBarAtStart;
  int bottomPriceAtStart;
  int wheelFlag;
  KeisenList* countedList;  // not owned; the list BarCount last counted
  int countedNextId;
  int countedBars;
  // A drag of a selected object with the left button held: the object (not owned; one of
  // drawList's), which part is dragged, and the last point the drag reached.
  GraphDrawElement* dragObject;
  int dragPart;  // 0 the whole object, 1 a line's start, 2 a line's end
  int dragX;
  int dragY;
  // A full pass is owed to the next painting: a hidden chart skips its draws until shown.
  int drawPending;
};
