// The plot canvas: construction, sizing and the clean copy. The drawing passes live in
// GraphPlotAreaPanelDraw.cpp.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"
#include "base/VoScopeGuard.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphSettei.h"
#include "window/VoWindowInstance.h"
#include "workspace/ChartApliElement.h"
#include "workspace/KeisenList.h"

// Every pointer starts null, and countedNextId starts at -1, so the first BarCount call always
// walks the list. The settings record and apli are only borrowed.
GraphPlotAreaPanel::GraphPlotAreaPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli,
                                       GraphSettei* settei)
    : VoBitMapControl(caption, x, y, width, height),
      apli(apli),
      settei(settei),
      horizonScroll(nullptr),
      verticalScroll(nullptr),
      cleanHDC(nullptr),
      cleanHBIT(nullptr),
      cleanWidth(0),
      cleanHeight(0),
      lastMouseX(0),
      lastMouseY(0),
      pressX(0),
      pressY(0),
      titleBottom(0),
      drawList(nullptr),
      hotObject(nullptr),
      newObject(nullptr),
      barUnderCursor(nullptr),
      startBar(nullptr),
      startBarCopy(nullptr),
      storedPointFlag(0),
      listener(nullptr),
      cleanValid(0),
      firstVisible(nullptr),
      lastVisible(nullptr),
      editor(nullptr),
      startPrice(0),
      currentPrice(0),
      startX(0),
      startY(0),
      currentX(0),
      currentY(0),
      visibleObjects(nullptr),
      visibleMemos(nullptr),
      visibleTexts(nullptr),
      mouseMoveFlag(0),
      firstBarAtStart(0),
      bottomPriceAtStart(0),
      wheelFlag(0),
      countedList(nullptr),
      countedNextId(-1),
      countedBars(0),
      dragObject(nullptr),
      dragPart(0),
      dragX(0),
      dragY(0),
      drawPending(0) {
  // The draw list and the three visible-reference lists are made here and deleted in the
  // destructor.
  drawList = new GraphDrawList();
  visibleObjects = new GraphDrawWrapList();
  visibleMemos = new GraphDrawWrapList();
  visibleTexts = new GraphDrawWrapList();
  // The editor starts with an empty rectangle; OnCreate makes its window, and it gets blue colours
  // and the settings record for the text tool.
  editor = new GraphPlotEdit(const_cast<char*>(""), 0, 0, 0, 0);
  editor->GetBackGroundC()->SetDefCr(RGB(0, 0, 255));
  editor->GetPenC()->SetDefCr(RGB(0, 0, 255));
  editor->GetEditInCanpus()->SetSettei(settei);
}

GraphPlotAreaPanel::~GraphPlotAreaPanel() {
  // A child window may already be destroyed along with its parent, so IsWindow guards the
  // DestroyWindow call.
  if (editor->GetHWND() != nullptr && IsWindow(editor->GetHWND())) DestroyWindow(editor->GetHWND());
  delete editor;
  delete visibleObjects;
  delete visibleMemos;
  delete visibleTexts;
  delete drawList;
  // The DC is deleted before the bitmap, so the bitmap is no longer selected into a DC when it is
  // freed.
  if (cleanHDC != nullptr) DeleteDC(cleanHDC);
  if (cleanHBIT != nullptr) DeleteObject(cleanHBIT);
}

void GraphPlotAreaPanel::Show(HWND parent, int id) {
  // A Win32 child window takes its control id in the menu-handle argument.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("GraphPlotAreaPanel", GetCaption(), WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

int GraphPlotAreaPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnCreate(hwnd, wParam, lParam);
  // The clean copy exists from creation, so the first read-out already has something to restore
  // from.
  RemakeCleanCopy(hwnd);
  // Hidden (zero size) until the text tool opens it.
  editor->Show(hwnd, GraphPlotEdit::kEditorId);
  return 1;
}

int GraphPlotAreaPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnSize(hwnd, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  // The copy is remade only when the client size really changed; a plain move or repeated size
  // message keeps it.
  if (r.right != cleanWidth || r.bottom != cleanHeight) RemakeCleanCopy(hwnd);
  return 1;
}

int GraphPlotAreaPanel::OnPaint(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // After SetDrawPending, the full pass is drawn into the memory bitmap before the base class
  // paints that bitmap, so a chart that was hidden shows its current state.
  if (drawPending) Draw();
  return VoBitMapControl::OnPaint(hwnd, wParam, lParam);
}

int GraphPlotAreaPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  if (parent != nullptr) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

void GraphPlotAreaPanel::SetScrollBars(VoControl* horizontal, VoControl* vertical) {
  horizonScroll = horizontal;
  verticalScroll = vertical;
}

void GraphPlotAreaPanel::ResetEditState() {
  hotObject = nullptr;
  newObject = nullptr;
  barUnderCursor = nullptr;
  startBar = nullptr;
  startBarCopy = nullptr;
  // Capture is released only when a drag is under way and this canvas holds the capture, so
  // another window's capture is left alone.
  if (dragObject != nullptr && hWnd != nullptr && GetCapture() == hWnd) ReleaseCapture();
  dragObject = nullptr;
  firstVisible = nullptr;
  lastVisible = nullptr;
  visibleObjects->DeleteAll();
  visibleMemos->DeleteAll();
  visibleTexts->DeleteAll();
  drawList->ForgetBars();
  // Clearing toolInProgress means the next press starts a tool afresh instead of ending one.
  if (settei != nullptr) settei->toolInProgress = 0;
}

void GraphPlotAreaPanel::RemakeCleanCopy(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  // An empty client area still gets a 1×1 bitmap, while cleanWidth and cleanHeight keep the raw
  // size. For example, a 0×0 area gives a 1×1 bitmap with cleanWidth 0, so OnSize can compare
  // against the real size.
  int w = r.right > 0 ? r.right : 1;
  int h = r.bottom > 0 ? r.bottom : 1;
  VoWindowDC screen(hwnd);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  // If either creation fails, the old copy and its size stay in place.
  if (dc == nullptr || bitmap == nullptr) {
    if (dc != nullptr) DeleteDC(dc);
    if (bitmap != nullptr) DeleteObject(bitmap);
    return;
  }
  SelectObject(dc, bitmap);
  // The current picture is copied in, so the new copy is not blank before the next full pass.
  if (memHDC != nullptr) BitBlt(dc, 0, 0, w, h, memHDC, 0, 0, SRCCOPY);
  if (cleanHDC != nullptr) DeleteDC(cleanHDC);
  if (cleanHBIT != nullptr) DeleteObject(cleanHBIT);
  cleanHDC = dc;
  cleanHBIT = bitmap;
  cleanWidth = r.right;
  cleanHeight = r.bottom;
}

void GraphPlotAreaPanel::CopyToClean() {
  if (cleanHDC != nullptr && memHDC != nullptr) BitBlt(cleanHDC, 0, 0, cleanWidth, cleanHeight, memHDC, 0, 0, SRCCOPY);
}

bool GraphPlotAreaPanel::CodeLoaded() { return apli != nullptr && apli->GetCurrentCode() != nullptr; }

// The count is cached against the list pointer and its next id; the same list with an unchanged id
// returns without walking. The bar list must be non-null.
int GraphPlotAreaPanel::BarCount() {
  KeisenList* bars = settei->bars;
  if (bars != countedList || bars->GetNextId() != countedNextId) {
    countedBars = 0;
    for (KeisenElm* e = bars->GetFirst(); e != nullptr; e = e->GetNext()) ++countedBars;
    countedList = bars;
    countedNextId = bars->GetNextId();
  }
  return countedBars;
}

KeisenElm* GraphPlotAreaPanel::FirstVisible() {
  if (settei == nullptr || settei->bars == nullptr) return nullptr;
  KeisenList* bars = settei->bars;
  // A first bar below 1 counts as 1, and one past the count gives null.
  int n = settei->firstBar < 1 ? 1 : settei->firstBar;
  int count = BarCount();
  if (n > count) return nullptr;
  // Bar 1 is the list's last element, and bar n is element count−n+1 from the first. With 10 bars,
  // n=3 steps back twice from the last, and n=8 steps forward twice from the first.
  if (n <= count / 2) {
    KeisenElm* e = bars->GetLast();
    for (int i = 1; i < n; ++i) e = e->GetPrev();
    return e;
  }
  KeisenElm* e = bars->GetFirst();
  for (int i = count; i > n; --i) e = e->GetNext();
  return e;
}
