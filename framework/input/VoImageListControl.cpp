// The thumbnail strip, its list and viewer, and its drawing thread. Painting a cell is one
// routine for the paint handler and for the cells the thread hands over, so both look alike;
// the thread only loads and scales pictures into bitmaps of its own and reads comments.
#include "base/VoCompat.h"
#include "input/VoImageListControl.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "frame/VoScrollControl.h"
#include "gdi/VoGdiplusSession.h"
#include "gdi/VoSharedResources.h"
#include "input/VoIconButtonX.h"
#include "input/VoImageControls.h"
#include "window/VoCaptureLoop.h"
#include "window/VoCommands.h"

namespace {
char kNoCaption[] = "";
char kScrollCaption[] = "horizonscroll";
const COLORREF kStripBack = RGB(32, 32, 32);
const COLORREF kCommentCr = RGB(224, 224, 224);
const int kCommentLeft = 10;
const int kCommentTop = 120;
const int kScrollHeight = 17;
// Comment buffers of the paint handler and of the thread.
const int kPaintCommentSize = 256;
const int kThreadCommentSize = 780;
// The thread's cells reach the window as this message.
const UINT kCellsHandedOver = WM_APP + 0x146;

// The picture of path stretched into a bitmap of the cell's picture size; null when no
// bitmap could be made. Runs on the drawing thread.
HBITMAP ScaledPicture(const char* path) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kVoThumbPictureWidth, kVoThumbPictureHeight);
  ReleaseDC(nullptr, screen);
  if (!bitmap) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT r = {0, 0, kVoThumbPictureWidth, kVoThumbPictureHeight};
  FillRect(dc, &r, GetBruck3Brush());
  VoDrawPictureFile(dc, path, &r);
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

// The element (from 1) whose cell holds the client x of a strip scrolled by minusWidth; 0 right
// of the last one. Counted from the first element, whatever the draw start.
int CellAt(VoImageList* list, int minusWidth, int x) {
  int at = x + minusWidth, sum = 0, index = 0;
  for (VoImageElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    ++index;
    sum += e->GetWidth();
    if (at < sum) return index;
  }
  return 0;
}
}  // namespace

// ==== the element and its list ====

VoImageElement::VoImageElement() { initialize(); }
VoImageElement::~VoImageElement() {}
void VoImageElement::SetNextElement(VoImageElement* e) { next = e; }
VoImageElement* VoImageElement::GetNextElement() { return next; }
void VoImageElement::SetPrevElement(VoImageElement* e) { prev = e; }
VoImageElement* VoImageElement::GetPrevElement() { return prev; }

void VoImageElement::initialize() {
  width = 0;
  szFile[0] = '\0';
  next = nullptr;
  prev = nullptr;
  select = 0;
  img = nullptr;
  userComment[0] = '\0';
}

void VoImageElement::SetszFile(const char* path) { VoStrCopyTo(szFile, path); }
void VoImageElement::SetUserComment(const char* text) { VoStrCopyTo(userComment, text); }

VoImageList::VoImageList() : dummy(new VoImageElement()), last(nullptr), count(0) { last = dummy; }

VoImageList::~VoImageList() {
  Release();
  delete dummy;
}

void VoImageList::Release() {
  VoImageElement* e = dummy->GetNextElement();
  while (e) {
    VoImageElement* next = e->GetNextElement();
    delete e;
    e = next;
  }
  initialize();
}

void VoImageList::initialize() {
  dummy->initialize();
  last = dummy;
  count = 0;
}

VoImageElement* VoImageList::GetIndexElement(int n) {
  if (n < 1) return nullptr;
  VoImageElement* e = GetFirstElement();
  for (int i = 1; e && i < n; ++i) e = e->GetNextElement();
  return e;
}

VoImageElement* VoImageList::CreateElm(int width, char* path, int select) {
  VoImageElement* e = new VoImageElement();
  e->SetWidth(width);
  e->SetszFile(path);
  e->SetSelect(select);
  e->SetPrevElement(last);
  last->SetNextElement(e);
  last = e;
  ++count;
  return e;
}

int VoImageList::GetLeft(VoImageElement* target) {
  int left = 0;
  for (VoImageElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    if (e == target) return left;
    left += e->GetWidth();
  }
  return 0;
}

// ==== the strip ====

VoImageListControl::VoImageListControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      imageList(new VoImageList()),
      drawStart(1),
      minusWidth(0),
      onMouse(0),
      selectData(0),
      drawThread(nullptr),
      drawingFlag(0),
      backgroundDue(false) {
  backGroundC->SetDefCr(kStripBack);
}

VoImageListControl::~VoImageListControl() {
  // The thread reads the list and the strip: told to stop, it ends before they go, however
  // long the picture in hand takes to load. It waits on nothing of this thread (it only posts).
  drawingFlag = 0;
  VoJoinThread(&drawThread);
  for (PreparedCell& c : handedOver) DeleteObject(c.picture);
  delete imageList;
}

void VoImageListControl::Show(HWND parent, int id) { VoShowChild(this, "voimagelistcontrol", parent, id); }

bool VoImageListControl::StartDrawThread() {
  drawingFlag = 0;
  VoJoinThread(&drawThread);
  // Raised here, not by the thread: a stop that comes before its first line is not undone.
  drawingFlag = 1;
  drawThread = CreateThread(nullptr, 0, DrawImageListControlThread, this, 0, nullptr);
  if (!drawThread) drawingFlag = 0;
  return drawThread != nullptr;
}

void VoImageListControl::SetDrawStart(int start) {
  drawStart = start;
  minusWidth = 0;
  int i = 1;
  for (VoImageElement* e = imageList->GetFirstElement(); e && i < start; e = e->GetNextElement(), ++i) {
    minusWidth += e->GetWidth();
  }
}

void VoImageListControl::PaintCell(HDC hdc, int left, VoImageElement* e, HBITMAP prepared, const char* comment,
                                   bool hover) {
  RECT client;
  GetClientRect(hWnd, &client);
  int right = left + e->GetWidth();
  RECT cell = {left, client.top, right, client.bottom};
  if (hover) FillRect(hdc, &cell, GetBruck3Brush());
  if (e->GetSelect()) FillRect(hdc, &cell, GetDaisiBrush());
  RECT picture = {left + kVoThumbPictureLeft, kVoThumbPictureTop, left + kVoThumbPictureLeft + kVoThumbPictureWidth,
                  kVoThumbPictureTop + kVoThumbPictureHeight};
  FillRect(hdc, &picture, GetBruck3Brush());
  {
    VoSelectObject pen(hdc, GetBruck2Pen());
    MoveToEx(hdc, right - 1, client.top - 1, nullptr);
    LineTo(hdc, right - 1, client.bottom);
  }
  if (prepared) {
    HDC source = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(source, prepared);
    BitBlt(hdc, picture.left, picture.top, kVoThumbPictureWidth, kVoThumbPictureHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
  } else {
    VoDrawPictureFile(hdc, e->GetszFile(), &picture);
  }
  char read[kPaintCommentSize];
  if (!comment) {
    VoReadPictureComment(e->GetszFile(), read, sizeof read);
    comment = read;
  }
  RECT text = {left + kCommentLeft, kCommentTop, right - kCommentLeft, client.bottom};
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  COLORREF oldColour = SetTextColor(hdc, kCommentCr);
  {
    VoSelectObject font(hdc, Get17mhFont());
    DrawTextA(hdc, comment, -1, &text, DT_EDITCONTROL | DT_WORDBREAK);
  }
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

void VoImageListControl::Draw(HDC hdc, RECT* r) {
  if (!hdc || !r) return;
  VoGdiObject<HBRUSH> back(CreateSolidBrush(backGroundC->GetDefCr()));
  {
    VoSelectObject select(hdc, back.Get());
    PatBlt(hdc, r->left, r->top, r->right - r->left, r->bottom - r->top, PATCOPY);
  }
  int left = r->left, index = 0;
  for (VoImageElement* e = imageList->GetFirstElement(); e; e = e->GetNextElement()) {
    if (++index < drawStart) continue;
    PaintCell(hdc, left, e, nullptr, nullptr, false);
    left += e->GetWidth();
    if (left > width) break;
  }
}

void VoImageListControl::HandOverStart() {
  {
    std::lock_guard<std::mutex> hold(handOverLock);
    backgroundDue = true;
  }
  if (hWnd) PostMessageA(hWnd, kCellsHandedOver, 0, 0);
}

void VoImageListControl::HandOverCell(int index, int left, HBITMAP picture, const char* comment) {
  {
    std::lock_guard<std::mutex> hold(handOverLock);
    handedOver.push_back(PreparedCell{index, left, picture, comment ? comment : ""});
  }
  if (hWnd) PostMessageA(hWnd, kCellsHandedOver, 0, 0);
}

void VoImageListControl::PaintHandedOver() {
  std::vector<PreparedCell> cells;
  bool background;
  {
    std::lock_guard<std::mutex> hold(handOverLock);
    cells.swap(handedOver);
    background = backgroundDue;
    backgroundDue = false;
  }
  if (!hWnd) {
    for (PreparedCell& c : cells) DeleteObject(c.picture);
    return;
  }
  VoWindowDC dc(hWnd);
  if (background) {
    RECT client;
    GetClientRect(hWnd, &client);
    VoGdiObject<HBRUSH> back(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(dc, &client, back);
  }
  for (PreparedCell& c : cells) {
    VoImageElement* e = imageList->GetIndexElement(c.index);
    if (e) PaintCell(dc, c.left, e, c.picture, c.comment.c_str(), c.index == onMouse);
    DeleteObject(c.picture);
  }
}

LRESULT VoImageListControl::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kCellsHandedOver) return VoControl::VoControlWndProc(hwnd, message, wParam, lParam);
  PaintHandedOver();
  return 0;
}

int VoImageListControl::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd, &p);
    RECT client;
    GetClientRect(hwnd, &client);
    if (p.x < 0 || p.x > client.right || p.y < 0 || p.y > client.bottom) {
      onMouse = 0;
      InvalidateRect(hwnd, nullptr, FALSE);
      ReleaseCapture();
      return 1;
    }
    int found = CellAt(imageList, minusWidth, p.x);
    if (found) {
      onMouse = found;
    } else {
      onMouse = 0;
      InvalidateRect(hwnd, nullptr, FALSE);
    }
    for (;;) {
      if (!VoHoverLoopNext(hwnd, &msg)) return 1;
      if (msg.message == WM_MOUSEMOVE) break;
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
    }
  }
}

int VoImageListControl::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  // The cell under the press, as a move there would have found it: the move that brought the
  // pointer may never have reached the strip (a quick hand's one move went to a control that
  // still held the mouse), and the press would then go to the cell lit before, or to none.
  onMouse = CellAt(imageList, minusWidth, GET_X_LPARAM(lParam));
  VoImageElement* e = onMouse ? imageList->GetIndexElement(onMouse) : nullptr;
  if (!e) return 1;
  e->SetSelect(e->GetSelect() ? 0 : 1);
  SendMessageA(GetParent(hwnd), WM_COMMAND, e->GetSelect() ? kVoThumbSelected : kVoThumbUnselected, (LPARAM)e);
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

DWORD WINAPI DrawImageListControlThread(LPVOID parameter) {
  VoImageListControl* strip = (VoImageListControl*)parameter;
  if (!strip) return 0;
  HWND hwnd = strip->GetHWND();
  RECT client = {0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &client);
  strip->HandOverStart();
  VoStartGdiplus();
  int index = 0, left = client.left;
  for (VoImageElement* e = strip->GetImageList()->GetFirstElement(); e; e = e->GetNextElement()) {
    if (!strip->IsDrawthBL()) break;
    if (++index < strip->GetDrawStart()) continue;
    char comment[kThreadCommentSize];
    VoReadPictureComment(e->GetszFile(), comment, sizeof comment);
    strip->HandOverCell(index, left, ScaledPicture(e->GetszFile()), comment);
    left += e->GetWidth();
    if (left > client.right) break;
  }
  // The next paint draws the whole strip again from the files.
  if (hwnd && IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
  strip->IsDrawthBL(0);
  return 0;
}

// ==== the viewer ====

VoImageListViewer::VoImageListViewer(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      horizonScroll(new VoHorizonScroll(kScrollCaption, 0, 0, 0, 0)),
      imageListControl(new VoImageListControl(kNoCaption, 0, 0, 0, 0)) {}

VoImageListViewer::~VoImageListViewer() {
  VoDestroyAndDelete(imageListControl);
  VoDestroyAndDelete(horizonScroll);
}

void VoImageListViewer::Show(HWND parent, int id) { VoShowChild(this, "voimagelistviewer", parent, id); }

int VoImageListViewer::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  horizonScroll->Show(hwnd, vo_cmd::kHorizontalBar);
  imageListControl->Show(hwnd, 1);
  return 1;
}

int VoImageListViewer::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  if (horizonScroll->GetHWND()) horizonScroll->Move(0, r.bottom - kScrollHeight, r.right, kScrollHeight, 1);
  if (imageListControl->GetHWND()) imageListControl->Move(0, 0, r.right, r.bottom - kScrollHeight, 1);
  return 1;
}

int VoImageListViewer::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == vo_cmd::kHorizontalBar) {
    imageListControl->SetDrawStart((int)lParam);
    if (imageListControl->GetHWND()) InvalidateRect(imageListControl->GetHWND(), nullptr, FALSE);
    return 1;
  }
  return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
}
