// The data-set print preview.
#include "base/VoCompat.h"
#include "data/files/VoPrintPreviewDialog.h"

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoDataSetFile.h"
#include "data/files/VoDataSetPrint.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "print/VoPaperSize.h"
#include "print/VoPrintDevice.h"
#include "print/VoPrintable.h"
#include "window/VoWindowInstance.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
char kEmpty[] = "";
char kPrintName[] = "印刷";
char kSaveName[] = "保存";
char kSizeName[] = "大きさ:";
char kZoomName[] = "表示:";
char kLeftName[] = "余白:左";
char kRightName[] = "右";
char kTopName[] = "上";
char kBottomName[] = "下";
char kDateName[] = "日時印刷";
char kPageName[] = "ページ番号印刷";

char kA4[] = "A4";
char kA3[] = "A3";
char kB5[] = "B5";
char kB4[] = "B4";
char kZoomNormal[] = "標準";
char kZoomIn[] = "拡大+25％";
char kZoomOut[] = "縮小-25％";
char kMarginNormal[] = "標準";
char kMarginNarrow[] = "狭い";
char kMarginWide[] = "広い";

const char kSaveAsk[] = "現在の設定を上書きします。\r\nよろしいですか？";
const char kSaveDone[] = "現在の設定を上書きしました。";

// This light grey fills the scrolling area around the previewed sheet.
const COLORREF kPreviewBuckCr = RGB(244, 244, 244);
const int kBarY = 2;
const int kControlHeight = 20;
const int kSaveIconSide = 16;
const int kPrintFlags = 0x140104;
const int kMaxPrintPage = 999;
// The table pages of the library's own print.
const int kFixedColumns = 1;
const int kRowHeight = 20;
const int kFooterHeight = 25;
const char kStartFailed[] = "印刷を開始できませんでした。";
const char kErrorCaption[] = "エラー";

struct Zoom {
  const char* name;
  float scale;
};
// Each name matches a zoom list entry exactly, because OnCommand finds the scale by comparing
// text. The entry shown first maps to 0.75.
const Zoom kZooms[] = {{"標準", 0.75f}, {"拡大+25％", 1.0f}, {"縮小-25％", 0.5f}};

// Every list sits at the bars' fixed height. listWidth is the list's width and x its left edge.
VoComboControl* MakeCombo(char* caption, int x, int listWidth, char** items, int n) {
  VoComboControl* c = new VoComboControl(caption, x, kBarY, listWidth, kControlHeight);
  for (int i = 0; i < n; ++i) c->AddString(items[i]);
  return c;
}

// An edit window that is missing or empty reads as 0, because atoi gives 0 for text with no
// number.
int ReadNumber(HWND edit) {
  char text[PageControl::kPageTextSize + 1] = "";
  if (edit) GetWindowTextA(edit, text, sizeof text);
  return atoi(text);
}

// The text of the list's current entry, or "" when nothing is chosen or it would not fit.
void CurrentItem(VoComboControl* c, char* out, int cap) {
  out[0] = '\0';
  HWND box = c->GetComboBox()->GetHWND();
  if (!box) return;
  int index = (int)SendMessageA(box, CB_GETCURSEL, 0, 0);
  // An entry must be shorter than cap so its terminator still fits. A longer entry leaves out
  // empty rather than cut.
  if (index == CB_ERR || (int)SendMessageA(box, CB_GETLBTEXTLEN, index, 0) >= cap) return;
  SendMessageA(box, CB_GETLBTEXT, index, (LPARAM)out);
}
}  // namespace

// The dialog keeps its own data set and a file object built on it. The shown data set is the
// caller's and is never deleted here. Both flags start at 1, matching the boxes OnCreate ticks.
VoPrintPreviewDialog::VoPrintPreviewDialog(char* caption, int x, int y, int width, int height, HWND owner,
                                           VoDataSet* set)
    : VoOperateDialog(caption, x, y, width, height, owner),
      printButton(new VoIconButton(kPrintName, 5, 2, 55, 20)),
      dataSet(set),
      paperDirection(new PaperDirection(kEmpty, 60, kBarY, 0, 0)),
      sizeCombo(nullptr),
      zoomCombo(nullptr),
      leftCombo(nullptr),
      rightCombo(nullptr),
      topCombo(nullptr),
      bottomCombo(nullptr),
      dateCheck(new VoCheckbox(kDateName, 205, 0, 70, 20)),
      pageCheck(new VoCheckbox(kPageName, 285, 0, 100, 20)),
      pageControl(new PageControl(kEmpty, 255, kBarY, 0, 0)),
      buckPanel(new PreviewBuckPanel(kEmpty, 0, 0, 0, 0)),
      scrollPanel(new VoScrollablePanel(kEmpty, 0, 0, 0, 0)),
      dateFlag(1),
      pageFlag(1),
      rightUnprintable(0),
      bottomUnprintable(0),
      saveButton(new VoIconString(kSaveName, 450, 2, 45, 18)),
      focusCount(kFocusCount),
      ownDataSet(new VoDataSet()),
      dataSetFile(nullptr) {
  char* sizes[] = {kA4, kA3, kB5, kB4};
  char* zooms[] = {kZoomNormal, kZoomIn, kZoomOut};
  char* margins[] = {kMarginNormal, kMarginNarrow, kMarginWide};
  sizeCombo = MakeCombo(kSizeName, 165, 40, sizes, 4);
  zoomCombo = MakeCombo(kZoomName, 470, 80, zooms, 3);
  leftCombo = MakeCombo(kLeftName, 5, 50, margins, 3);
  rightCombo = MakeCombo(kRightName, 65, 50, margins, 3);
  topCombo = MakeCombo(kTopName, 105, 50, margins, 3);
  bottomCombo = MakeCombo(kBottomName, 145, 50, margins, 3);
  // The file object is built on the dialog's own data set, which is why the destructor deletes it
  // first.
  dataSetFile = new VoDataSetFile(ownDataSet);
  memset(&printDlg, 0, sizeof printDlg);
  fileName[0] = '\0';

  printButton->SetIcon(GetPrintIcon());
  saveButton->SetIcon(GetHozonIcon());
  saveButton->SetIconWidth(kSaveIconSide);
  saveButton->SetIconHeight(kSaveIconSide);
  saveButton->SetFont(GetMenuFont());
  scrollPanel->GetBackGroundC()->SetDefCr(kPreviewBuckCr);

  // The controls on the top bar take its colour; the lists and the page control report here.
  COLORREF barCr = menuBar->GetBackGroundC()->GetDefCr();
  VoControl* tinted[] = {paperDirection, pageControl, sizeCombo, zoomCombo,
                         leftCombo,      rightCombo,  topCombo,  bottomCombo};
  for (VoControl* c : tinted) c->GetBackGroundC()->SetDefCr(barCr);
  paperDirection->SetListener(this);
  pageControl->SetListener(this);
  VoComboControl* combos[] = {sizeCombo, zoomCombo, leftCombo, rightCombo, topCombo, bottomCombo};
  for (VoComboControl* c : combos) c->SetListener(this);

  VoControl* order[kFocusCount] = {paperDirection->GetVerticalRadio(),
                                   paperDirection->GetHorizonRadio(),
                                   sizeCombo,
                                   zoomCombo,
                                   leftCombo,
                                   rightCombo,
                                   topCombo,
                                   bottomCombo,
                                   dateCheck,
                                   pageCheck};
  // The radios, lists and checkboxes are copied in their on-screen order. The print button, save
  // button and page control are not among them.
  for (int i = 0; i < kFocusCount; ++i) focusControls[i] = order[i];
}

VoPrintPreviewDialog::~VoPrintPreviewDialog() {
  delete dataSetFile;
  delete ownDataSet;
  VoControl* owned[] = {saveButton, buckPanel,   scrollPanel, dateCheck,   pageCheck, leftCombo,      rightCombo,
                        topCombo,   bottomCombo, zoomCombo,   pageControl, sizeCombo, paperDirection, printButton};
  // The scrolling panel goes after the background it shows, the background with its paper.
  for (VoControl* c : owned) VoDestroyAndDelete(c);
  // These blocks come from the last PrintDlgA run, and a dialog that never printed still holds
  // them.
  if (printDlg.hDevMode) GlobalFree(printDlg.hDevMode);
  if (printDlg.hDevNames) GlobalFree(printDlg.hDevNames);
  // A prepared printer nobody printed on.
  if (printDlg.hDC) DeleteDC(printDlg.hDC);
}

void VoPrintPreviewDialog::Show(HWND parent, int id) {
  // The id is kept in hMenu, and OnCreate numbers the child windows from it (id + 1 up to id +
  // 10).
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoDialogControlWindow("voprintpreviewdialog", caption,
                                     WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN, left, top,
                                     width, height, parent, nullptr, VoWindowInstance(parent), nullptr);
  // The sheet's window shows what its pixels hold (a derived dialog draws its pages on it): a
  // sheet never cleared would show whatever the screen held where it appeared.
  if (hWnd) UpDate();
}

int VoPrintPreviewDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = (int)(INT_PTR)hMenu;
  // The scrolling panel must exist before the background, because the background is created as its
  // child.
  scrollPanel->Show(hwnd, id + 1);
  // The sheet shows the pixels it holds, so nothing around it may paint over them: the dialog
  // (by its style), the scrolling panel and the background all leave their children alone.
  if (scrollPanel->GetHWND())
    SetWindowLongPtrA(scrollPanel->GetHWND(), GWL_STYLE,
                      GetWindowLongPtrA(scrollPanel->GetHWND(), GWL_STYLE) | WS_CLIPCHILDREN);
  buckPanel->Show(scrollPanel->GetHWND(), id + 2);
  scrollPanel->SetControl(buckPanel);
  // The top and bottom bars are used only after the base creation has run.
  VoOperateDialog::OnCreate(hwnd, wParam, lParam);

  HWND top = menuBar->GetHWND();
  VoControlList* topList = menuBar->GetControlList();
  printButton->Show(top, kVoPreviewPrint);
  if (printButton->GetHWND())
    SendMessageA(printButton->GetHWND(), BM_SETIMAGE, IMAGE_ICON, (LPARAM)printButton->GetIcon());
  paperDirection->Show(top, id + 3);
  sizeCombo->Show(top, id + 4);
  pageControl->Show(top, id + 5);
  zoomCombo->Show(top, id + 6);
  VoControl* topControls[] = {printButton, paperDirection, sizeCombo, pageControl, zoomCombo};
  for (VoControl* c : topControls) topList->AddControl(c);

  HWND bottom = statusBar->GetHWND();
  VoControlList* bottomList = statusBar->GetControlList();
  VoComboControl* margins[] = {leftCombo, rightCombo, topCombo, bottomCombo};
  // The four margin lists go on the bottom bar in left, right, top, bottom order, with ids from id
  // + 5.
  for (int i = 0; i < 4; ++i) margins[i]->Show(bottom, id + 5 + i);
  dateCheck->Show(bottom, id + 9);
  pageCheck->Show(bottom, id + 10);
  // The boxes are ticked to match dateFlag and pageFlag, which also start at 1.
  if (dateCheck->GetHWND()) SendMessageA(dateCheck->GetHWND(), BM_SETCHECK, 1, 0);
  if (pageCheck->GetHWND()) SendMessageA(pageCheck->GetHWND(), BM_SETCHECK, 1, 0);
  saveButton->Show(bottom, kVoPreviewSave);
  VoControl* bottomControls[] = {leftCombo, rightCombo, topCombo, bottomCombo, dateCheck, pageCheck, saveButton};
  for (VoControl* c : bottomControls) bottomList->AddControl(c);

  // The controls that size themselves are placed once their windows exist.
  VoControl* placed[] = {paperDirection, sizeCombo,  pageControl, zoomCombo,
                         leftCombo,      rightCombo, topCombo,    bottomCombo};
  for (VoControl* c : placed)
    if (c->GetHWND()) c->Move(c->GetLeft(), c->GetTop(), 0, 0, 1);
  return 1;
}

int VoPrintPreviewDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoOperateDialog::OnSize(hwnd, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  if (scrollPanel->GetHWND())
    scrollPanel->Move(0, kBarHeight, c.right - c.left, (c.bottom - c.top) - (2 * kBarHeight + 1), 1);
  FitScroll();
  return 1;
}

// The scroll ranges are the view size minus the visible client size. A 1200-pixel view in a
// 500-pixel panel leaves 700 to scroll, and a view that fits gives 0 or less.
void VoPrintPreviewDialog::FitScroll() {
  HWND panel = scrollPanel->GetHWND();
  if (!panel) return;
  RECT c;
  GetClientRect(panel, &c);
  scrollPanel->SetHeightDiffer(buckPanel->GetViewHeight() - c.bottom);
  scrollPanel->SetWidthDiffer(buckPanel->GetViewWidth() - c.right);
  scrollPanel->OnSize(panel, 0, MAKELPARAM(c.right, c.bottom));
}

// Every setting change runs through here. The paper is cleared, the layout refitted and the page
// count refreshed, then the current page is redrawn and the dialog repainted.
void VoPrintPreviewDialog::UpDate() {
  GetPaper()->CrearHDC();
  if (hWnd) OnSize(hWnd, 0, 0);
  if (buckPanel->GetHWND()) buckPanel->OnSize(buckPanel->GetHWND(), 0, 0);
  FitScroll();
  // Turned or given a larger paper, the sheet has pixels the first clearing did not reach.
  GetPaper()->CrearHDC();
  // The page control counts the pages a print would give; the sheet shows the current one. A
  // data set without columns has nothing to lay out: the count stays as it is.
  if (hWnd && dataSet && dataSet->GetColumnList()->GetColumnCount() > 0) {
    int pages = DrawDataSetPages(nullptr, kMaxPrintPage + 1, kMaxPrintPage, 0);
    char text[PageControl::kPageTextSize + 1];
    snprintf(text, sizeof text, "%d", pages);
    HWND last = pageControl->GetLastEdit()->GetHWND();
    if (last) SetWindowTextA(last, text);
    // A current page outside 1 to the count is pulled back to the nearest end. With 3 pages, page
    // 5 becomes 3 and page 0 becomes 1.
    int page = pageControl->GetNowPage();
    if (page > pages || page < 1) {
      page = page > pages ? pages : 1;
      snprintf(text, sizeof text, "%d", page);
      pageControl->SetNowEditText(text);
    }
    PreviewPaper* paper = GetPaper();
    // Drawing goes to the paper's window through its own DC, one page at a time, with the total so
    // page numbers can be printed.
    if (paper->GetHWND()) {
      VoWindowDC sheet(paper->GetHWND());
      DrawDataSetPages(sheet, page, page, pages);
    }
  }
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

// The screen preview and the printer share this layout, so both get the same pages. The right and
// bottom margins grow by the strips the chosen printer cannot reach, which stay 0 until a printer
// has been prepared.
int VoPrintPreviewDialog::DrawDataSetPages(HDC dc, int firstPage, int lastPage, int pageCount) {
  PreviewPaper* paper = GetPaper();
  int pageRight = paper->GetPaperWidth();
  int pageBottom = paper->GetPaperHeight();
  int rightMargin = paper->GetRightMargin() + rightUnprintable;
  int bottomMargin = paper->GetBottomMargin() + bottomUnprintable;
  // The date and page number sit in a band above the bottom margin, under the rows.
  int footerTop = pageBottom - bottomMargin - kFooterHeight;
  return DrawDataSetHDC(dc, firstPage, lastPage, dataSet, kFixedColumns, pageRight, pageBottom, paper->GetLeftMargin(),
                        paper->GetTopMargin(), rightMargin, bottomMargin + kFooterHeight, pageCount, kRowHeight,
                        caption, dateFlag, pageFlag, rightMargin, footerTop);
}

int VoPrintPreviewDialog::FileDataSet() { return 1; }
int VoPrintPreviewDialog::ReadFile() { return 1; }
int VoPrintPreviewDialog::SaveFile() { return 1; }

int VoPrintPreviewDialog::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND from = (HWND)lParam;
  int code = HIWORD(wParam);
  // A click carries code 0, and OnLButtonUp routes releases on the print button here with the same
  // code.
  if (LOWORD(wParam) == kVoPreviewPrint && code == 0) {
    OnJikkouBt(hwnd, WM_COMMAND, lParam);
    return 0;
  }
  // The save button's handle is also checked, so another control that sends the same id does not
  // trigger a save.
  if (LOWORD(wParam) == kVoPreviewSave && from && from == saveButton->GetHWND()) {
    OnSaveBt(hwnd);
    return 0;
  }
  // Each checkbox copies its state into the flag the layout reads, then the preview is rebuilt.
  if (code == 0 && from && from == dateCheck->GetHWND()) {
    dateFlag = dateCheck->GetValue();
    UpDate();
    return 0;
  }
  if (code == 0 && from && from == pageCheck->GetHWND()) {
    pageFlag = pageCheck->GetValue();
    UpDate();
    return 0;
  }
  // A list selection hands its text to the paper. The paper sets size or margins from that text,
  // and only then is the preview rebuilt.
  if (code == kVoChoiceChanged && from) {
    PreviewPaper* paper = GetPaper();
    if (from == sizeCombo->GetHWND()) {
      paper->SetPaperSize(sizeCombo->GetSelectStr());
    } else if (from == leftCombo->GetHWND()) {
      paper->SetLeftMargin(leftCombo->GetSelectStr());
    } else if (from == rightCombo->GetHWND()) {
      paper->SetRightMargin(rightCombo->GetSelectStr());
    } else if (from == topCombo->GetHWND()) {
      paper->SetTopMargin(topCombo->GetSelectStr());
    } else if (from == bottomCombo->GetHWND()) {
      paper->SetBottomMargin(bottomCombo->GetSelectStr());
    } else if (from == zoomCombo->GetHWND()) {
      // A text that matches no zoom name leaves the scale as it was.
      for (const Zoom& z : kZooms)
        if (strcmp(z.name, zoomCombo->GetSelectStr()) == 0) paper->SetScale(z.scale);
    } else {
      // A selection change from any other control is not handled here and goes to the default
      // procedure.
      return (int)DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
    }
    UpDate();
    return 0;
  }
  if (code == kVoPageChanged && from && from == pageControl->GetHWND()) {
    UpDate();
    return 0;
  }
  return (int)DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
}

int VoPrintPreviewDialog::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The button's release is turned into the command with code 0 and the same id, so it prints as a
  // click would.
  if (lParam && (HWND)lParam == printButton->GetHWND()) return OnCommand(hwnd, MAKEWPARAM(LOWORD(wParam), 0), lParam);
  return VoOperateDialog::OnLButtonUp(hwnd, wParam, lParam);
}

void VoPrintPreviewDialog::OnSaveBt(HWND hwnd) {
  // The save runs only while the button is selected. The selection is cleared whether the user
  // confirms or cancels.
  if (!saveButton->isSelect()) return;
  if (MessageBoxA(VoModalOwner(hwnd), kSaveAsk, "", MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) == IDOK) {
    SaveFile();
    MessageBoxA(VoModalOwner(hwnd), kSaveDone, "", MB_OK | MB_ICONINFORMATION);
  }
  saveButton->isSelect(0);
}

int VoPrintPreviewDialog::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Only the paper-direction control's notice changes orientation. Everything else goes to the
  // default procedure.
  if ((HWND)lParam != paperDirection->GetHWND() || !lParam)
    return (int)DefWindowProcA(hwnd, BM_SETCHECK, wParam, lParam);
  // The vertical radio sets the paper upright (1). Any other choice turns it (0).
  GetPaper()->IsVertical(paperDirection->GetSelectRadio() == paperDirection->GetVerticalRadio() ? 1 : 0);
  UpDate();
  return 1;
}

int VoPrintPreviewDialog::OnJikkouBt(HWND hwnd, UINT, LPARAM) {
  // A cancelled print dialog returns 0 here before anything is printed.
  if (!PreparePrinter(hwnd)) return 0;
  HDC dc = printDlg.hDC;
  // A missing printer context or data set ends the print quietly.
  if (!dc || !dataSet) return 1;
  // The strips this printer cannot reach narrow the page: the page control counts them too.
  UpDate();
  int pages = DrawDataSetPages(nullptr, kMaxPrintPage + 1, kMaxPrintPage, 0);
  // The pages to print are chosen from the dialog's flags and From/To fields, with 1 and the
  // freshly counted total as bounds.
  VoPrintPages range = VoChoosePrintPages(printDlg.Flags, printDlg.nFromPage, printDlg.nToPage, 1, pages);
  DOCINFOA doc;
  memset(&doc, 0, sizeof doc);
  doc.cbSize = sizeof doc;
  doc.lpszDocName = caption;
  // The table drawing ends the document and deletes the context; a refused one goes here.
  printDlg.hDC = nullptr;
  if (StartDocA(dc, &doc) <= 0) {
    AbortDoc(dc);
    DeleteDC(dc);
    MessageBoxA(VoModalOwner(hwnd), kStartFailed, kErrorCaption, MB_OK | MB_ICONERROR);
    return 1;
  }
  // From here the table drawing owns the context, as the comment on the cleared handle says.
  DrawDataSetPages(dc, range.first, range.last, pages);
  return 1;
}

int VoPrintPreviewDialog::PreparePrinter(HWND hwnd) {
  // The page count shown in the page control becomes the dialog's default last page. An empty edit
  // gives 0.
  int pages = ReadNumber(pageControl->GetLastEdit()->GetHWND());
  // The print dialog hands back new DEVMODE and DEVNAMES memory every time: the last run's go.
  if (printDlg.hDevMode) GlobalFree(printDlg.hDevMode);
  if (printDlg.hDevNames) GlobalFree(printDlg.hDevNames);
  if (printDlg.hDC) DeleteDC(printDlg.hDC);
  // The record is zeroed after the old handles are freed, so no stale handle or field carries into
  // the new run.
  memset(&printDlg, 0, sizeof printDlg);
  // The record's own size: the 66 bytes of the 32-bit layout are refused by the 64-bit dialog.
  printDlg.lStructSize = sizeof printDlg;
  printDlg.hwndOwner = VoModalOwner(hwnd);
  printDlg.Flags = kPrintFlags;
  printDlg.nFromPage = 1;
  // The count is narrowed to a WORD, the type of the dialog's page fields.
  printDlg.nToPage = (WORD)pages;
  printDlg.nMinPage = 1;
  printDlg.nMaxPage = kMaxPrintPage;
  printDlg.nCopies = 1;
  // PrintDlgA gives 0 on cancel or failure, and no printer state is kept then.
  if (!PrintDlgA(&printDlg)) return 0;

  char paperName[PreviewPaper::kNameSize];
  // The preview's paper name and orientation are applied to the chosen printer, so the printout
  // follows the preview rather than the printer's defaults.
  CurrentItem(sizeCombo, paperName, sizeof paperName);
  DEVMODEA mode;
  memset(&mode, 0, sizeof mode);
  mode.dmSpecVersion = 0x401;
  mode.dmSize = sizeof mode;
  mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
  mode.dmOrientation =
      paperDirection->GetSelectRadio() == paperDirection->GetVerticalRadio() ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  mode.dmPaperSize = VoPaperCode(paperName);
  // If ResetDCA fails, the dialog's original context is kept unchanged.
  HDC reset = printDlg.hDC ? ResetDCA(printDlg.hDC, &mode) : nullptr;
  if (reset) printDlg.hDC = reset;
  if (!printDlg.hDC) return 1;

  // The screen's vertical resolution is the base for measuring and mapping the printer. A
  // temporary window DC supplies it for this call only.
  int screenDpi = GetDeviceCaps(VoWindowDC(hwnd), LOGPIXELSY);
  VoUnprintable u = VoUnprintableWidthsOf(printDlg.hDC, screenDpi);
  rightUnprintable = u.right;
  bottomUnprintable = u.bottom;
  // The unprintable strips are stored before mapping, and DrawDataSetPages adds them to the right
  // and bottom margins.
  VoMapScreenToPrinter(printDlg.hDC, screenDpi, nullptr);
  return 1;
}
