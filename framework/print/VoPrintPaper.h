// The print papers. VoBitMapPrintPaper draws one sheet at screen resolution into an off-screen
// bitmap of the sheet's size (outline, dotted margin guides, page number, date and title in the
// header or footer band, and one page of panel elements); its window shows that bitmap
// stretched to the window, which is how the preview's zoom shows. The drawing operations take
// any device context and a resolution, so a print dialog runs them on a printer mapped to
// screen pixels. VoPrintPaper is the plain outlined paper with a scale. Field and virtual order
// are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoPointListX.h"
#include "window/VoBitMapControl.h"
#include "window/VoControl.h"
#include "window/VoPanelControlWrapList.h"

class VoApliElement;
class VoCanpusPanelX;
class VoPanelX;
class VoPrintHeader;
class VoPrintPropertyBasePanel;

// Where a header or footer text goes: area "ヘッダー" (the header band, bottom-aligned) or
// "フッター" (the footer band, top-aligned), position "左寄せ", "中央" or "右寄せ"; single line
// with an end ellipsis. False for any other text (nothing is drawn).
VOFC_API bool VoPaperTextPlace(const char* area, const char* position, bool* inHeader, UINT* format);

class VOFC_API VoPrintPaper : public VoControl {
 public:
  VoPrintPaper(char* caption, int x, int y, int width, int height);
  ~VoPrintPaper() override;
  // Class "voprintpaper", WS_CHILD | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  // Outlines rect with the pen colour.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  float GetScale() { return scale; }
  void SetScale(float s) { scale = s; }

 protected:
  float scale;
};

class VOFC_API VoBitMapPrintPaper : public VoBitMapControl {
 public:
  static const int kTextSize = 256;
  // The draw area's distance from the sheet's edges and the bands' outer edges at construction.
  static const int kMargin = 40;
  static const int kBandEdge = 15;

  VoBitMapPrintPaper(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the right-bottom point list, the page list, the draw point list and the canvas
  // panel; the print options and header belong to the print dialog.
  ~VoBitMapPrintPaper() override;

  // Class "VoBitMapPrintPaper", WS_CHILD | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  // The whole sheet stretched onto the window.
  int OnPaint(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The white sheet with its outline and margin guides, in the bitmap.
  void Draw() override;
  void CreateControlBitMap(HWND hwnd) override;
  // Remakes the bitmap only when its size is no longer the sheet's.
  void ReSizeBitMap(HWND hwnd) override;
  void ReNewBitMap(HWND hwnd) override;
  using VoBitMapControl::Draw;

  // Added virtual operations, in their contract order.
  virtual void DrawPaperSen(HDC hdc, RECT rect);
  // On the sheet's own bitmap whatever hdc is given.
  virtual void DrawYohakuSen(HDC hdc, RECT rect);
  virtual void DrawPage(HDC hdc, int page, int lastPage, int resolution, char* faceName);
  virtual void DrawHiduke(HDC hdc, int resolution, char* faceName);
  virtual void DrawTitle(HDC hdc, int resolution, char* faceName);
  // The page's elements (pages count from 1; a page beyond the list draws nothing).
  virtual void DrawData(HDC hdc, int page, int resolution);
  // White outside the page's content rectangle.
  virtual void DrawBuck(HDC hdc, int page);
  // The page's content rectangle outlined.
  virtual void DrawDataSen(HDC hdc, int page);
  // The number of pages: the wrap lists in the page list.
  virtual int GetMaxPage();
  // Derived pages build their page lists here; nothing here.
  virtual void PrepareCtrlSizeing();
  virtual void SetVoPrintPropertyPanel(VoPrintPropertyBasePanel* panel);
  virtual void SetVoPrintHeader(VoPrintHeader* header);

  float GetScale() { return scale; }
  void SetScale(float s) { scale = s; }
  int GetPaperWidth() { return paperWidth; }
  void SetPaperWidth(int v) { paperWidth = v; }
  int GetPaperHeight() { return paperHeight; }
  void SetPaperHeight(int v) { paperHeight = v; }
  int GetPageNum() { return pageNum; }
  void SetPageNum(int v) { pageNum = v; }
  RECT* GetDrawAreaRc() { return &drawArea; }
  RECT* GetHeaderRc() { return &headerRc; }
  RECT* GetFooterRc() { return &footerRc; }
  VoPanelControlWrapListList* GetPrintCtrlListList() { return pageList; }
  VoPointListX* GetRightBottomPointList() { return rightBottomList; }
  VoPointListX* GetDrawPointList() { return drawPointList; }
  VoCanpusPanelX* GetCanpusPanelX() { return canpusPanel; }
  int GetTitleFontSize() { return titleFontSize; }
  int GetPageFontSize() { return pageFontSize; }
  int GetHidukeFontSize() { return hidukeFontSize; }
  // Copied whole or cut at a character boundary.
  void SetTime(char* text);
  char* GetTime() { return timeText; }
  void SetCopyP(VoPanelX* panel) { copyPanel = panel; }
  VoPanelX* GetCopyP() { return copyPanel; }
  VoPrintPropertyBasePanel* GetVoPrintPropertyPanel() { return printOptions; }
  VoPrintHeader* GetVoPrintHeader() { return printHeader; }
  VoApliElement* GetApliElement() { return apli; }

 protected:
  // One header or footer text, at fontSize points of resolution, placed by the two lists.
  void DrawBandText(HDC hdc, const char* text, int fontSize, int resolution, char* faceName, const char* area,
                    const char* position);
  // The page's lower-right content corner, or null for a page outside the list.
  POINT* PagePoint(int page);
  void FillBitmap();

  VoApliElement* apli;  // not owned
  float scale;
  int paperWidth;
  int paperHeight;
  int pageNum;
  RECT drawArea;
  RECT headerRc;
  RECT footerRc;
  VoPrintPropertyBasePanel* printOptions;  // not owned: the print dialog's
  VoPrintHeader* printHeader;              // not owned: the print dialog's
  char timeText[kTextSize];
  VoPanelX* copyPanel;                   // not owned
  VoPointListX* drawPointList;           // owned
  VoCanpusPanelX* canpusPanel;           // owned
  VoPanelControlWrapListList* pageList;  // owned
  VoPointListX* rightBottomList;         // owned
  char secondText[kTextSize];
  int titleFontSize;
  int pageFontSize;
  int hidukeFontSize;
};
