// The sheet of the data-set print preview (PreviewPaper) and the grey background that holds it
// inside the preview's scrolling panel (PreviewBuckPanel). The paper keeps the choices of the
// preview (paper name, orientation, margin names, zoom, page); derived dialogs draw their pages
// on its window, and its own painting shows that drawing shrunk or enlarged by the zoom. Field
// and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "window/VoControl.h"

class VOFC_API PreviewPaper : public VoControl {
 public:
  static const int kNameSize = 8;

  PreviewPaper(char* caption, int x, int y, int width, int height);
  ~PreviewPaper() override;

  // Class "previewpaper", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS.
  void Show(HWND parent, int id) override;
  // The window's own picture, (width / scale) by (height / scale) of it (no more than the
  // window holds) stretched by the scale into hdc; the rest of the window blank paper.
  void Draw(HDC hdc, RECT* rect) override;
  // Paints instead of erasing: the picture is the window's own.
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The sheet in screen pixels by the paper name and orientation; 0 for an unknown name.
  int GetPaperWidth();
  int GetPaperHeight();
  // The margin names in screen pixels (left and right horizontally, top and bottom vertically).
  int GetLeftMargin();
  int GetRightMargin();
  int GetTopMargin();
  int GetBottomMargin();
  // Fills the window with the current brush of its device context.
  void CrearHDC();

  float GetScale() { return scale; }
  void SetScale(float s) { scale = s; }
  int IsVertical() { return vertical; }
  void IsVertical(int v) { vertical = v; }
  char* GetPaperSize() { return paperName; }
  // The names are copied whole or cut at a character boundary to the field's 7 bytes.
  void SetPaperSize(char* name);
  void SetLeftMargin(char* name);
  void SetTopMargin(char* name);
  void SetRightMargin(char* name);
  void SetBottomMargin(char* name);
  char* GetLeftMarginName() { return leftMargin; }
  char* GetTopMarginName() { return topMargin; }
  char* GetRightMarginName() { return rightMargin; }
  char* GetBottomMarginName() { return bottomMargin; }
  int GetPage() { return page; }
  void SetPage(int p) { page = p; }
  int GetLastPage() { return lastPage; }
  void SetLastPage(int p) { lastPage = p; }

 protected:
  float scale;
  int vertical;  // 1 portrait
  char paperName[kNameSize];
  char leftMargin[kNameSize];
  char topMargin[kNameSize];
  char rightMargin[kNameSize];
  char bottomMargin[kNameSize];
  int page;
  int lastPage;
};

class VOFC_API PreviewBuckPanel : public VoPanelX {
 public:
  // The paper's place inside the panel and the room kept below and right of it.
  static const int kPaperGap = 10;
  static const int kViewRoom = 20;

  // Makes an A4 portrait paper.
  PreviewBuckPanel(char* caption, int x, int y, int width, int height);
  // Destroys the paper's window and deletes it.
  ~PreviewBuckPanel() override;

  // Class "previewbuckpanel", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, and WS_CLIPCHILDREN so
  // that its painting never covers the sheet.
  void Show(HWND parent, int id) override;
  // The panel in its background colour.
  void Draw(HDC hdc, RECT* rect) override;
  // The paper (id + 1).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The paper at its size (enlarged when its scale is above 1), 10 pixels in from the panel's
  // corner; the view size covers it at its scale with 20 pixels to spare.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  PreviewPaper* GetPaper() { return paper; }
  float GetScale() { return scale; }
  void SetScale(float s) { scale = s; }

 protected:
  PreviewPaper* paper;  // owned
  float scale;
};
