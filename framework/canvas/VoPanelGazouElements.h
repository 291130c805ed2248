// The picture elements of canvas forms, drawn through GDI+: the picture element that loads its
// file once when the path is set, the one that keeps only the path and loads the file at every
// drawing (so it shows a file changed on disk), and the framed image element with a caption
// that takes dropped files and reports right clicks to its form. A draw width and height that
// are both non-zero scale the picture; otherwise it is drawn at its own size. All drawing is
// done on the user-interface thread. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include <shellapi.h>
#include "window/VoPanelControlElement.h"

class VoIntListX;
class VoStringList;

// The library's picture menu: delete, bring to front.
const int kVoPictureMenu = 481;
// Sent to the form by the image element: files were dropped on it, it was right-clicked.
const int kVoImageDropped = 32923;
const int kVoImageRightClicked = 32924;

class VOFC_API VoPanelGazouPngElement : public VoPanelControlElement {
 public:
  static const int kPathSize = 260;

  VoPanelGazouPngElement();
  // Frees the picture.
  ~VoPanelGazouPngElement() override;

  void Show(HWND area, int id) override;
  // The frame in the state colours, then the picture at the top-left corner.
  void Draw(HDC dc) override;
  // The pressed flag follows the left button.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // The picture menu at the cursor, its commands going to the area.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation: copies the path (cut at 259 bytes on a character boundary),
  // frees the picture held so far and loads the file; a file that cannot be read leaves a
  // size of 0 by 0 and nothing to draw.
  virtual void SetPath(char* path);

  char* GetPath() { return path; }
  int GetGazouWidth() { return gazouWidth; }
  int GetGazouHeight() { return gazouHeight; }
  VoPanelControlElement* GetLeftTopElm() { return leftTopElm; }
  void SetLeftTopElm(VoPanelControlElement* e) { leftTopElm = e; }
  int GetId() { return id; }
  void SetId(int n) { id = n; }
  int GetRangeLeft() { return rangeLeft; }
  void SetRangeLeft(int v) { rangeLeft = v; }
  int GetRangeTop() { return rangeTop; }
  void SetRangeTop(int v) { rangeTop = v; }
  int GetDrawimgWidth() { return drawimgWidth; }
  void SetDrawimgWidth(int v) { drawimgWidth = v; }
  int GetDrawimgHeight() { return drawimgHeight; }
  void SetDrawimgHeight(int v) { drawimgHeight = v; }

 protected:
  // The frame in the colours of the pressed, focus, hover or normal state.
  void DrawFrame(HDC dc);
  // Draws image at (x, y), scaled to the draw size when both are set.
  void DrawPicture(HDC dc, void* image, int x, int y);

  char path[kPathSize];
  int gazouWidth;
  int gazouHeight;
  void* picture;                      // owned: the loaded GDI+ image
  VoPanelControlElement* leftTopElm;  // not owned; kept for the owner
  int id;
  int rangeLeft;
  int rangeTop;
  int drawimgWidth;
  int drawimgHeight;
};

class VOFC_API VoPanelGazouPngElement2 : public VoPanelGazouPngElement {
 public:
  VoPanelGazouPngElement2();

  void Show(HWND area, int id) override;
  // Loads the path's file, draws it and frees it again.
  void Draw(HDC dc) override;
  // Copies the path only; the picture size stays 0 by 0.
  void SetPath(char* path) override;
};

class VOFC_API VoPanelImageElement : public VoPanelControlElement {
 public:
  static const int kPathSize = 260;

  VoPanelImageElement();
  // Deletes its two lists.
  ~VoPanelImageElement() override;

  void Show(HWND area, int id) override;
  // Empties the path.
  void SelectedClear() override;
  // A 3-pixel frame (grown by 2 pixels on every side while selected), the caption, and the
  // picture loaded anew from the path; a hidden element draws nothing.
  void Draw(HDC dc) override;
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Opens the file of an enabled element when it exists.
  int OnLbuttonDclick(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Keeps the drop handle and reports 32923; the form reads and finishes the drop.
  int OnDropFiles(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Reports 32924; the form shows the menu.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order. The path is cut at 259 bytes on a
  // character boundary.
  virtual void SetPath(char* path);
  virtual void SetRMenu(int menu);

  char* GetPath() { return path; }
  int GetDrawimgWidth() { return drawimgWidth; }
  void SetDrawimgWidth(int v) { drawimgWidth = v; }
  int GetDrawimgHeight() { return drawimgHeight; }
  void SetDrawimgHeight(int v) { drawimgHeight = v; }
  int GetRMenu() { return rMenu; }
  VoIntListX* GetUnenableMenuList() { return unenableMenuList; }
  VoStringList* GetOkList() { return okList; }
  HDROP GetHDrop() { return hDrop; }

 protected:
  char path[kPathSize];
  int drawimgWidth;
  int drawimgHeight;
  int rMenu;
  VoIntListX* unenableMenuList;  // owned; serves the owner's menu
  VoStringList* okList;          // owned; the extensions the owner accepts
  HDROP hDrop;                   // not owned: the form finishes the drop
};

// A thread procedure (CreateThread with the element as its argument). Drawing belongs to the
// user-interface thread, so it draws nothing itself: it asks the element's form to redraw the
// element (32915, posted), which loads and draws the picture there. Returns 0.
VOFC_API DWORD WINAPI DrawVoPanelImageElement(LPVOID element);
