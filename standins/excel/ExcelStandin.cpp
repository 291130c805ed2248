// Stand-in for the spreadsheet application "Excel.Application", which Wine lacks: a COM local
// server (registered in the prefix) whose workbooks are real .xlsx files. Each creation starts
// a process of its own (the class object serves one creation). The process ends at Quit, when
// its last object is released while it is invisible, or, once shown, when its window closes.
// The window shows the first cells of the workbook last opened or activated; Ctrl+S saves it.
#include "ExcelModel.h"
#include "StandinDispatch.h"
#include "StandinServer.h"

#include <gdiplus.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>

// {7B0E4D1A-3C52-4F6B-9A1D-5E2F6C7A8B90}: the stand-in's own class, under the real ProgID.
static const CLSID kExcelStandinClsid = {0x7b0e4d1a, 0x3c52, 0x4f6b, {0x9a, 0x1d, 0x5e, 0x2f, 0x6c, 0x7a, 0x8b, 0x90}};

// Application state shared by the COM objects and the window: the window handle, the visible flag,
// the open books, the book and sheet on show and the scroll position.
ExcelApp g_app;
// Id of the thread that runs wWinMain; ExcelAppEnd posts WM_QUIT to it, so it is set before
// anything is served.
static DWORD g_mainThread = 0;

// The g_standinCreated test keeps the process alive before its first creation, when the count is
// still zero.
void StandinObjectsChanged() {
  // The last reference went: an invisible application has no one left to serve.
  if (g_standinObjects == 0 && g_standinCreated && !g_app.visible) ExcelAppEnd();
}

// Posting to the main thread's id rather than calling PostQuitMessage lets both the window
// procedure and the object code end the process the same way.
void ExcelAppEnd() { PostThreadMessageW(g_mainThread, WM_QUIT, 0, 0); }

// Without a window (none was created, or WM_DESTROY cleared the handle) there is nothing to
// refresh; for example a shown book named "Sales.xlsx" gives the title "Sales.xlsx - Excel".
void ExcelAppChanged() {
  if (g_app.window == nullptr) return;
  wchar_t title[300];
  if (g_app.shown) {
    swprintf(title, 300, L"%ls - Excel", g_app.shown->book->name.c_str());
  } else {
    swprintf(title, 300, L"Excel");
  }
  SetWindowTextW(g_app.window, title);
  InvalidateRect(g_app.window, nullptr, TRUE);
}

// A book without a path is written to the Documents folder as its name plus ".xlsx" (Book1 becomes
// Documents\Book1.xlsx and is renamed "Book1.xlsx"). Path and name change only after the write
// succeeds, so a failed first save leaves the book pathless and the next save tries Documents
// again.
bool SaveBook(OpenBook* book, std::wstring* error) {
  XlsxBook& b = *book->book;
  if (b.path.empty()) {
    wchar_t documents[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, 0, documents))) {
      *error = L"no Documents folder";
      return false;
    }
    std::wstring path = std::wstring(documents) + L"\\" + b.name + L".xlsx";
    if (!XlsxWrite(b, path, error)) return false;
    b.path = path;
    b.name += L".xlsx";
    return true;
  }
  return XlsxWrite(b, b.path, error);
}

// ---- the window ----

static std::wstring CellText(const XlsxCell& c) {
  wchar_t buf[64];
  // %.15g gives 3 for 3.0, 0.1 for 0.1 and 1e+20 for 1e20. Booleans are kept in number. Any other
  // kind shows its formula with a leading "=", or nothing.
  switch (c.kind) {
    case XlsxCell::kNumber:
      swprintf(buf, 64, L"%.15g", c.number);
      return buf;
    case XlsxCell::kText:
    case XlsxCell::kError:
      return c.text;
    case XlsxCell::kBool:
      return c.number != 0 ? L"TRUE" : L"FALSE";
    default:
      return c.formula.empty() ? L"" : L"=" + c.formula;
  }
}

// Only the low 24 bits are kept and read as COLORREF's 0x00BBGGRR, so 0xFF0000FF paints pure red.
static COLORREF Colour(long c) { return static_cast<COLORREF>(c & 0xFFFFFF); }

// The sheet's pictures over the cells, placed and sized in points from the sheet's corner
// (x0, y0 on screen: where the sheet's first column and row would begin).
static void PaintPictures(HDC dc, const XlsxSheet& s, int x0, int y0) {
  if (s.pictures.empty()) return;
  namespace gdi = Gdiplus::DllExports;
  // GDI+ is started and shut down on each paint, and only for sheets that have pictures.
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return;
  Gdiplus::GpGraphics* g = nullptr;
  if (gdi::GdipCreateFromHDC(dc, &g) == Gdiplus::Ok && g != nullptr) {
    for (const XlsxPicture& p : s.pictures) {
      Gdiplus::GpImage* image = nullptr;
      // A picture whose file cannot be loaded is skipped and the rest are still drawn.
      if (gdi::GdipLoadImageFromFile(p.path.c_str(), &image) != Gdiplus::Ok || image == nullptr) continue;
      // Points become pixels at 4/3, i.e. 96 DPI: a picture 72 points wide is drawn 96 pixels
      // wide.
      gdi::GdipDrawImageRectI(g, image, x0 + static_cast<int>(p.left * 4 / 3), y0 + static_cast<int>(p.top * 4 / 3),
                              static_cast<int>(p.width * 4 / 3), static_cast<int>(p.height * 4 / 3));
      gdi::GdipDisposeImage(image);
    }
    gdi::GdipDeleteGraphics(g);
  }
  Gdiplus::GdiplusShutdown(token);
}

static void PaintSheet(HDC dc, RECT client) {
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Header band sizes in pixels: the letter row on top, the number column on the left.
  const int kHeaderW = 40, kHeaderH = 20;
  HFONT uiFont = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, L"ＭＳ Ｐゴシック");
  HGDIOBJ oldFont = SelectObject(dc, uiFont);
  SetBkMode(dc, TRANSPARENT);
  HPEN grid = CreatePen(PS_SOLID, 1, RGB(218, 220, 224));
  HGDIOBJ oldPen = SelectObject(dc, grid);
  HBRUSH headerBrush = CreateSolidBrush(RGB(240, 240, 240));
  RECT head = {0, 0, client.right, kHeaderH};
  FillRect(dc, &head, headerBrush);
  RECT side = {0, 0, kHeaderW, client.bottom};
  FillRect(dc, &side, headerBrush);
  // With no book on show, or one that has been closed, only the empty headers are painted; the
  // pen, font and brush still have to be restored and deleted on this path.
  if (!g_app.shown || g_app.shown->closed) {
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    DeleteObject(grid);
    DeleteObject(uiFont);
    DeleteObject(headerBrush);
    return;
  }
  // Relies on shownSheet being a valid index into the shown book's sheets.
  XlsxSheet& s = g_app.shown->book->sheets[static_cast<size_t>(g_app.shownSheet)];
  // Column edges and row edges on screen.
  std::vector<int> colX, rowY;
  std::vector<int> cols, rows;
  int x = kHeaderW;
  // Columns are laid out from the first scrolled-in one until the client's right edge or column
  // 16384, the last column of a sheet; the edge pushed after the loop gives colX one more entry
  // than cols, so colX[i + 1] always exists.
  for (int c = g_app.scrollColumn; x < client.right && c <= 16384; ++c) {
    auto it = s.colWidths.find(c);
    int w = XlsxWidthToPixels(it != s.colWidths.end() ? it->second : XlsxDefaultWidth());
    cols.push_back(c);
    colX.push_back(x);
    x += w;
  }
  colX.push_back(x);
  int y = kHeaderH;
  // Rows likewise, up to row 1048576, with heights in points turned into pixels at 4/3 (15 pt
  // gives 20 px).
  for (int r = g_app.scrollRow; y < client.bottom && r <= 1048576; ++r) {
    auto it = s.rowHeights.find(r);
    int h = static_cast<int>((it != s.rowHeights.end() ? it->second : s.defaultRowHeight) * 4 / 3);
    rows.push_back(r);
    rowY.push_back(y);
    y += h;
  }
  rowY.push_back(y);
  for (size_t i = 0; i < cols.size(); ++i) {
    wchar_t name[8] = L"";
    int n = cols[i];
    wchar_t rev[8];
    int k = 0;
    // Column numbers become letters in bijective base 26: 28 gives 'B' and then 'A', reversed to
    // "AB"; 26 gives 'Z' alone. At most seven letters fit the buffer.
    while (n > 0 && k < 7) {
      rev[k++] = static_cast<wchar_t>(L'A' + (n - 1) % 26);
      n = (n - 1) / 26;
    }
    for (int j = 0; j < k; ++j) name[j] = rev[k - 1 - j];
    name[k] = 0;
    RECT rc = {colX[i], 0, colX[i + 1], kHeaderH};
    DrawTextW(dc, name, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    MoveToEx(dc, colX[i], 0, nullptr);
    LineTo(dc, colX[i], client.bottom);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    wchar_t name[16];
    swprintf(name, 16, L"%d", rows[i]);
    RECT rc = {0, rowY[i], kHeaderW, rowY[i + 1]};
    DrawTextW(dc, name, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    MoveToEx(dc, 0, rowY[i], nullptr);
    LineTo(dc, client.right, rowY[i]);
  }
  for (size_t ri = 0; ri < rows.size(); ++ri) {
    for (size_t ci = 0; ci < cols.size(); ++ci) {
      // Only cells stored in the sheet are painted; the grid lines drawn above show through
      // everywhere else.
      XlsxCell* c = s.Find(rows[ri], cols[ci]);
      if (c == nullptr) continue;
      RECT rc = {colX[ci] + 1, rowY[ri] + 1, colX[ci + 1], rowY[ri + 1]};
      const XlsxMerge* m = s.MergeAt(rows[ri], cols[ci]);
      if (m != nullptr) {
        // A merged area is painted once, from its top-left cell, stretched to its last visible
        // column and row; the loops stop at the visible edge, so colX[k + 1] stays in range.
        if (m->row1 != rows[ri] || m->col1 != cols[ci]) continue;
        for (size_t k = ci; k < cols.size() && cols[k] <= m->col2; ++k) rc.right = colX[k + 1];
        for (size_t k = ri; k < rows.size() && rows[k] <= m->row2; ++k) rc.bottom = rowY[k + 1];
      }
      if (c->format.filled) {
        HBRUSH b = CreateSolidBrush(Colour(c->format.fillColour));
        FillRect(dc, &rc, b);
        DeleteObject(b);
      } else if (m != nullptr) {
        FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));  // one cell: no inner grid
      }
      // Font size in points to a negative pixel height, which asks for the character height: 11 pt
      // gives -14.
      int px = -static_cast<int>(c->format.fontSize * 96 / 72);
      HFONT f = CreateFontW(px, 0, 0, 0, c->format.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                            c->format.fontName.c_str());
      HGDIOBJ of = SelectObject(dc, f);
      SetTextColor(dc, Colour(c->format.fontColour));
      // An explicit alignment wins; otherwise numbers go right and everything else left.
      UINT align = c->format.hAlign == L"center"  ? DT_CENTER
                   : c->format.hAlign == L"right" ? DT_RIGHT
                   : c->format.hAlign == L"left"  ? DT_LEFT
                   : c->kind == XlsxCell::kNumber ? DT_RIGHT
                                                  : DT_LEFT;
      // Without a vertical alignment the text sits at the bottom of the cell.
      UINT valign = c->format.vAlign == L"top" ? DT_TOP : c->format.vAlign == L"center" ? DT_VCENTER : DT_BOTTOM;
      // Two pixels of padding at the sides; DT_NOPREFIX keeps '&' in cell text from becoming an
      // underline.
      RECT tr = {rc.left + 2, rc.top, rc.right - 2, rc.bottom - 1};
      DrawTextW(dc, CellText(*c).c_str(), -1, &tr, align | valign | DT_SINGLELINE | DT_NOPREFIX);
      SelectObject(dc, of);
      DeleteObject(f);
    }
  }
  // Borders in a pass of their own over every cell, covered cells of a merged area too: an
  // area's frame lies on the cells along its edges.
  for (size_t ri = 0; ri < rows.size(); ++ri) {
    for (size_t ci = 0; ci < cols.size(); ++ci) {
      XlsxCell* c = s.Find(rows[ri], cols[ci]);
      if (c == nullptr) continue;
      const XlsxBorder* sides[4] = {&c->format.left, &c->format.top, &c->format.right, &c->format.bottom};
      for (int k = 0; k < 4; ++k) {
        if (sides[k]->style.empty()) continue;
        // "medium" and any style starting with it, such as "mediumDashed", are 2 pixels wide,
        // "thick" is 3 and every other style is 1.
        int width = sides[k]->style == L"medium" || sides[k]->style.find(L"medium") == 0 ? 2
                    : sides[k]->style == L"thick"                                        ? 3
                                                                                         : 1;
        int style =
            sides[k]->style.find(L"dash") != std::wstring::npos || sides[k]->style.find(L"Dash") != std::wstring::npos
                ? PS_DASH
            : sides[k]->style == L"dotted" || sides[k]->style == L"hair" ? PS_DOT
                                                                         : PS_SOLID;
        // Pens wider than one pixel are always solid here, so a medium dashed border draws solid.
        HPEN p = CreatePen(width > 1 ? PS_SOLID : style, width, Colour(sides[k]->colour));
        HGDIOBJ op = SelectObject(dc, p);
        RECT b = {colX[ci], rowY[ri], colX[ci + 1], rowY[ri + 1]};
        if (k == 0) {
          MoveToEx(dc, b.left, b.top, nullptr);
          LineTo(dc, b.left, b.bottom);
        }
        if (k == 1) {
          MoveToEx(dc, b.left, b.top, nullptr);
          LineTo(dc, b.right, b.top);
        }
        if (k == 2) {
          // Right and bottom edges are drawn one pixel inside the cell's rectangle, so they stay
          // within its own cell rather than on the neighbour's left or top line.
          MoveToEx(dc, b.right - 1, b.top, nullptr);
          LineTo(dc, b.right - 1, b.bottom);
        }
        if (k == 3) {
          MoveToEx(dc, b.left, b.bottom - 1, nullptr);
          LineTo(dc, b.right, b.bottom - 1);
        }
        SelectObject(dc, op);
        DeleteObject(p);
      }
    }
  }
  // Columns and rows scrolled out of sight move the pictures with the cells.
  int x0 = kHeaderW, y0 = kHeaderH;
  // Pictures are placed from the sheet's corner, so x0 and y0 move back by every column and row
  // scrolled past: with scrollColumn 3, the widths of columns 1 and 2 are taken off.
  for (int c = 1; c < g_app.scrollColumn; ++c) {
    auto it = s.colWidths.find(c);
    x0 -= XlsxWidthToPixels(it != s.colWidths.end() ? it->second : XlsxDefaultWidth());
  }
  for (int r = 1; r < g_app.scrollRow; ++r) {
    auto it = s.rowHeights.find(r);
    y0 -= static_cast<int>((it != s.rowHeights.end() ? it->second : s.defaultRowHeight) * 4 / 3);
  }
  // The clip keeps pictures out of the header bands; RestoreDC lifts it again before the objects
  // are released.
  int saved = SaveDC(dc);
  IntersectClipRect(dc, kHeaderW, kHeaderH, client.right, client.bottom);
  PaintPictures(dc, s, x0, y0);
  RestoreDC(dc, saved);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldFont);
  DeleteObject(grid);
  DeleteObject(uiFont);
  DeleteObject(headerBrush);
}

static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      PaintSheet(dc, client);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_KEYDOWN:
      // A negative GetKeyState means Ctrl is held down.
      if (wp == 'S' && GetKeyState(VK_CONTROL) < 0 && g_app.shown && !g_app.shown->closed) {
        std::wstring error;
        if (!SaveBook(g_app.shown.get(), &error)) {
          MessageBoxW(hwnd, error.c_str(), L"Excel", MB_OK | MB_ICONERROR);
        }
        // Refreshes the title, since a first save appends ".xlsx" to the name.
        ExcelAppChanged();
        return 0;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      // Clearing the handle stops ExcelAppChanged and wWinMain from using a destroyed window; a
      // closed window ends the process.
      g_app.window = nullptr;
      ExcelAppEnd();
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  g_mainThread = GetCurrentThreadId();
  if (FAILED(CoInitialize(nullptr))) return 1;
  // The window is made before serving so the objects can show it; its handle may be null, which
  // ExcelAppChanged and PaintSheet's callers tolerate.
  g_app.window = StandinCreateWindow(instance, L"VoExcelStandin", WindowProc, L"Excel", 120, 80, 760, 520);
  bool served = StandinServe(kExcelStandinClsid, CreateExcelApplication);
  // The window still exists here when the process ended through Quit or the last release rather
  // than by closing it.
  if (g_app.window != nullptr) DestroyWindow(g_app.window);
  // Books are released while COM is still initialized, before CoUninitialize.
  g_app.books.clear();
  g_app.shown.reset();
  CoUninitialize();
  return served ? 0 : 1;
}
