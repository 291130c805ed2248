// The spreadsheet application's connection: workbooks, sheets, windows and the selected range.
// Every member does nothing (or gives 0) when the object it needs is not held, so a missing
// application leaves callers with quiet failures after the one box of the constructor.
#include "base/VoCompat.h"
#include "data/automation/VoExcel.h"
#include "base/VoSjis.h"
#include "data/automation/VoAutoArgs.h"
#include "text/VoCellText.h"

#include <cstdio>

VoExcel::VoExcel()
    : pXlApp(nullptr),
      pXlBooks(nullptr),
      pXlBook(nullptr),
      pXlSheets(nullptr),
      pXlSheet(nullptr),
      pXlWindows(nullptr),
      pXlWindow(nullptr),
      pXlRange(nullptr),
      pXlFont(nullptr),
      pXlPageSetup(nullptr),
      updateLinks(3),
      readOnly(0),
      clsid(),
      comBegun(0) {
  filePath[0] = '\0';
  password[0] = '\0';
  // S_FALSE (already initialised on this thread) still must be balanced; a failure must not.
  comBegun = SUCCEEDED(CoInitialize(nullptr)) ? 1 : 0;
  // On failure the box appears once (unless quiet), and pXlApp and pXlBooks stay null; every
  // member checks for that.
  pXlApp = VoAutoCreateLocalServer(L"Excel.Application", &clsid);
  if (pXlApp != nullptr) pXlBooks = VoGetDispatch(pXlApp, L"Workbooks");
}

VoExcel::~VoExcel() {
  // The narrowest objects are released first and the application last; VoReplaceDispatch skips the
  // null ones.
  IDispatch** held[] = {&pXlPageSetup, &pXlFont,    &pXlRange,  &pXlSheet, &pXlSheets,
                        &pXlBook,      &pXlWindows, &pXlWindow, &pXlBooks, &pXlApp};
  for (IDispatch** p : held) VoReplaceDispatch(p, nullptr);
  // Balanced only when CoInitialize succeeded in the constructor, and only after every interface
  // has been released.
  if (comBegun) CoUninitialize();
}

// Needs pXlBook. Takes the workbook's Windows collection, its first window and its sheets, and
// returns 1 only when the sheets were obtained.
int VoExcel::TakeBookParts() {
  VoReplaceDispatch(&pXlWindows, VoGetDispatch(pXlBook, L"Windows"));
  if (pXlWindows == nullptr) return 0;
  VARIANT r;
  VariantInit(&r);
  // Item(1) is the workbook's first window.
  if (FAILED(VoAutoWrap(kAutoGet, &r, pXlWindows, VoName(L"Item"), 1, VoArgI4(1)))) {
    VariantClear(&r);
    return 0;
  }
  VoReplaceDispatch(&pXlWindow, VoTakeDispatch(&r));
  VoReplaceDispatch(&pXlSheets, VoGetDispatch(pXlBook, L"WorkSheets"));
  return pXlSheets != nullptr ? 1 : 0;
}

int VoExcel::OpenWith(int withPassword) {
  if (pXlBooks == nullptr || filePath[0] == '\0') return 0;
  VARIANT r;
  VariantInit(&r);
  // Declared outside the branch so its BSTR lives through the call; the VoArgI4 and VoArgBool
  // temporaries hold no resource.
  VoArgText path(filePath);
  HRESULT hr;
  if (withPassword) {
    VoArgText secret(password);
    // The arguments go last-first: path is the first positional argument, followed by updateLinks,
    // readOnly, 5 and the password.
    hr = VoAutoWrap(kAutoGet, &r, pXlBooks, VoName(L"Open"), 5, secret.v, VoArgI4(5), VoArgBool(readOnly),
                    VoArgI4(updateLinks), path.v);
  } else {
    hr = VoAutoWrap(kAutoGet, &r, pXlBooks, VoName(L"Open"), 3, VoArgBool(readOnly), VoArgI4(updateLinks), path.v);
  }
  if (FAILED(hr)) {
    VariantClear(&r);
    return 0;
  }
  // Replaces any workbook held before; TakeBookParts then replaces its windows and sheets.
  VoReplaceDispatch(&pXlBook, VoTakeDispatch(&r));
  if (pXlBook == nullptr) return 0;
  return TakeBookParts();
}

int VoExcel::OpenFile() { return OpenWith(0); }
int VoExcel::OpenPasswordFile() { return OpenWith(1); }

int VoExcel::AddBook() {
  if (pXlApp == nullptr || pXlBooks == nullptr) return 0;
  // The application is made visible before the workbook is added. Add is called as a property get,
  // and its result is the new workbook.
  VoAutoWrap(kAutoPut, nullptr, pXlApp, VoName(L"Visible"), 1, VoArgI4(1));
  VoReplaceDispatch(&pXlBook, VoGetDispatch(pXlBooks, L"Add"));
  if (pXlBook == nullptr) return 0;
  return TakeBookParts();
}

void VoExcel::Save() {
  if (pXlBook == nullptr) return;
  VoAutoWrap(kAutoMethod, nullptr, pXlBook, VoName(L"Save"), 0);
}

void VoExcel::CloseFile(int quit) {
  if (pXlBook != nullptr) {
    // Closes the workbook without saving changes.
    VoAutoWrap(kAutoMethod, nullptr, pXlBook, VoName(L"Close"), 1, VoArgBool(0));
  }
  // What belonged to the closed workbook is gone with it.
  IDispatch** parts[] = {&pXlPageSetup, &pXlFont, &pXlRange, &pXlSheet, &pXlSheets, &pXlWindow, &pXlWindows, &pXlBook};
  for (IDispatch** p : parts) VoReplaceDispatch(p, nullptr);
  // With quit, the application is also told to end, but pXlApp stays held until destruction.
  if (quit && pXlApp != nullptr) {
    VoAutoWrap(kAutoMethod, nullptr, pXlApp, VoName(L"Quit"), 0);
  }
}

void VoExcel::MaxsizeWindow() {
  if (pXlApp == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlApp, VoName(L"WindowState"), 1, VoArgI4(3));
}

long VoExcel::GetSheetCount() {
  if (pXlSheets == nullptr) return 0;
  long n = 0;
  // Returns 0 both when no sheets are held and when the read fails.
  VoGetLong(pXlSheets, L"Count", &n);
  return n;
}

// A new sheet drops the range and page setup of the previous one, so that no later member
// writes into the sheet left behind.
static int SelectSheetBy(IDispatch* sheets, VARIANT which, IDispatch** sheet, IDispatch** pageSetup, IDispatch** range,
                         IDispatch** font) {
  // Cleared before the lookup, so a failed lookup leaves no range, font or page setup from the old
  // sheet.
  VoReplaceDispatch(range, nullptr);
  VoReplaceDispatch(font, nullptr);
  VoReplaceDispatch(pageSetup, nullptr);
  VARIANT r;
  VariantInit(&r);
  // which is a VoArgI4 index or a VoArgText name whose BSTR stays owned by the caller.
  if (FAILED(VoAutoWrap(kAutoGet, &r, sheets, VoName(L"Item"), 1, which))) {
    VariantClear(&r);
    VoReplaceDispatch(sheet, nullptr);
    return 0;
  }
  VoReplaceDispatch(sheet, VoTakeDispatch(&r));
  if (*sheet == nullptr) return 0;
  // Activate's result is ignored. The sheet is kept even when its page setup cannot be read, but
  // the call then returns 0.
  VoAutoWrap(kAutoMethod, nullptr, *sheet, VoName(L"Activate"), 0);
  *pageSetup = VoGetDispatch(*sheet, L"PageSetup");
  return *pageSetup != nullptr ? 1 : 0;
}

int VoExcel::SelectSheet(int n) {
  if (pXlSheets == nullptr) return 0;
  return SelectSheetBy(pXlSheets, VoArgI4(n), &pXlSheet, &pXlPageSetup, &pXlRange, &pXlFont);
}

int VoExcel::SelectSheet(char* name) {
  if (pXlSheets == nullptr) return 0;
  VoArgText text(name);
  return SelectSheetBy(pXlSheets, text.v, &pXlSheet, &pXlPageSetup, &pXlRange, &pXlFont);
}

int VoExcel::SetSheetName(char* out) {
  if (pXlSheet == nullptr || out == nullptr) return 0;
  // out must hold at least 256 bytes; the name is cut at a character boundary to fit.
  return SUCCEEDED(VoGetText(pXlSheet, L"Name", out, 256)) ? 1 : 0;
}

int VoExcel::Select(char* address, int withFont) {
  if (pXlSheet == nullptr) return 0;
  // The previous range and font are dropped first, so after a failed address nothing is selected
  // and the range and font setters do nothing.
  VoReplaceDispatch(&pXlFont, nullptr);
  VoReplaceDispatch(&pXlRange, nullptr);
  VARIANT r;
  VariantInit(&r);
  VoArgText text(address);
  if (FAILED(VoAutoWrap(kAutoGet, &r, pXlSheet, VoName(L"Range"), 1, text.v))) {
    VariantClear(&r);
    return 0;
  }
  pXlRange = VoTakeDispatch(&r);
  if (pXlRange == nullptr) return 0;
  // The Font is held only when withFont is set. After SelectCell2, SetFontSize, SetFontColor,
  // SetFontBold and SetFontMenu do nothing.
  if (withFont) pXlFont = VoGetDispatch(pXlRange, L"Font");
  return 1;
}

// "B3": column letters and the decimal row; 0 letters for a column past ZZ.
static void CellAddress(int column, int row, char* out, int outSize) {
  char letters[8] = "";
  GetColumnAlphabetToCount(column, letters);
  snprintf(out, outSize, "%s%d", letters, row);
}

int VoExcel::SelectCell(char* address) { return Select(address, 1); }

int VoExcel::SelectCell(int column, int row) {
  char address[32];
  CellAddress(column, row, address, sizeof(address));
  return Select(address, 1);
}

int VoExcel::SelectCell(int column1, int row1, int column2, int row2) {
  char first[32];
  char second[32];
  char address[64];
  CellAddress(column1, row1, first, sizeof(first));
  CellAddress(column2, row2, second, sizeof(second));
  // The two corner addresses are joined with a colon, the way a block is written.
  snprintf(address, sizeof(address), "%s:%s", first, second);
  return Select(address, 1);
}

int VoExcel::SelectCell2(char* address) { return Select(address, 0); }

int VoExcel::SelectCell2(int column, int row) {
  char address[32];
  CellAddress(column, row, address, sizeof(address));
  return Select(address, 0);
}

void VoExcel::SetCellStr(char* text, double* number) {
  if (pXlRange == nullptr) return;
  VARIANT r;
  VariantInit(&r);
  // Value2 gives numbers as plain doubles. text receives up to 256 bytes of a string value and
  // number receives a numeric value; any other kind, such as an empty cell, leaves both untouched.
  if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, pXlRange, VoName(L"Value2"), 0))) {
    if (r.vt == VT_BSTR) {
      if (text != nullptr) VoBstrToSjis(r.bstrVal, text, 256);
    } else if (r.vt == VT_R8 || r.vt == VT_R4 || r.vt == VT_I4 || r.vt == VT_I2 || r.vt == VT_INT) {
      if (number != nullptr && SUCCEEDED(VariantChangeType(&r, &r, 0, VT_R8))) *number = r.dblVal;
    }
  }
  VariantClear(&r);
}

static void PutText(IDispatch* object, const wchar_t* name, const char* text) {
  if (object == nullptr) return;
  // value owns the BSTR until PutText returns.
  VoArgText value(text);
  VoAutoWrap(kAutoPut, nullptr, object, VoName(name), 1, value.v);
}

void VoExcel::SetFormula(char* text) { PutText(pXlRange, L"Formula", text); }
// Same as SetFormula: both write the Formula property.
void VoExcel::PutCellStr(char* text) { PutText(pXlRange, L"Formula", text); }
void VoExcel::SetNumberFormat(char* format) { PutText(pXlRange, L"NumberFormat", format); }
void VoExcel::SetFontMenu(char* face) { PutText(pXlFont, L"Name", face); }

void VoExcel::SetHorizontalAlignment(int value) {
  if (pXlRange == nullptr) return;
  // The int is narrowed to a 2-byte integer argument.
  VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"HorizontalAlignment"), 1, VoArgI2(static_cast<short>(value)));
}

void VoExcel::SetVerticalAlignment(int value) {
  if (pXlRange == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"VerticalAlignment"), 1, VoArgI2(static_cast<short>(value)));
}

void VoExcel::SetFontSize(int points) {
  if (pXlFont == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlFont, VoName(L"Size"), 1, VoArgI4(points));
}

void VoExcel::SetFontColor(int colour) {
  if (pXlFont == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlFont, VoName(L"Color"), 1, VoArgI4(colour));
}

void VoExcel::SetFontBold(int bold) {
  if (pXlFont == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlFont, VoName(L"Bold"), 1, VoArgBool(bold));
}

void VoExcel::SetBorder(int edge, int lineStyle, int weight, int colour) {
  if (pXlRange == nullptr) return;
  // Both the Borders object and the chosen border belong to this call and are released before it
  // returns.
  IDispatch* borders = VoGetDispatch(pXlRange, L"Borders");
  if (borders == nullptr) return;
  VARIANT r;
  VariantInit(&r);
  if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, borders, VoName(L"Item"), 1, VoArgI4(edge)))) {
    IDispatch* border = VoTakeDispatch(&r);
    if (border != nullptr) {
      // Weight is set only after LineStyle succeeds, and Color only after both.
      if (SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, border, VoName(L"LineStyle"), 1, VoArgInt(lineStyle))) &&
          SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, border, VoName(L"Weight"), 1, VoArgInt(weight)))) {
        VoAutoWrap(kAutoPut, nullptr, border, VoName(L"Color"), 1, VoArgI4(colour));
      }
      border->Release();
    }
  }
  VariantClear(&r);
  borders->Release();
}

void VoExcel::SetColumnWidth(double width) {
  if (pXlRange == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"ColumnWidth"), 1, VoArgR8(width));
}

void VoExcel::SetRowHeight(double height) {
  if (pXlRange == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"RowHeight"), 1, VoArgR8(height));
}

// The argument is not read; MergeCells is always set to true.
void VoExcel::MergeCells(int) {
  if (pXlRange == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"MergeCells"), 1, VoArgBool(1));
}

void VoExcel::SetShrinkToFit() {
  if (pXlRange == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"ShrinkToFit"), 1, VoArgBool(1));
}

void VoExcel::SetStyle(char* out) {
  if (pXlRange == nullptr || out == nullptr) return;
  VARIANT r;
  VariantInit(&r);
  // Style is read only to check that the range answers; out then receives the number format, up to
  // 256 bytes.
  HRESULT hr = VoAutoWrap(kAutoGet, &r, pXlRange, VoName(L"Style"), 0);
  VariantClear(&r);
  if (FAILED(hr)) return;
  VoGetText(pXlRange, L"NumberFormat", out, 256);
}

void VoExcel::SetRangeBuckColor(int colour) {
  if (pXlRange == nullptr) return;
  IDispatch* interior = VoGetDispatch(pXlRange, L"Interior");
  if (interior == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, interior, VoName(L"Color"), 1, VoArgI4(colour));
  interior->Release();
}

void VoExcel::SetPageBreak(int column, int row, long value) {
  // Selects the single cell first, so pXlRange and pXlFont point at that cell afterwards instead
  // of the previous selection.
  if (!SelectCell(column, row)) return;
  VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"PageBreak"), 1, VoArgI4(value));
}

IDispatch* VoExcel::PictureInsert(char* path) {
  if (pXlSheet == nullptr) return nullptr;
  VARIANT r;
  VariantInit(&r);
  // Pictures is called as a method with no arguments to get the sheet's picture collection.
  if (FAILED(VoAutoWrap(kAutoMethod, &r, pXlSheet, VoName(L"Pictures"), 0))) {
    VariantClear(&r);
    return nullptr;
  }
  IDispatch* pictures = VoTakeDispatch(&r);
  if (pictures == nullptr) return nullptr;
  VoArgText file(path);
  IDispatch* picture = nullptr;
  // r is empty again after VoTakeDispatch, so it can be reused here. The returned picture is a
  // reference the caller must release.
  if (SUCCEEDED(VoAutoWrap(kAutoMethod, &r, pictures, VoName(L"Insert"), 1, file.v))) {
    picture = VoTakeDispatch(&r);
  } else {
    VariantClear(&r);
  }
  pictures->Release();
  return picture;
}

IDispatch* VoExcel::GetPageSetup() {
  if (pXlSheet == nullptr) return nullptr;
  // Returns a new reference for the caller to release, separate from the one SelectSheet keeps in
  // pXlPageSetup.
  return VoGetDispatch(pXlSheet, L"PageSetup");
}

void VoExcel::SetDisplayPageBreaks(int on) {
  if (pXlSheet == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pXlSheet, VoName(L"DisplayPageBreaks"), 1, VoArgBool(on));
}

void VoExcel::SetPageZoom(IDispatch* pageSetup, int zoom) {
  if (pageSetup == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, pageSetup, VoName(L"Zoom"), 1, VoArgInt(zoom));
}

// Sends the value as a double to the named property.
static void PutPoints(IDispatch* object, const wchar_t* name, double points) {
  if (object == nullptr) return;
  VoAutoWrap(kAutoPut, nullptr, object, VoName(name), 1, VoArgR8(points));
}

void VoExcel::SetPageLeftMargin(IDispatch* p, double v) { PutPoints(p, L"LeftMargin", v); }
void VoExcel::SetPageTopMargin(IDispatch* p, double v) { PutPoints(p, L"TopMargin", v); }
void VoExcel::SetPageRightMargin(IDispatch* p, double v) { PutPoints(p, L"RightMargin", v); }
void VoExcel::SetPageBottomMargin(IDispatch* p, double v) { PutPoints(p, L"BottomMargin", v); }
void VoExcel::SetPageHeaderMargin(IDispatch* p, double v) { PutPoints(p, L"HeaderMargin", v); }
void VoExcel::SetPageFooterMargin(IDispatch* p, double v) { PutPoints(p, L"FooterMargin", v); }

void VoExcel::SetPictureSize(IDispatch* picture, double left, double top, double width, double height) {
  if (picture == nullptr) return;
  // Each step stops at the first failed put, so the later position and sizes are not applied.
  if (FAILED(VoAutoWrap(kAutoPut, nullptr, picture, VoName(L"Left"), 1, VoArgR8(left)))) return;
  if (FAILED(VoAutoWrap(kAutoPut, nullptr, picture, VoName(L"Top"), 1, VoArgR8(top)))) return;
  if (FAILED(VoAutoWrap(kAutoPut, nullptr, picture, VoName(L"Width"), 1, VoArgR8(width)))) return;
  VoAutoWrap(kAutoPut, nullptr, picture, VoName(L"Height"), 1, VoArgR8(height));
}

int VoExcel::ViewTopLeft() {
  if (pXlWindow == nullptr) return 0;
  // Scrolls the first window to row 1 and column 1; returns 1 even if the puts fail.
  VoAutoWrap(kAutoPut, nullptr, pXlWindow, VoName(L"ScrollRow"), 1, VoArgI4(1));
  VoAutoWrap(kAutoPut, nullptr, pXlWindow, VoName(L"ScrollColumn"), 1, VoArgI4(1));
  return 1;
}

long VoExcel::GetHWND() {
  if (pXlApp == nullptr) return 0;
  long hwnd = 0;
  // Hwnd is read through a double and truncated to long; the result is 0 on failure or without an
  // application.
  if (FAILED(VoGetLong(pXlApp, L"Hwnd", &hwnd))) return 0;
  return hwnd;
}

int VoExcel::IsVisible() {
  if (pXlApp == nullptr) return 0;
  VARIANT r;
  VariantInit(&r);
  int visible = 0;
  if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, pXlApp, VoName(L"Visible"), 0))) {
    if (r.vt == VT_BOOL) {
      // boolVal is VARIANT_TRUE (-1) when visible, so callers should test for nonzero rather than
      // for 1.
      visible = r.boolVal;
    } else if (SUCCEEDED(VariantChangeType(&r, &r, 0, VT_I4))) {
      visible = r.lVal;
    }
  }
  VariantClear(&r);
  return visible;
}

void VoExcel::SetVisible(int on) {
  if (pXlApp == nullptr) return;
  // Any nonzero value of on is sent as 1.
  VoAutoWrap(kAutoPut, nullptr, pXlApp, VoName(L"Visible"), 1, VoArgI4(on != 0 ? 1 : 0));
}
