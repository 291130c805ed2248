// Picture controls, thumbnail cells and the thumbnail strip.
#include "base/VoCompat.h"
#include "input/VoImageControls.h"

#include <gdiplus.h>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoScrollControl.h"
#include "gdi/VoGdiplusSession.h"
#include "input/VoIconButtonX.h"
#include "window/VoCaptureLoop.h"

namespace gdi = Gdiplus::DllExports;

namespace {
// Picture controls sit on the lighter dark grey; cells, the panel and the viewer use the darker
// one.
const COLORREF kPictureBack = RGB(58, 58, 58);
const COLORREF kCellBack = RGB(32, 32, 32);
// One property id serves both the GDI+ lookup and the direct search of the Exif data.
const PROPID kUserComment = 0x9286;
// The horizontal bar takes this height at the bottom of the viewer, and the panel gets the rest.
const int kScrollHeight = 17;
const int kViewerUnused = 150;

void DrawFileStretched(HDC hdc, const char* path, const RECT* r) {
  // An empty path, or GDI+ failing to start, draws nothing. Otherwise the file is loaded on every
  // call and stretched to fill r exactly, without keeping its aspect ratio.
  if (path[0] == '\0' || !VoStartGdiplus()) return;
  std::wstring wide = VoAnsiPathToWide(path);
  Gdiplus::GpImage* image = nullptr;
  // A path that yields no wide form, or a file GDI+ cannot load, draws nothing.
  if (wide.empty() || gdi::GdipLoadImageFromFile(wide.c_str(), &image) != Gdiplus::Ok || !image) return;
  Gdiplus::GpGraphics* g = nullptr;
  if (gdi::GdipCreateFromHDC(hdc, &g) == Gdiplus::Ok && g) {
    gdi::GdipDrawImageRectI(g, image, r->left, r->top, r->right - r->left, r->bottom - r->top);
    gdi::GdipDeleteGraphics(g);
  }
  // The image is disposed whether or not a graphics object could be made.
  gdi::GdipDisposeImage(image);
}

// The value of the EXIF UserComment in a JPEG's Exif segment, read from the file itself: where
// GDI+ gives a JPEG no property items (Wine's does not read Exif), the comment still shows.
// Every offset is checked against the segment; false when there is no such entry.
bool ReadJpegUserComment(const std::wstring& path, std::vector<unsigned char>* value) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The Exif segment comes before the picture data, within the first segments.
  std::vector<unsigned char> head(256 * 1024);
  DWORD got = 0;
  // Only the first 256 KiB are read, so an Exif segment beyond that is not found.
  BOOL read = ReadFile(file, head.data(), (DWORD)head.size(), &got, nullptr);
  CloseHandle(file);
  // A read shorter than 4 bytes, or a file not starting with the JPEG start marker, gives false.
  if (!read || got < 4 || head[0] != 0xFF || head[1] != 0xD8) return false;
  size_t size = got, pos = 2;
  // Segments are walked while each starts with 0xFF and its 4 header bytes fit. The big-endian
  // length counts itself but not the marker.
  while (pos + 4 <= size && head[pos] == 0xFF) {
    unsigned char marker = head[pos + 1];
    if (marker == 0xDA || marker == 0xD9) break;  // the picture data: no Exif after it
    // Length bytes 0x00 0x10 give 16: 14 bytes of data, and the next marker sits at pos + 18.
    size_t length = ((size_t)head[pos + 2] << 8) | head[pos + 3];
    // A length under 2, or one running past the bytes read, ends the walk with false.
    if (length < 2 || pos + 2 + length > size) break;
    const unsigned char* seg = &head[pos + 4];
    size_t segSize = length - 2;
    // The segment must be over 14 bytes and start with "Exif" and two zero bytes. The TIFF data
    // follows those 6 bytes, and tSize is then at least 9, so the header reads at offsets 2 and 4
    // stay inside.
    if (marker == 0xE1 && segSize > 14 && memcmp(seg, "Exif\0\0", 6) == 0) {
      const unsigned char* t = seg + 6;
      size_t tSize = segSize - 6;
      // The byte order comes from the first two TIFF bytes. Anything other than II or MM gives
      // false at once, without trying later segments.
      bool little = t[0] == 'I' && t[1] == 'I';
      if (!little && !(t[0] == 'M' && t[1] == 'M')) return false;
      auto u16 = [&](size_t at) -> unsigned {
        return little ? (unsigned)t[at] | ((unsigned)t[at + 1] << 8) : ((unsigned)t[at] << 8) | t[at + 1];
      };
      auto u32 = [&](size_t at) -> size_t {
        // Built from two 16-bit reads in the file's order. Little-endian bytes 10 00 00 00 give
        // 16.
        return little ? (size_t)u16(at) | ((size_t)u16(at + 2) << 16) : ((size_t)u16(at) << 16) | u16(at + 2);
      };
      // The entry of tag in the IFD at ifd, or 0.
      auto find = [&](size_t ifd, unsigned tag) -> size_t {
        // An IFD is a 16-bit count followed by 12-byte entries. An IFD or entry that runs past the
        // TIFF data ends the search with 0.
        if (ifd + 2 > tSize) return 0;
        size_t count = u16(ifd);
        for (size_t i = 0; i < count; ++i) {
          size_t entry = ifd + 2 + 12 * i;
          if (entry + 12 > tSize) return 0;
          if (u16(entry) == tag) return entry;
        }
        return 0;
      };
      // The header value after the byte order must be 42.
      if (u16(2) != 42) return false;
      // The first IFD starts at the offset in bytes 4 to 7. The entry found there carries, at +8,
      // the offset of the IFD searched for the comment.
      size_t pointer = find(u32(4), 0x8769);
      if (pointer == 0) return false;
      size_t entry = find(u32(pointer + 8), kUserComment);
      if (entry == 0) return false;
      // The entry holds its count at +4 and its value or offset at +8, and the code uses the count
      // as a byte count. Up to 4 bytes sit in the entry itself; a longer value is at the given
      // offset. Count 20 with offset 300 means bytes 300 to 319 of the TIFF data.
      size_t count = u32(entry + 4);
      size_t at = count <= 4 ? entry + 8 : u32(entry + 8);
      // count is checked against tSize first, and then at against tSize - count, so no sum is
      // formed that could wrap.
      if (count > tSize || at > tSize - count) return false;
      value->assign(t + at, t + at + count);
      return true;
    }
    // A segment that is not Exif is skipped: 2 marker bytes plus its length.
    pos += 2 + length;
  }
  return false;
}

// The UTF-16 text to the thread's ANSI code page, whole (the caller cuts it to its field).
std::string ToThreadAnsi(const std::wstring& text) {
  if (text.empty()) return std::string();
  // The first call sizes the output including the terminator, and the second fills it. The
  // terminator is then cut, so n 6 leaves 5 bytes.
  int n = WideCharToMultiByte(CP_THREAD_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  // A conversion failure gives an empty string.
  if (n <= 0) return std::string();
  std::string out((size_t)n, '\0');
  WideCharToMultiByte(CP_THREAD_ACP, 0, text.c_str(), -1, &out[0], n, nullptr, nullptr);
  out.resize((size_t)n - 1);
  return out;
}
}  // namespace

// ---- single pictures ----

VoImageControl::VoImageControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), img(nullptr), nextElement(nullptr), prevElement(nullptr) {}
VoImageControl::~VoImageControl() {}
void VoImageControl::Show(HWND parent, int id) { VoShowChild(this, "voimagecontrol", parent, id); }
void VoImageControl::Draw(HDC hdc, RECT* rect) {
  // Nothing is drawn until img is set. img is used as a GDI+ image, stretched to rect through a
  // graphics object made for each paint.
  if (img == nullptr) return;
  Gdiplus::GpGraphics* g = nullptr;
  if (gdi::GdipCreateFromHDC(hdc, &g) != Gdiplus::Ok || !g) return;
  gdi::GdipDrawImageRectI(g, (Gdiplus::GpImage*)img, rect->left, rect->top, rect->right - rect->left,
                          rect->bottom - rect->top);
  gdi::GdipDeleteGraphics(g);
}
void VoImageControl::SetNextElement(VoImageControl* e) { nextElement = e; }
VoImageControl* VoImageControl::GetNextElement() { return nextElement; }
void VoImageControl::SetPrevElement(VoImageControl* e) { prevElement = e; }
VoImageControl* VoImageControl::GetPrevElement() { return prevElement; }

VoImageControlPanel::VoImageControlPanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height) {}
VoImageControlPanel::~VoImageControlPanel() {}
void VoImageControlPanel::Show(HWND parent, int id) { VoShowChild(this, "voimagecontrolpanel", parent, id); }

VoGDIImage::VoGDIImage(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {
  szFile[0] = '\0';
  GetBackGroundC()->SetDefCr(kPictureBack);
}
VoGDIImage::~VoGDIImage() {}
void VoGDIImage::Show(HWND parent, int id) { VoShowChild(this, "vogdiimage", parent, id); }
void VoGDIImage::SetszFile(const char* path) { VoStrCopyTo(szFile, path); }
// Each paint reloads the file from szFile.
void VoGDIImage::Draw(HDC hdc, RECT* rect) { DrawFileStretched(hdc, szFile, rect); }
int VoGDIImage::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Forwarded unchanged, so the coordinates are in this picture's client space, not the parent's.
  SendMessageA(GetParent(hwnd), WM_MOUSEMOVE, wParam, lParam);
  return 1;
}

VoGDIImageUserComment::VoGDIImageUserComment(char* caption, int x, int y, int width, int height)
    : VoGDIImage(caption, x, y, width, height) {
  userComment[0] = '\0';
}
VoGDIImageUserComment::~VoGDIImageUserComment() {}
void VoGDIImageUserComment::Show(HWND parent, int id) { VoShowChild(this, "vogdiimageusercomment", parent, id); }
void VoGDIImageUserComment::Draw(HDC hdc, RECT* rect) {
  VoGDIImage::Draw(hdc, rect);
  // The comment is read again after every paint, reopening the file, so userComment follows the
  // last painted path.
  ReadUserComment();
}

void VoGDIImageUserComment::ReadUserComment() { VoReadPictureComment(szFile, userComment, sizeof userComment); }

void VoReadPictureComment(const char* path, char* out, size_t cap) {
  // A null or zero-size out is left alone. Otherwise out is emptied first, so every later failure
  // leaves an empty string.
  if (!out || cap == 0) return;
  out[0] = '\0';
  if (!path || path[0] == '\0' || !VoStartGdiplus()) return;
  std::wstring wide = VoAnsiPathToWide(path);
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (wide.empty() || gdi::GdipCreateBitmapFromFile(wide.c_str(), &bitmap) != Gdiplus::Ok || !bitmap) return;
  UINT size = 0;
  std::vector<unsigned char> buffer, value;
  // The GDI+ property comes first. Only when its size query fails or is too small does the file's
  // own Exif get read; a later GdipGetPropertyItem failure has no fallback.
  if (gdi::GdipGetPropertyItemSize((Gdiplus::GpImage*)bitmap, kUserComment, &size) == Gdiplus::Ok &&
      size >= sizeof(Gdiplus::PropertyItem)) {
    buffer.resize(size);
    Gdiplus::PropertyItem* item = (Gdiplus::PropertyItem*)buffer.data();
    if (gdi::GdipGetPropertyItem((Gdiplus::GpImage*)bitmap, kUserComment, size, item) == Gdiplus::Ok && item->value) {
      const unsigned char* bytes = (const unsigned char*)item->value;
      // item->value points inside buffer, and its bytes are copied out into value.
      value.assign(bytes, bytes + item->length);
    }
  } else {
    ReadJpegUserComment(wide, &value);
  }
  // The bitmap is released on both paths before decoding.
  gdi::GdipDisposeImage((Gdiplus::GpImage*)bitmap);
  // Fewer bytes than one wchar_t leaves out empty.
  if (value.size() < sizeof(wchar_t)) return;
  // The value is read as UTF-16 up to its terminator, never past its own length.
  std::wstring escaped(value.size() / sizeof(wchar_t), L'\0');
  memcpy(&escaped[0], value.data(), escaped.size() * sizeof(wchar_t));
  escaped.resize(wcsnlen(escaped.c_str(), escaped.size()));
  // decoded has room for the escaped length plus a terminator, and is zero-filled.
  std::vector<wchar_t> decoded(escaped.size() + 1, L'\0');
  UrlDecode(escaped.c_str(), decoded.data());
  // Converted to the thread's ANSI code page, then copied into out with cap as the limit.
  VoStrCopy(out, cap, ToThreadAnsi(decoded.data()).c_str());
}

void VoDrawPictureFile(HDC hdc, const char* path, const RECT* r) {
  // Any null argument draws nothing.
  if (hdc && path && r) DrawFileStretched(hdc, path, r);
}

// ---- thumbnail cells ----

bool VoImageCellPicturePlace(int w, RECT* place) {
  // The picture's place comes from the cell width, and OnSize uses the third and fourth values as
  // width and height. Width 150 gives 8, 10 and 133 by 100. Exactly 200 matches no case and
  // returns false.
  if (w < 150) {
    SetRect(place, 5, 10, 100, 75);
  } else if (w < 200) {
    SetRect(place, 8, 10, 133, 100);
  } else if (w > 200) {
    SetRect(place, 5, 10, 200, 150);
  } else {
    return false;
  }
  return true;
}

int VoImageViewerCellWidth(int h) {
  // Cell width from the viewer's client height: up to 150 gives 110, up to 250 gives 150, and
  // taller gives 210. None of these is 200, so VoImageCellPicturePlace always finds a place for
  // them.
  if (h <= 150) return 110;
  if (h <= 250) return 150;
  return 210;
}

VoGDIImageControlElement::VoGDIImageControlElement(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), nextElement(nullptr), prevElement(nullptr) {
  szFile[0] = '\0';
  static char empty[] = "";
  // The cell owns its picture object. The object is made here, and its window is made in OnCreate.
  picture = new VoGDIImageUserComment(empty, 0, 0, 0, 0);
  GetBackGroundC()->SetDefCr(kCellBack);
}

VoGDIImageControlElement::~VoGDIImageControlElement() {
  // The picture's window is destroyed, if it still exists, before the object is deleted.
  if (picture->GetHWND() && IsWindow(picture->GetHWND())) DestroyWindow(picture->GetHWND());
  delete picture;
}

void VoGDIImageControlElement::Show(HWND parent, int id) { VoShowChild(this, "vogdiimagecontrolelement", parent, id); }

void VoGDIImageControlElement::SetszFile(const char* path) {
  VoStrCopyTo(szFile, path);
  // The path also goes to the picture, which draws the file and reads its comment.
  picture->SetszFile(path);
}

void VoGDIImageControlElement::Draw(HDC hdc, RECT* rect) {
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(GetBackGroundC()->GetDefCr()));
  // Fills the whole given rectangle with the cell colour; the picture child covers its own part.
  FillRect(hdc, rect, brush);
}

int VoGDIImageControlElement::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // After default processing, the picture becomes child id 1 of this cell.
  picture->Show(hwnd, 1);
  return 1;
}

int VoGDIImageControlElement::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  RECT place;
  // When the width is exactly 200, the picture stays where it was.
  if (VoImageCellPicturePlace(client.right, &place)) picture->Move(place.left, place.top, place.right, place.bottom, 1);
  return 1;
}

// Marks only the frame around the picture: the client area minus the picture's rectangle, mapped
// from screen to cell coordinates. The picture, which reloads its file on paint, is left out, and
// nothing is erased.
void VoGDIImageControlElement::InvalidateFrame(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  HRGN frame = CreateRectRgnIndirect(&client);
  if (picture->GetHWND()) {
    RECT inner;
    GetWindowRect(picture->GetHWND(), &inner);
    MapWindowPoints(nullptr, hwnd, (POINT*)&inner, 2);
    HRGN hole = CreateRectRgnIndirect(&inner);
    CombineRgn(frame, frame, hole, RGN_DIFF);
    DeleteObject(hole);
  }
  InvalidateRgn(hwnd, frame, FALSE);
  DeleteObject(frame);
}

int VoGDIImageControlElement::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM) {
  // Runs its own loop while the cursor is over the cell, holding capture so that moves outside
  // still arrive. It returns on leaving, when a drag starts, or when the loop helpers stop.
  SetCapture(hwnd);
  WPARAM keys = wParam;
  MSG msg;
  for (;;) {
    if (keys & MK_LBUTTON) {
      // A drag takes over: the hover ends, the capture stays.
      isMouseOver(0);
      return 1;
    }
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd, &p);
    RECT client;
    GetClientRect(hwnd, &client);
    // Edges count as inside here, whereas OnLButtonUp's test excludes them.
    bool inside = p.x >= 0 && p.x <= client.right && p.y >= 0 && p.y <= client.bottom;
    int was = isMouseOver();
    isMouseOver(inside ? 1 : 0);
    if (inside && !was) {
      InvalidateFrame(hwnd);
      // The parent is told once on entry, with this object, not its window, as lParam. Its handler
      // may destroy the cell, hence the check that follows.
      SendMessageA(GetParent(hwnd), WM_COMMAND, kVoImageCellEntered, (LPARAM)this);
      if (!IsWindow(hwnd)) return 1;
    }
    if (!inside) {
      if (was) InvalidateFrame(hwnd);
      // Leaving repaints the frame if the cell was hovered, and gives up the capture.
      ReleaseCapture();
      return 1;
    }
    for (;;) {
      // Messages other than mouse moves are dispatched inside the loop. The next move's key state
      // feeds the drag test at the top.
      if (!VoHoverLoopNext(hwnd, &msg)) return 1;
      if (msg.message == WM_MOUSEMOVE) break;
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
    }
    keys = msg.wParam;
  }
}

int VoGDIImageControlElement::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  RECT client;
  GetClientRect(hwnd, &client);
  // Only a release strictly inside the client counts as a click.
  if (p.x > 0 && p.x < client.right && p.y > 0 && p.y < client.bottom) {
    isSelect(isSelect() ? 0 : 1);
    // Each click toggles the selection. The parent gets the selected or unselected code with this
    // object as lParam, and the listener gets the id with the window.
    SendMessageA(GetParent(hwnd), WM_COMMAND, isSelect() ? kVoImageCellSelected : kVoImageCellUnselected, (LPARAM)this);
    VoControl* listener = GetListener();
    if (listener && listener->GetHWND()) {
      SendMessageA(listener->GetHWND(), WM_COMMAND, MAKEWPARAM(LOWORD((UINT_PTR)GetHMenu()), 0), (LPARAM)hwnd);
    }
  }
  // The parent's or listener's handler may have destroyed the cell.
  if (IsWindow(hwnd)) InvalidateFrame(hwnd);
  return 1;
}

void VoGDIImageControlElement::SetNextElement(VoGDIImageControlElement* e) { nextElement = e; }
VoGDIImageControlElement* VoGDIImageControlElement::GetNextElement() { return nextElement; }
void VoGDIImageControlElement::SetPrevElement(VoGDIImageControlElement* e) { prevElement = e; }
VoGDIImageControlElement* VoGDIImageControlElement::GetPrevElement() { return prevElement; }

// ---- the strip ----

VoGDIImageControlPanel::VoGDIImageControlPanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height) {
  GetBackGroundC()->SetDefCr(kCellBack);
}
VoGDIImageControlPanel::~VoGDIImageControlPanel() {}
void VoGDIImageControlPanel::Show(HWND parent, int id) { VoShowChild(this, "voimagecontrolpanel", parent, id); }
int VoGDIImageControlPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Cell commands pass up unchanged, so the viewer's OnCommand receives them.
  return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
}
int VoGDIImageControlPanel::OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Right clicks on the panel go to the viewer with coordinates in the panel's client space.
  return (int)SendMessageA(GetParent(hwnd), WM_RBUTTONDOWN, wParam, lParam);
}

VoGDIImageList::VoGDIImageList() : count(0) {
  static char empty[] = "";
  // The head element has no window and holds no picture to show. Real elements start at its next
  // link, and last points to the head while the list is empty.
  dummy = new VoGDIImageControlElement(empty, 0, 0, 0, 0);
  last = dummy;
}

VoGDIImageList::~VoGDIImageList() {
  Release();
  delete dummy;
}

void VoGDIImageList::Release() {
  // Each element's window is destroyed and the element deleted, then the list is reset to empty.
  VoGDIImageControlElement* e = dummy->GetNextElement();
  while (e) {
    VoGDIImageControlElement* next = e->GetNextElement();
    if (e->GetHWND() && IsWindow(e->GetHWND())) DestroyWindow(e->GetHWND());
    delete e;
    e = next;
  }
  dummy->SetNextElement(nullptr);
  last = dummy;
  count = 0;
}

void VoGDIImageList::initialize() {
  // Unlike Release, this drops the chain without deleting the elements or destroying their
  // windows.
  dummy->SetNextElement(nullptr);
  last = dummy;
  count = 0;
}

VoGDIImageControlElement* VoGDIImageList::GetFirstElement() { return dummy->GetNextElement(); }

VoGDIImageControlElement* VoGDIImageList::GetIndexElement(int n) {
  // The index starts at 1: n 3 follows two next links from the first. Values below 1, or past the
  // end, give null.
  if (n < 1) return nullptr;
  VoGDIImageControlElement* e = GetFirstElement();
  for (int i = 1; e && i < n; ++i) e = e->GetNextElement();
  return e;
}

VoGDIImageControlElement* VoGDIImageList::CreateElm(char* path) {
  static char empty[] = "";
  // Appended at the tail; the new element has no window until the viewer shows it.
  VoGDIImageControlElement* e = new VoGDIImageControlElement(empty, 0, 0, 0, 0);
  e->SetszFile(path);
  e->SetPrevElement(last);
  last->SetNextElement(e);
  last = e;
  ++count;
  return e;
}

VoImageControlListViewer::VoImageControlListViewer(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), unused(kViewerUnused) {
  static char scrollCaption[] = "horizonscroll";
  static char empty[] = "";
  // The viewer owns the bar, the list and the panel.
  horizonScroll = new VoHorizonScroll(scrollCaption, 0, 0, 0, 0);
  imageList = new VoGDIImageList();
  panel = new VoGDIImageControlPanel(empty, 0, 0, 0, 0);
  GetBackGroundC()->SetDefCr(kCellBack);
}

VoImageControlListViewer::~VoImageControlListViewer() {
  // The list goes first, destroying the cells' windows while the panel still exists.
  delete imageList;
  if (panel->GetHWND() && IsWindow(panel->GetHWND())) DestroyWindow(panel->GetHWND());
  delete panel;
  if (horizonScroll->GetHWND() && IsWindow(horizonScroll->GetHWND())) DestroyWindow(horizonScroll->GetHWND());
  delete horizonScroll;
}

void VoImageControlListViewer::Show(HWND parent, int id) { VoShowChild(this, "voimagecontrollistviewer", parent, id); }

int VoImageControlListViewer::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The bar's id is the one OnCommand watches to scroll the panel.
  horizonScroll->Show(hwnd, vo_cmd::kHorizontalBar);
  panel->Show(hwnd, 1);
  // Elements already in the list when the window is created become panel children. Later ones are
  // shown by ShowImageControlList.
  for (VoGDIImageControlElement* e = imageList->GetFirstElement(); e; e = e->GetNextElement()) {
    e->Show(panel->GetHWND(), 1);
  }
  return 1;
}

void VoImageControlListViewer::LayoutCells() {
  RECT client;
  GetClientRect(GetHWND(), &client);
  // The cell width comes from the whole client height, bar included.
  int cellWidth = VoImageViewerCellWidth(client.bottom);
  int x = 0;
  for (VoGDIImageControlElement* e = imageList->GetFirstElement(); e; e = e->GetNextElement()) {
    // Cells sit side by side at the panel's height. Three cells of 150 end at x 450, which becomes
    // the panel's width and the bar's range.
    e->Move(x, panel->GetTop(), cellWidth, panel->GetHeight(), 1);
    x += cellWidth;
  }
  // The panel's window takes this width at its next move.
  panel->SetWidth(x);
  // An empty strip holds both the bar's range and its position at 1.
  if (x < 1) {
    horizonScroll->SetMaxRimit(1);
    horizonScroll->SetSriderPosition(1);
  } else {
    horizonScroll->SetMaxRimit(x);
    // If the strip shrank below the slider's position, the slider is pulled back to the new end.
    if (horizonScroll->GetSriderPosition() > x) horizonScroll->SetSriderPosition(x);
  }
}

int VoImageControlListViewer::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  horizonScroll->Move(0, r.bottom - kScrollHeight, r.right, kScrollHeight, 1);
  // The panel keeps its left, which is the scroll offset, and its width; only its height follows
  // the viewer, minus the bar.
  panel->Move(panel->GetLeft(), 0, panel->GetWidth(), r.bottom - kScrollHeight, 1);
  LayoutCells();
  return 1;
}

void VoImageControlListViewer::ShowImageControlList() {
  for (VoGDIImageControlElement* e = imageList->GetFirstElement(); e; e = e->GetNextElement()) {
    // Only elements with no window yet are created, but all are marked for repaint.
    if (e->GetHWND() == nullptr) e->Show(panel->GetHWND(), 1);
    InvalidateRect(e->GetHWND(), nullptr, FALSE);
  }
  LayoutCells();
  HWND bar = horizonScroll->GetHWND();
  if (bar) {
    RECT r;
    GetClientRect(bar, &r);
    // The bar is laid out again at its current size after its range changed.
    horizonScroll->OnSize(bar, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
    InvalidateRect(bar, nullptr, FALSE);
  }
}

int VoImageControlListViewer::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == vo_cmd::kHorizontalBar) {
    // The bar's position becomes the panel's negative left: position 300 moves the strip 300
    // pixels left.
    panel->Move(-(int)lParam, panel->GetTop(), panel->GetWidth(), panel->GetHeight(), 1);
    return 1;
  }
  // Every other command, including those passed up from the cells, goes on to the viewer's parent.
  return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
}
