// The tree's drawing area: layout, drawing, the hover loop, clicks and the file commands.
// Layout and drawing walk the same way (pre-order over the open part, rows stacked without
// gaps), so the tops the layout stores are where the rows are drawn.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeXDataArea.h"
#include "base/VoGivenObject.h"
#include "base/VoScopeGuard.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"

#include <string.h>

namespace {

char kFirstRootText[] = "1";
const size_t kPathSize = 260;

bool ControlHeld() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

// Pre-order over the rows shown from first: the row whose inside holds y, or null. A hidden
// element hides its subtree too (its descendants may keep old tops).
VoTreeXDataElement* ShownRowAt(VoTreeXDataElement* first, int y) {
  for (VoTreeXDataElement* e = first; e != nullptr; e = e->GetNextTree()) {
    if (!e->isView()) continue;
    if (e->GetTop() < y && y < e->GetTop() + e->GetHeight()) return e;
    if (VoTreeXDataElement* below = ShownRowAt(e->GetFirstChild(), y)) return below;
  }
  return nullptr;
}

// The row a press at lParam chooses, lit as a move there would light it; null off the rows.
// The move that brought the pointer may never have reached the area (a quick hand's one move
// went to a control that still held the mouse, such as a tab), and the press would otherwise
// choose the row lit before, or none.
VoTreeXDataElement* PressedRow(VoTreeXDataArea* area, LPARAM lParam) {
  POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  VoTreeXDataElement* first = area->GetDataList()->GetFirstElement();
  if (ShownRowAt(first, at.y) == nullptr) return nullptr;
  area->SetOnMouseRow(first, at);
  return area->GetMouseOnElement();
}

}  // namespace

VoTreeXDataArea::VoTreeXDataArea(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      dataList(new VoTreeXDataList()),
      listGiven(0),
      mouseOnElement(nullptr),
      selectElement(nullptr),
      dataBottom(0) {
  dataList->CreateRootTree(kFirstRootText);
}

VoTreeXDataArea::~VoTreeXDataArea() {
  if (!listGiven) delete dataList;
}

void VoTreeXDataArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votreexdataarea", GetCaption(), WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

void VoTreeXDataArea::SetDataList(VoTreeXDataList* list) {
  if (list == nullptr) return;
  VoInstallGiven(dataList, listGiven, list);
  mouseOnElement = nullptr;
  selectElement = nullptr;
}

void VoTreeXDataArea::initialize() {
  dataList->Release();
  dataList->initialize();
  mouseOnElement = nullptr;
  selectElement = nullptr;
  dataBottom = 0;
}

// ---- layout and drawing ----

void VoTreeXDataArea::UpdateTreeBottom(VoTreeXDataElement* first, RECT rect) {
  // An explicit stack keeps deep trees off the call stack; each element is laid out once.
  int y = rect.top;
  bool any = false;
  VoTreeXDataElement* e = first;
  while (e != nullptr) {
    any = true;
    e->SetTop(y);
    y += e->GetHeight();
    if (e->isOpen() && e->GetFirstChild() != nullptr) {
      e = e->GetFirstChild();
      continue;
    }
    // Up to the next sibling of e or of the nearest ancestor below first's level that has one.
    while (e != nullptr && e->GetNextTree() == nullptr) {
      VoTreeXDataElement* up = e->GetParentTree();
      if (up == nullptr || up == first->GetParentTree()) {
        e = nullptr;
        break;
      }
      e = up;
    }
    if (e != nullptr) e = e->GetNextTree();
  }
  dataBottom = any ? y : rect.bottom;
}

void VoTreeXDataArea::DrawTreeElm(VoTreeXDataElement* first, HDC hdc, RECT* rect) {
  for (VoTreeXDataElement* e = first; e != nullptr; e = e->GetNextTree()) {
    rect->bottom = rect->top + e->GetHeight();
    e->DrawElm(hdc, rect);
    rect->top = rect->bottom;
    if (e->GetFirstChild() != nullptr && e->isOpen()) DrawTreeElm(e->GetFirstChild(), hdc, rect);
  }
}

void VoTreeXDataArea::Draw() {
  if (memHDC == nullptr || hWnd == nullptr) return;
  RECT client;
  GetClientRect(hWnd, &client);
  {
    VoGdiObject<HBRUSH> ground(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(memHDC, &client, ground);
  }
  RECT rows = {0, 0, client.right, 0};
  DrawTreeElm(dataList->GetFirstElement(), memHDC, &rows);
}

void VoTreeXDataArea::LayOutTree() {
  RECT client = {0, 0, width, height};
  if (hWnd != nullptr) GetClientRect(hWnd, &client);
  client.top = 0;
  UpdateTreeBottom(dataList->GetFirstElement(), client);
}

void VoTreeXDataArea::Redraw() {
  Draw();
  if (hWnd != nullptr) InvalidateRect(hWnd, nullptr, FALSE);
}

int VoTreeXDataArea::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnSize(hwnd, wParam, lParam);
  LayOutTree();
  if (hWnd != nullptr) Redraw();
  return 1;
}

// ---- the pointer ----

void VoTreeXDataArea::SetOnMouseRow(VoTreeXDataElement* first, POINT point) {
  VoTreeXDataElement* row = ShownRowAt(first, point.y);
  if (row == nullptr || row == mouseOnElement) return;
  if (mouseOnElement != nullptr) mouseOnElement->isMouseOn(0);
  mouseOnElement = row;
  row->isMouseOn(1);
  Redraw();
}

int VoTreeXDataArea::OnMouseMove(HWND hwnd, WPARAM, LPARAM lParam) {
  POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  SetOnMouseRow(dataList->GetFirstElement(), at);
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    // Resting over the rows ends the loop but keeps the capture: the next move comes back
    // here, and whatever loop dispatched the first move is not held up meanwhile.
    bool idle = false;
    if (!VoHoverLoopNextOrIdle(hwnd, &msg, &idle)) return 1;
    if (msg.hwnd == hwnd && msg.message == WM_MOUSEMOVE) {
      POINT p = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
      RECT client;
      GetClientRect(hwnd, &client);
      bool outside = p.x < 0 || p.x > client.right || p.y < 0 || p.y > client.bottom;
      if (!(msg.wParam & MK_LBUTTON) && outside) {
        // The last row hovered stays lit and stays the target of a later paste.
        Redraw();
        ReleaseCapture();
        return 1;
      }
      SetOnMouseRow(dataList->GetFirstElement(), p);
      continue;
    }
    if (msg.hwnd == hwnd &&
        (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONUP || msg.message == WM_LBUTTONDBLCLK)) {
      ReleaseCapture();
      // At the press's own point: the press chooses the row under it.
      PostMessageA(hwnd, msg.message, msg.wParam, msg.lParam);
      return 1;
    }
    if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
    if (GetCapture() != hwnd) return 1;
  }
}

// ---- clicks ----

void VoTreeXDataArea::initSelect(VoTreeXDataElement* first) {
  for (VoTreeXDataElement* e = first; e != nullptr; e = e->GetNextTree()) {
    e->SetSelect(0);
    initSelect(e->GetFirstChild());
  }
}

void VoTreeXDataArea::SelectMouseOn() {
  if (!ControlHeld()) initSelect(dataList->GetFirstElement());
  selectElement = mouseOnElement;
  selectElement->SetSelect(1);
}

// A click that comes while the resting hover loop keeps the capture ends the hover as the
// loop itself would: what the click opens (the owner's question, the tree menu) must get the
// mouse.
void VoTreeXDataArea::EndHover(HWND hwnd) {
  if (GetCapture() == hwnd) ReleaseCapture();
}

int VoTreeXDataArea::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  EndHover(hwnd);
  SetFocus(hwnd);
  if (PressedRow(this, lParam) == nullptr) return 1;
  SelectMouseOn();
  if (!selectElement->isNormalOpen()) selectElement->isOpen(selectElement->isOpen() ? 0 : 1);
  LayOutTree();
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(kClickCommand, 0), (LPARAM)hwnd);
  // The receiver may have destroyed the tree meanwhile.
  if (!IsWindow(hwnd)) return 1;
  Redraw();
  return 1;
}

int VoTreeXDataArea::OnRButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  EndHover(hwnd);
  if (PressedRow(this, lParam) != nullptr) {
    SelectMouseOn();
    LayOutTree();
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(kClickCommand, 0), (LPARAM)hwnd);
    if (!IsWindow(hwnd)) return 1;
    Redraw();
  }
  if (selectElement != nullptr) selectElement->OnRButtonDown(hwnd);
  return 1;
}

int VoTreeXDataArea::OnLbuttonDclick(HWND hwnd, WPARAM, LPARAM) {
  EndHover(hwnd);
  if (selectElement != nullptr) selectElement->OnLbuttonDclick(hwnd);
  return 1;
}

int VoTreeXDataArea::OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_MOUSEWHEEL, wParam, lParam);
  return 1;
}

// ---- file commands ----

// Walks elements of every kind through the base class: a plain root may hold file elements
// below it, and only the elements that are file elements have a path to give.
static void AppendSelectedFilePaths(VoTreeXDataElement* first, VoFileListX* list) {
  for (VoTreeXDataElement* e = first; e != nullptr; e = e->GetNextTree()) {
    VoTreeXDataFileElement* file = dynamic_cast<VoTreeXDataFileElement*>(e);
    if (file != nullptr && file->isSelect()) list->CreateElm()->SetFilePath(file->GetFilePath());
    if (e->GetFirstChild() != nullptr) AppendSelectedFilePaths(e->GetFirstChild(), list);
  }
}

void VoTreeXDataArea::CreateSelectFileList(VoTreeXDataFileElement* first, VoFileListX* list) {
  if (list == nullptr) return;
  AppendSelectedFilePaths(first, list);
}

VoTreeXDataFileElement* VoTreeXDataArea::DropTarget() {
  if (mouseOnElement == nullptr) return nullptr;
  VoTreeXDataFileElement* on = dynamic_cast<VoTreeXDataFileElement*>(mouseOnElement);
  if (on != nullptr && on->isFolder()) return on;
  return dynamic_cast<VoTreeXDataFileElement*>(mouseOnElement->GetParentTree());
}

void VoTreeXDataArea::CopyDropInto(HDROP drop, VoTreeXDataFileElement* target) {
  char* targetPath = target->GetFilePath();
  if (targetPath[0] == '\0') return;
  UINT n = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < n; i++) {
    char dropped[kPathSize];
    if (DragQueryFileA(drop, i, nullptr, 0) >= kPathSize) continue;
    DragQueryFileA(drop, i, dropped, sizeof(dropped));
    char full[kPathSize];
    char* name = nullptr;
    DWORD length = GetFullPathNameA(dropped, sizeof(full), full, &name);
    if (length == 0 || length >= sizeof(full) || name == nullptr || name[0] == '\0') continue;
    char destination[kPathSize];
    if (!VoJoinPath(destination, sizeof(destination), targetPath, name)) continue;
    // A folder copied into itself or below itself would copy its own copy without end, and a
    // file or folder copied onto itself has nothing to copy.
    if (VoPathIsWithin(destination, full)) continue;
    if (isliveDir(full)) {
      CopyVoDirectory(full, name, targetPath);
    } else {
      CopyFileA(full, destination, FALSE);
    }
  }
}

void VoTreeXDataArea::RefreshFolder(VoTreeXDataElement* target) {
  // Nothing stays selected or lit: the rows named may be among those deleted here.
  initSelect(dataList->GetFirstElement());
  if (mouseOnElement != nullptr) mouseOnElement->isMouseOn(0);
  mouseOnElement = nullptr;
  selectElement = nullptr;
  target->DeleteChildren();
  target->isOpen(target->isOpen());
  LayOutTree();
  Redraw();
}

int VoTreeXDataArea::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  switch (LOWORD(wParam)) {
    case kDeleteCommand: {
      VoTreeXDataFileElement* file = dynamic_cast<VoTreeXDataFileElement*>(selectElement);
      if (file == nullptr) return 1;
      VoTreeXDataElement* parent = file->DeleteFileTree(hwnd);
      if (parent != nullptr) RefreshFolder(parent);
      return 1;
    }
    case kCopyCommand: {
      VoFileListX list;
      AppendSelectedFilePaths(dataList->GetFirstElement(), &list);
      list.WriteClipFile(hwnd);
      return 1;
    }
    case kPasteCommand: {
      if (!IsClipboardFormatAvailable(CF_HDROP)) return 1;
      if (!OpenClipboard(hwnd)) return 1;
      HDROP drop = (HDROP)GetClipboardData(CF_HDROP);
      VoTreeXDataFileElement* target = DropTarget();
      if (drop != nullptr && target != nullptr) {
        CopyDropInto(drop, target);
        CloseClipboard();
        RefreshFolder(target);
        return 1;
      }
      CloseClipboard();
      return 1;
    }
    default:
      // "フォルダ作成" (284) and every other id: nothing to do.
      return 1;
  }
}

int VoTreeXDataArea::OnDropFiles(HWND, WPARAM wParam, LPARAM) {
  HDROP drop = (HDROP)wParam;
  POINT at = {0, 0};
  DragQueryPoint(drop, &at);
  SetOnMouseRow(dataList->GetFirstElement(), at);
  VoTreeXDataFileElement* target = DropTarget();
  if (target != nullptr) {
    CopyDropInto(drop, target);
    RefreshFolder(target);
  }
  DragFinish(drop);
  return 1;
}
