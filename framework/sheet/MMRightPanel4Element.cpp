// The master page: its title row and tool bar, the layout that puts the lent canvas under them,
// and the opening of the page's master file in the lent sheet.
#include "base/VoCompat.h"
#include "sheet/MMRightPanel4Element.h"

#include "app/VoApliElement.h"
#include "base/VoCounters.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "sheet/MMVoTableToolHeader.h"
#include "sheet/VoTableCanpusPanelX.h"

namespace {
// Lays out a master page. The title row of file icon, title and rule sits in the page's drawing
// area, the tool bar goes 5 pixels under it, and the lent canvas, when it has a window, fills the
// rest. The constructor makes the title elements and the tool bar, OnCreate shows them and OnSize
// places them. OnCommand forwards commands to the parent and refreshes the list before a save goes
// up with the page as sender. PrepareBaseFolderAndFile uses the lent canvas only when it is a
// VoTableCanpusPanelX, and it stops at the first step that fails.
const COLORREF kTitleCr = RGB(147, 161, 178);
}  // namespace

MMRightPanel4Element::MMRightPanel4Element(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      application(apli),
      listener(nullptr),
      toolHeader(nullptr),
      setterCanvas(nullptr),
      list(nullptr) {
  setterCanpusName[0] = '\0';
  fileName[0] = '\0';
  // Without an application element, white is used and the page keeps its base background.
  const COLORREF white = apli ? apli->GetWhiteCr() : RGB(255, 255, 255);
  if (apli) backGroundC->SetDefCr(apli->GetPanel2Cr());
  area->GetBackGroundC()->SetDefCr(white);
  area->GetPenC()->SetDefCr(white);
  fileIcon = CreateVoPanelIconLabelElement(VoTextArg(""), 0, 0, 16, 16);
  fileIcon->SetDefIcon(GetFileIcon());
  fileIcon->SetDefIconWidth(16);
  fileIcon->SetDefIconHeight(16);
  fileIcon->GetBackGroundC()->SetDefCr(white);
  fileIcon->GetPenC()->SetDefCr(white);
  titleLb = CreateVoPanelLabelElement(VoTextArg("タイトル"), 0, 0, 0, 0);
  titleLb->GetFontable()->SetFormat(0x8024);
  titleLb->GetFontable()->SetFontSize(16);
  titleLb->GetFontable()->GetFontC()->SetDefCr(kTitleCr);
  titleLb->GetBackGroundC()->SetDefCr(white);
  titleLb->GetPenC()->SetDefCr(white);
  rule = CreateVoPanelLineElement(VoTextArg(""), 0, 0, 0, 0);
  rule->SetPenStyle(PS_SOLID);
  rule->SetPenWidth(1);
  rule->SetMyPenCr(kTitleCr);
  toolHeader = new MMVoTableToolHeader(VoTextArg(""), 0, 0, 0, 0, apli);
  VoCanpusPanelXArea* barArea = toolHeader->GetCanpusPanelArea();
  // The tool bar's frame gets its own background colour, so no border line shows.
  barArea->GetPenC()->SetDefCr(barArea->GetBackGroundC()->GetDefCr());
}

MMRightPanel4Element::~MMRightPanel4Element() {
  VoDestroyOwnWindow(toolHeader);
  delete toolHeader;
}

void MMRightPanel4Element::Show(HWND parent, int id) { ShowAs("MMRightPanel4Element", parent, id); }

int MMRightPanel4Element::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  // The area is shown first because the icon, title and rule are created on its window. The tool
  // bar is a child of the page itself.
  area->Show(hwnd, 1);
  HWND areaWnd = area->GetHWND();
  fileIcon->Show(areaWnd, 1);
  titleLb->Show(areaWnd, 1);
  rule->Show(areaWnd, 1);
  toolHeader->Show(hwnd, 1);
  return 1;
}

int MMRightPanel4Element::OnSize(HWND hwnd, WPARAM, LPARAM) {
  AdjustControl();
  RECT c = {0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &c);
  // The area's height ends at the rule's bottom. For a 600-pixel client and an area 40 high, the
  // bar starts at 55, the canvas starts at 87 and the canvas is 496 high.
  const int x0 = DrawLeft - 1, y0 = DrawTop - 1;
  fileIcon->Move(x0 + 1, y0 + 11, 25, 25, 0);
  titleLb->Move(fileIcon->GetRight() + 5, y0 + 1, 100, 30, 0);
  rule->Move(x0 + 1, titleLb->GetTop() + titleLb->GetHeight() + 5, c.right - 22, 2, 0);
  const int areaWidth = c.right - 20 > 0 ? c.right - 20 : 0;
  const int areaHeight = rule->GetTop() + rule->GetHeight() - y0;
  area->Move(10, 10, areaWidth, areaHeight, TRUE);
  const int barTop = 10 + areaHeight + 5;
  toolHeader->Move(10, barTop, areaWidth, 32, TRUE);
  // Only a lent canvas that has a window is moved, and a height that would be negative becomes 0.
  if (setterCanvas && setterCanvas->GetHWND()) {
    const int canvasTop = barTop + 32;
    const int canvasHeight = c.bottom - 17 - canvasTop;
    setterCanvas->Move(10, canvasTop, areaWidth, canvasHeight > 0 ? canvasHeight : 0, TRUE);
  }
  RedrawArea();
  return 1;
}

int MMRightPanel4Element::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  HWND parent = GetParent(hwnd);
  // UpdateList runs before the parent hears of the save. lParam is replaced by this page, so the
  // parent receives the page that saved.
  if (LOWORD(wParam) == vo_cmd::kToolSave) {
    UpdateList();
    if (parent) SendMessageA(parent, WM_COMMAND, wParam, (LPARAM)this);
    return 1;
  }
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

// Fills the given rectangle as a white rounded box with 5-pixel corners, framed in the
// panel-in-panel colour or grey without an application element.
void MMRightPanel4Element::Draw(HDC dc, RECT* r) {
  const COLORREF white = application ? application->GetWhiteCr() : RGB(255, 255, 255);
  const COLORREF frame = application ? application->GetPanelInPanelCr() : GetGray4Cr();
  VoGdiObject<HBRUSH> fill(CreateSolidBrush(white));
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, frame));
  VoSelectObject selectBrush(dc, fill);
  VoSelectObject selectPen(dc, pen);
  RoundRect(dc, r->left, r->top, r->right, r->bottom, 5, 5);
}

// These three do nothing in this class.
void MMRightPanel4Element::InitPanel() {}
void MMRightPanel4Element::InitSansyoControlFunc(VoCanpusPanelX*) {}
void MMRightPanel4Element::UpdateList() {}

// A null name is stored as an empty string.
void MMRightPanel4Element::SetSetterCanpusName(const char* name) { VoStrCopyTo(setterCanpusName, name ? name : ""); }
void MMRightPanel4Element::SetFileName(const char* name) { VoStrCopyTo(fileName, name ? name : ""); }

void MMRightPanel4Element::PrepareBaseFolderAndFile() {
  VoTableCanpusPanelX* sheet = dynamic_cast<VoTableCanpusPanelX*>(setterCanvas);
  if (!sheet || !application) return;
  sheet->SetBaseDirFile(application->GetMasterFolderPath(), fileName);
  // Each step depends on the one before it. A failed copy or connection returns at once and leaves
  // the sheet as far as it got.
  if (!sheet->CopyBaseFileToTmpCopydFile()) return;
  // The working copy alone shows nothing: the sheet reads the in-memory copy of the file.
  sheet->PrepareCreateTableDb(0);
  if (!sheet->PrepareConnectMemoryDb()) return;
  sheet->InitEditList();
  HWND sheetWnd = sheet->GetHWND();
  // The sheet is sized before its table is read and again afterwards, and only when it has a
  // window.
  if (sheetWnd) sheet->OnSize(sheetWnd, 0, 0);
  sheet->YomikomiTableDb();
  if (sheetWnd) sheet->OnSize(sheetWnd, 0, 0);
}
