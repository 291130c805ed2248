// The thumbnail strip that draws a whole list of pictures itself: for each element a cell with
// the picture stretched to 133 by 100 and its comment under it, a highlight for selected
// elements and a separator line; a click toggles an element and tells the parent 261 (now
// selected) or 262 (now not), lParam the element. VoImageListViewer puts the strip above a
// scroll bar that chooses the first element drawn. The drawing thread keeps the strip's
// progressive look without drawing itself: it scales each picture into a bitmap of its own and
// posts it, and the user-interface thread paints the cell. Field and virtual order are a
// contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class VoHorizonScroll;

const int kVoThumbSelected = 261;
const int kVoThumbUnselected = 262;
// The picture of a cell, and its place in the cell.
const int kVoThumbPictureWidth = 133;
const int kVoThumbPictureHeight = 100;
const int kVoThumbPictureLeft = 8;
const int kVoThumbPictureTop = 10;

class VOFC_API VoImageElement {
 public:
  static const int kPathSize = 260;
  static const int kCommentSize = 1024;

  VoImageElement();
  virtual ~VoImageElement();
  virtual void SetNextElement(VoImageElement* e);
  virtual VoImageElement* GetNextElement();
  virtual void SetPrevElement(VoImageElement* e);
  virtual VoImageElement* GetPrevElement();
  // Clears every field.
  virtual void initialize();

  void SetWidth(int w) { width = w; }
  int GetWidth() { return width; }
  // Cut at a character boundary to the field.
  void SetszFile(const char* path);
  char* GetszFile() { return szFile; }
  void SetSelect(int v) { select = v; }
  int GetSelect() { return select; }
  void SetIMG(void* image) { img = image; }
  void* GetIMG() { return img; }
  void SetUserComment(const char* text);
  char* GetUserComment() { return userComment; }

 protected:
  int width;
  char szFile[kPathSize];
  VoImageElement* next;  // not owned: the list's
  VoImageElement* prev;  // not owned
  int select;
  void* img;  // not owned; the drawing does not read it
  char userComment[kCommentSize];
};

class VOFC_API VoImageList {
 public:
  VoImageList();
  // Deletes every element and the head.
  virtual ~VoImageList();
  // Deletes every element after the head; initialize() follows.
  virtual void Release();
  // The head alone again; nothing is deleted.
  virtual void initialize();

  VoImageElement* GetDummyElement() { return dummy; }
  VoImageElement* GetLastElement() { return last; }
  void SetLastElement(VoImageElement* e) { last = e; }
  int GetCount() { return count; }
  VoImageElement* GetFirstElement() { return dummy->GetNextElement(); }
  // The n-th element from 1; null when there is none.
  VoImageElement* GetIndexElement(int n);
  // Appends an element with the width, path and select flag and returns it.
  VoImageElement* CreateElm(int width, char* path, int select);
  // The widths of the elements before e; 0 when e is not in the list.
  int GetLeft(VoImageElement* e);

 protected:
  VoImageElement* dummy;  // owned
  VoImageElement* last;   // not owned
  int count;
};

class VOFC_API VoImageListControl : public VoControl {
 public:
  // Background RGB(32, 32, 32).
  VoImageListControl(char* caption, int x, int y, int width, int height);
  // Stops a drawing thread that still runs by its flag and joins it, closes its handle, deletes
  // the list.
  ~VoImageListControl() override;

  // Class "voimagelistcontrol".
  void Show(HWND parent, int id) override;
  // Every element from the draw start that fits, in its cell.
  void Draw(HDC hdc, RECT* r) override;
  // Hover tracking: the element under the pointer, 0 right of the last one or outside.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The element under the pointer flips its selection and tells the parent 261 or 262.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The drawing thread's cells, painted as they come.
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  VoImageList* GetImageList() { return imageList; }
  int GetDrawStart() { return drawStart; }
  // The first element drawn (from 1); the minus width becomes the widths before it.
  void SetDrawStart(int start);
  int GetMinusWidth() { return minusWidth; }
  int GetOnMouse() { return onMouse; }
  int GetSelectData() { return selectData; }
  void SetSelectData(int v) { selectData = v; }
  HANDLE GetDrawThread() { return drawThread; }
  // The owner that starts DrawImageListControlThread keeps its handle here; the strip closes it.
  // The thread draws only while the flag is 1: the owner raises it before the thread starts
  // (StartDrawThread does both), so a stop that comes before the thread's first line holds.
  void SetDrawThread(HANDLE thread) { drawThread = thread; }
  // Raises the drawing flag, then starts DrawImageListControlThread on the strip and keeps its
  // handle; a thread still drawing is stopped and waited for first. false when it could not start.
  bool StartDrawThread();
  int IsDrawthBL() { return drawingFlag; }
  // 0 stops a running drawing thread before its next cell.
  void IsDrawthBL(int v) { drawingFlag = v; }

  // Used by the drawing thread: a cell's picture scaled and its comment read, handed to the
  // user-interface thread (which owns the bitmap from then on).
  void HandOverCell(int index, int left, HBITMAP picture, const char* comment);
  // Used by the drawing thread: the background is to be painted before the first cell.
  void HandOverStart();

 protected:
  struct PreparedCell {
    int index;
    int left;
    HBITMAP picture;  // owned until painted
    std::string comment;
  };
  // The cells handed over so far, painted on the window now (the UI thread).
  void PaintHandedOver();
  // One cell at left, in the strip's height: the hover and selection fills, the picture area,
  // the separator, the picture (from its file, or the prepared bitmap) and the comment.
  void PaintCell(HDC hdc, int left, VoImageElement* e, HBITMAP prepared, const char* comment, bool hover);

  VoImageList* imageList;  // owned
  int drawStart;
  int minusWidth;
  int onMouse;
  int selectData;
  HANDLE drawThread;  // owned: closed by the destructor
  std::atomic<int> drawingFlag;

  std::mutex handOverLock;
  std::vector<PreparedCell> handedOver;  // under handOverLock
  bool backgroundDue;                    // under handOverLock
};

// The drawing thread of a strip (the parameter): from the draw start, cell after cell while
// the strip's drawing flag stays 1 and the cells fit, it scales the picture and reads the
// comment and hands them to the strip's window, which paints the cell; at the end it
// invalidates the strip and clears the flag. It never raises the flag itself: its starter does,
// before it starts. The owner must not change the list meanwhile.
VOFC_API DWORD WINAPI DrawImageListControlThread(LPVOID strip);

class VOFC_API VoImageListViewer : public VoControl {
 public:
  VoImageListViewer(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the strip, then the scroll bar.
  ~VoImageListViewer() override;

  // Class "voimagelistviewer".
  void Show(HWND parent, int id) override;
  // The scroll bar (32784) and the strip (1).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The bar along the bottom, 17 high; the strip above it.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32784: the slider position becomes the strip's draw start; the rest goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoHorizonScroll* GetHorizonScroll() { return horizonScroll; }
  VoImageListControl* GetImageListControl() { return imageListControl; }

 protected:
  VoHorizonScroll* horizonScroll;        // owned
  VoImageListControl* imageListControl;  // owned
};
