// The printing mix-in: the print and save dialogs, the DEVMODE, the mapping and the page loop.
#include "base/VoCompat.h"
#include "print/VoPrintable.h"

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "input/VoYomikomiPopupX2.h"
#include "print/VoPaperSize.h"
#include "print/VoPrintDevice.h"
#include <cstring>
#include <vector>
#include <winspool.h>

namespace {
const char kLandscape[] = "横";
const char kPdfFilter[] = "pdfファイル(*.pdf)\0*.pdf\0";
const char kPdfTitle[] = "PDFファイルを保存します。";
const char kPdfExtension[] = ".pdf";
const char kStartFailed[] = "印刷を開始できませんでした。";
const char kErrorCaption[] = "エラー";

// Shown over the owner and animated by its own thread while the pages go out.
void StartPopup(VoYomikomiPopupX2* popup) {
  if (!popup) return;
  if (popup->GetHWND()) SetWindowPos(popup->GetHWND(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  VoBeginYomikomiUse(popup);
}

void EndPopup(VoYomikomiPopupX2* popup) { VoEndYomikomiUse(popup); }

int ScreenDpi(HWND owner) {
  VoWindowDC screen(owner);
  return GetDeviceCaps(screen, LOGPIXELSY);
}

// StartDoc, the page loop, EndDoc. The loop body runs once even when first lies above last.
// A document the printer refuses is aborted and reported; false then.
bool RunPages(VoPrintable* printable, HDC dc, DOCINFOA* doc, RECT page, int first, int last) {
  if (StartDocA(dc, doc) <= 0) {
    AbortDoc(dc);
    return false;
  }
  int printerDpi = GetDeviceCaps(dc, LOGPIXELSY);
  int p = first;
  do {
    if (StartPage(dc) <= 0) break;
    printable->PrintPage(dc, page, p, last, printerDpi);
    if (EndPage(dc) <= 0) break;
    ++p;
  } while (p <= last);
  // A page the printer refused stops the job; the spooler may still refuse the whole job as
  // it ends (a queue that takes no jobs): either way nothing was printed.
  if (p <= last) {
    AbortDoc(dc);
    return false;
  }
  return EndDoc(dc) > 0;
}

// The dialog hands back DEVMODE and DEVNAMES memory of its own, cancelled or not.
void FreeDialogMemory(PRINTDLGA* pd) {
  if (pd->hDevMode) GlobalFree(pd->hDevMode);
  if (pd->hDevNames) GlobalFree(pd->hDevNames);
  pd->hDevMode = nullptr;
  pd->hDevNames = nullptr;
}

void ReportStartFailed(HWND owner) {
  MessageBoxA(VoModalOwner(owner), kStartFailed, kErrorCaption, MB_OK | MB_ICONERROR);
}
}  // namespace

VoPrintPages VoChoosePrintPages(DWORD returnedFlags, int fromPage, int toPage, int minPage, int maxPage) {
  if (returnedFlags == kVoPrintDialogFlags) return {minPage, maxPage};
  return {fromPage, toPage};
}

void VoApplyPaper(DEVMODEA* mode, const char* orientation, const char* paper, int forcePortrait) {
  if (!mode) return;
  bool landscape = orientation && strcmp(orientation, kLandscape) == 0;
  if (landscape || forcePortrait) {
    mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode->dmFields |= DM_ORIENTATION;
  }
  short code = VoPaperCode(paper);
  if (code != 0) {
    mode->dmPaperSize = code;
    mode->dmFields |= DM_PAPERSIZE;
  }
}

VoPrintable::VoPrintable() {}
VoPrintable::~VoPrintable() {}

void VoPrintable::PrintPage(HDC, RECT, int, int, int) {}

void VoPrintable::OutputPrint(HWND owner, VoYomikomiPopupX2* popup, int firstPage, int lastPage, char* orientation,
                              char* paper, char* documentName) {
  if (lastPage < 1) return;
  StartPopup(popup);
  PRINTDLGA pd;
  memset(&pd, 0, sizeof pd);
  // The record's own size: the 32-bit layout's 66 bytes are refused by the 64-bit dialog.
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = VoModalOwner(owner);
  pd.Flags = kVoPrintDialogFlags;
  pd.nFromPage = (WORD)firstPage;
  pd.nToPage = (WORD)lastPage;
  pd.nMinPage = 1;
  pd.nMaxPage = (WORD)lastPage;
  pd.nCopies = 1;
  BOOL chosen = PrintDlgA(&pd);
  if (!chosen || !pd.hDC) {
    if (pd.hDC) DeleteDC(pd.hDC);
    FreeDialogMemory(&pd);
    EndPopup(popup);
    return;
  }
  HDC dc = pd.hDC;
  if (pd.hDevMode) {
    DEVMODEA* mode = (DEVMODEA*)GlobalLock(pd.hDevMode);
    if (mode) {
      VoApplyPaper(mode, orientation, paper, 1);
      HDC reset = ResetDCA(dc, mode);
      if (reset) dc = reset;
      GlobalUnlock(pd.hDevMode);
    }
  }
  FreeDialogMemory(&pd);
  SIZE extent = {0, 0};
  VoMapScreenToPrinter(dc, ScreenDpi(owner), &extent);
  RECT page = {0, 0, extent.cx, extent.cy};
  VoPrintPages pages = VoChoosePrintPages(pd.Flags, pd.nFromPage, pd.nToPage, pd.nMinPage, pd.nMaxPage);
  DOCINFOA doc;
  memset(&doc, 0, sizeof doc);
  doc.cbSize = sizeof doc;
  doc.lpszDocName = documentName;
  bool done = RunPages(this, dc, &doc, page, pages.first, pages.last);
  DeleteDC(dc);
  EndPopup(popup);
  if (!done) ReportStartFailed(owner);
}

void VoPrintable::OutputPDF(HWND owner, VoYomikomiPopupX2* popup, int firstPage, int lastPage, char* orientation,
                            char* paper, char* documentName) {
  if (lastPage < 1) return;
  char printerName[] = VO_PDF_PRINTER;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr) || !printer) return;
  StartPopup(popup);
  LONG size = DocumentPropertiesA(owner, printer, printerName, nullptr, nullptr, 0);
  if (size < (LONG)sizeof(DEVMODEA)) size = sizeof(DEVMODEA);
  std::vector<char> modeBytes((size_t)size, 0);
  DEVMODEA* mode = (DEVMODEA*)modeBytes.data();
  DocumentPropertiesA(owner, printer, printerName, mode, nullptr, DM_OUT_BUFFER);
  VoApplyPaper(mode, orientation, paper, 0);
  ClosePrinter(printer);
  HDC dc = CreateDCA(nullptr, printerName, nullptr, mode);
  if (!dc) {
    EndPopup(popup);
    return;
  }
  HDC reset = ResetDCA(dc, mode);
  if (reset) dc = reset;
  SIZE extent = {0, 0};
  VoMapScreenToPrinter(dc, ScreenDpi(owner), &extent);
  RECT page = {0, 0, extent.cx, extent.cy};

  char path[MAX_PATH];
  VoStrCopy(path, sizeof path, documentName ? documentName : "");
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = VoModalOwner(owner);
  ofn.lpstrFilter = kPdfFilter;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof path;
  ofn.lpstrTitle = kPdfTitle;
  ofn.lpstrDefExt = kPdfExtension + 1;
  // A new file is what the user saves into: only an existing one needs asking about.
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  bool done = true;
  if (GetSaveFileNameA(&ofn)) {
    DOCINFOA doc;
    memset(&doc, 0, sizeof doc);
    doc.cbSize = sizeof doc;
    doc.lpszDocName = documentName;
    doc.lpszOutput = path;
    done = RunPages(this, dc, &doc, page, firstPage, lastPage);
  }
  DeleteDC(dc);
  EndPopup(popup);
  if (!done) ReportStartFailed(owner);
}
