// Picture controls drawn through GDI+: a picture stretched over a control (VoImageControl with
// an image its owner holds, VoGDIImage with a file it loads at each paint, and
// VoGDIImageUserComment, which also reads the file's EXIF user comment), and a horizontal strip
// of thumbnail windows under a scroll bar (VoImageControlListViewer), each thumbnail a window of
// its own that toggles its selection on a click (261 selected, 262 not) and reports the mouse
// entering it (263). Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "window/VoStateControl.h"
#include "window/VoCommands.h"

class VoHorizonScroll;

// Sent to the parent by a thumbnail cell, lParam the cell.
const int kVoImageCellSelected = 261;
const int kVoImageCellUnselected = 262;
const int kVoImageCellEntered = 263;

// The comment of a picture file: its EXIF UserComment (percent-escaped UTF-8 in UTF-16),
// decoded into the thread's code page and cut at a character boundary to cap bytes; empty for a
// file without one or that cannot be read. Safe on any thread.
VOFC_API void VoReadPictureComment(const char* path, char* out, size_t cap);
// Draws a picture file stretched over r; nothing for a file GDI+ cannot read.
VOFC_API void VoDrawPictureFile(HDC hdc, const char* path, const RECT* r);

class VOFC_API VoImageControl : public VoControl {
 public:
  VoImageControl(char* caption, int x, int y, int width, int height);
  ~VoImageControl() override;
  void Show(HWND parent, int id) override;
  // The image stretched over rect, when one is set.
  void Draw(HDC hdc, RECT* rect) override;

  virtual void SetNextElement(VoImageControl* e);
  virtual VoImageControl* GetNextElement();
  virtual void SetPrevElement(VoImageControl* e);
  virtual VoImageControl* GetPrevElement();

  // A GDI+ image (GpImage*).
  void* GetIMG() { return img; }
  void SetIMG(void* image) { img = image; }

 protected:
  void* img;                    // not owned
  VoImageControl* nextElement;  // not owned
  VoImageControl* prevElement;  // not owned
};

class VOFC_API VoImageControlPanel : public VoControl {
 public:
  VoImageControlPanel(char* caption, int x, int y, int width, int height);
  ~VoImageControlPanel() override;
  void Show(HWND parent, int id) override;
};

class VOFC_API VoGDIImage : public VoControl {
 public:
  static const int kPathSize = 260;

  VoGDIImage(char* caption, int x, int y, int width, int height);
  ~VoGDIImage() override;
  void Show(HWND parent, int id) override;
  // The file loaded, stretched over rect and freed; the background is not painted.
  void Draw(HDC hdc, RECT* rect) override;
  // Passes the move on to the parent.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Cut at 259 bytes on a character boundary.
  void SetszFile(const char* path);
  char* GetszFile() { return szFile; }

 protected:
  char szFile[kPathSize];
};

class VOFC_API VoGDIImageUserComment : public VoGDIImage {
 public:
  static const int kCommentSize = 1024;

  VoGDIImageUserComment(char* caption, int x, int y, int width, int height);
  ~VoGDIImageUserComment() override;
  void Show(HWND parent, int id) override;
  // As the picture, then reads the file's user comment.
  void Draw(HDC hdc, RECT* rect) override;

  char* GetUserComment() { return userComment; }
  // Reads the EXIF user comment (percent-escaped UTF-8 in a UTF-16 text) of the file, decoded;
  // empty for a file without one.
  void ReadUserComment();

 protected:
  char userComment[kCommentSize];
};

class VOFC_API VoGDIImageControlElement : public VoStateControl {
 public:
  static const int kPathSize = 260;

  VoGDIImageControlElement(char* caption, int x, int y, int width, int height);
  // Destroys the picture's window and deletes it.
  ~VoGDIImageControlElement() override;
  void Show(HWND parent, int id) override;
  // Fills the cell with its background colour.
  void Draw(HDC hdc, RECT* rect) override;
  // Shows the picture as a child with id 1.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Places the picture by the cell's width.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Follows the pointer while it stays over the cell; entering reports 263.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Released strictly inside: the selection flips and 261 or 262 goes to the parent.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  virtual void SetNextElement(VoGDIImageControlElement* e);
  virtual VoGDIImageControlElement* GetNextElement();
  virtual void SetPrevElement(VoGDIImageControlElement* e);
  virtual VoGDIImageControlElement* GetPrevElement();

  // Copies the path into the cell and into its picture.
  void SetszFile(const char* path);
  char* GetszFile() { return szFile; }
  VoGDIImageUserComment* GetGDIIMage() { return picture; }

 protected:
  // Invalidates the frame around the picture.
  void InvalidateFrame(HWND hwnd);

  char szFile[kPathSize];
  VoGDIImageUserComment* picture;         // owned
  VoGDIImageControlElement* nextElement;  // not owned: the list links
  VoGDIImageControlElement* prevElement;  // not owned
};

// Where a cell of client width w places its picture: left, top, width, height; false for a
// width of exactly 200, which leaves the picture where it is.
VOFC_API bool VoImageCellPicturePlace(int w, RECT* place);
// The width of each cell of a viewer of client height h.
VOFC_API int VoImageViewerCellWidth(int h);

class VOFC_API VoGDIImageControlPanel : public VoControl {
 public:
  VoGDIImageControlPanel(char* caption, int x, int y, int width, int height);
  ~VoGDIImageControlPanel() override;
  void Show(HWND parent, int id) override;
  // Passes the command on to the parent and returns its answer.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoGDIImageList {
 public:
  VoGDIImageList();
  // Releases every cell, then deletes the head.
  virtual ~VoGDIImageList();
  // Destroys the window of every cell after the head and deletes it.
  virtual void Release();
  // Unlinks the cells without deleting them; count 0.
  virtual void initialize();

  VoGDIImageControlElement* GetDummyElement() { return dummy; }
  VoGDIImageControlElement* GetLastElement() { return last; }
  void SetLastElement(VoGDIImageControlElement* e) { last = e; }
  int GetCount() { return count; }
  VoGDIImageControlElement* GetFirstElement();
  // 1-based; null when there is no n-th cell.
  VoGDIImageControlElement* GetIndexElement(int n);
  // Appends a cell showing path; the list owns it.
  VoGDIImageControlElement* CreateElm(char* path);

 protected:
  VoGDIImageControlElement* dummy;  // owned
  VoGDIImageControlElement* last;   // not owned
  int count;
};

class VOFC_API VoImageControlListViewer : public VoControl {
 public:
  VoImageControlListViewer(char* caption, int x, int y, int width, int height);
  // Deletes the cells (their windows too), then the panel and the scroll bar.
  ~VoImageControlListViewer() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32784 slides the panel; the cells' reports go on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Shows every cell on the panel and lays the cells out again.
  void ShowImageControlList();
  VoHorizonScroll* GetHorizonScroll() { return horizonScroll; }
  VoGDIImageList* GetGDIImageList() { return imageList; }
  VoGDIImageControlPanel* GetGDIImageControlPanel() { return panel; }

 protected:
  // Places the cells by the viewer's height and sets the scroll range to their width.
  void LayoutCells();

  VoHorizonScroll* horizonScroll;  // owned
  VoGDIImageList* imageList;       // owned
  VoGDIImageControlPanel* panel;   // owned
  int unused;                      // 150; not read by the viewer
};
