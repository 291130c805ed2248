// The older table of panels and the column-layout table's headers and rows.
#include "base/VoCompat.h"
#include "table/VoTableControl.h"
#include "base/VoScopeGuard.h"
#include "frame/VoComboControl.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoMoveBox.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"

#include <initializer_list>

namespace {
// Shared caption for child panels and in-row controls that are built without text of their own.
char kEmpty[] = "";
char kVerticalName[] = "verticalscroll";
char kHorizontalName[] = "horizonscroll";
// Header band height; DrawHeader splits it at 38 / 2 = 19 into an upper group line and a lower
// caption line.
const int kHeaderHeight = 38;
const int kRowHeight = 19;
// Fixed-part width; it equals the lower header cells 30 + 100 + 150 = 280, which the fixed row's
// edits and lines follow.
const int kFixWidth = 280;
// Movable-part width; the lower header cells sum to 80 + 110 + 80 + 70 + 150 + 150 = 640, leaving
// a 10-pixel margin on the right.
const int kMovableWidth = 650;
// Input limit for the pixel and order edits, so at most three characters such as 999.
const int kDigits = 3;

// Leaves the pen's current position at (x2, y2); the row Draw methods rely on this when they
// follow with bare LineTo calls.
void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}

// A fixed-size part moved to x, y; without a window the missing-window box and no change.
void MoveFixed(VoControl* c, int x, int y, int w, int h, int repaint) {
  // Without a window the stored position and size stay unchanged, so the control's fields never
  // describe a place it was not moved to.
  if (c->GetHWND() == nullptr) {
    VoShowMoveWithoutWindow(kVoMoveBoxHwndNull);
    return;
  }
  // The w and h passed here are the fixed sizes the callers supply, not the caller's request, so
  // the part keeps its own size whatever the layout asks for.
  c->SetLeft(x);
  c->SetTop(y);
  c->SetWidth(w);
  c->SetHeight(h);
  MoveWindow(c->GetHWND(), x, y, w, h, repaint);
}

// Header cells: the lower captions at the bottom half, an upper group caption over a span.
struct HeaderCell {
  const char* text;
  int width;
};

void DrawHeader(HDC hdc, RECT* client, const std::initializer_list<HeaderCell>& cells, const char* group, int groupLeft,
                int groupRight) {
  VoSelectObject pen(hdc, GetDefPen());
  VoSelectObject brush(hdc, GetBuckBrush());
  // Frames the whole band; because x=0 is already this border, the cell loop skips the divider
  // before the first cell.
  Rectangle(hdc, client->left, client->top, client->right, client->bottom);
  // Example: for a 38-pixel band, half is 19, so captions fill rows 19 to 38 and the group caption
  // fills rows 0 to 19.
  int half = client->bottom / 2;
  Line(hdc, client->left, half, client->right, half);
  VoSelectObject font(hdc, GetMidasiFont());
  // Transparent mode keeps the text from painting boxes over the filled band; the previous mode is
  // put back at the end.
  int mode = SetBkMode(hdc, TRANSPARENT);
  // Cells are laid out from x = 0, not from client->left, each one starting where the previous one
  // ended.
  int x = 0;
  bool first = true;
  for (const HeaderCell& c : cells) {
    if (!first) Line(hdc, x, half, x, client->bottom);
    RECT r = {x, half, x + c.width, client->bottom};
    DrawTextA(hdc, c.text, -1, &r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    x += c.width;
    first = false;
  }
  // The group caption gets dividers at both ends but only in the upper half; the lower dividers
  // come from the cell loop.
  if (group) {
    Line(hdc, groupLeft, 0, groupLeft, half);
    Line(hdc, groupRight, 0, groupRight, half);
    RECT r = {groupLeft, 0, groupRight, half};
    DrawTextA(hdc, group, -1, &r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
  SetBkMode(hdc, mode);
}

// Paints at once through a borrowed device context instead of waiting for a paint message; a
// control without a window is skipped.
void DrawNow(VoControl* c) {
  if (c->GetHWND() == nullptr) return;
  HDC hdc = GetDC(c->GetHWND());
  RECT r;
  GetClientRect(c->GetHWND(), &r);
  c->Draw(hdc, &r);
  ReleaseDC(c->GetHWND(), hdc);
}

// The pixel and order edits: three digits, no input method, right aligned.
void ShowDigitsEdit(VoTableInEdit* e, HWND parent, int id) {
  // The window must exist before the edit options are set, and the length limit is sent only when
  // creation gave a handle.
  e->Show(parent, id);
  e->SetNumberOnly(1);
  e->SetNoJapanese(1);
  e->SetESRight(1);
  if (e->GetHWND()) SendMessageA(e->GetHWND(), EM_LIMITTEXT, kDigits, 0);
}

void Enable(VoControl* c, bool on) {
  if (c->GetHWND()) EnableWindow(c->GetHWND(), on ? TRUE : FALSE);
}
}  // namespace

// ---- panels ----

VoTablePanel::VoTablePanel(char* caption, int x, int y, int w, int h)
    : VoControl(caption, x, y, w, h), contaner(nullptr) {
  // Panels start with a gray background.
  backGroundC->SetDefCr(GetGray5Cr());
}

void VoTablePanel::ShowPanel(const char* className, HWND parent, int id) {
  // The child id is stored as the menu handle, as Win32 does for child windows; the table and row
  // OnCreate methods read it back to number their own children.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

void VoTablePanel::Show(HWND parent, int id) { ShowPanel("votablepanel", parent, id); }

int VoTablePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Returns the default result, so creation always goes ahead.
  return (int)DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
}

int VoTablePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The container is not owned and may be unset; with no container or no container window, a
  // resize does nothing more.
  if (contaner && contaner->GetHWND()) {
    contaner->Move(contaner->GetLeft(), contaner->GetTop(), contaner->GetWidth(), contaner->GetHeight(), TRUE);
  }
  return 0;
}

int VoTablePanel::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Key presses bubble up, so a row passes a key to its panel, which passes it to the table, which
  // passes it on to its own parent.
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
  return 1;
}

// Each kind differs only in the window class name passed to ShowPanel; the constructor just
// forwards to its base.
#define VO_TABLE_PANEL_KIND_IMPL(Name, Base, ClassName)                                \
  Name::Name(char* caption, int x, int y, int w, int h) : Base(caption, x, y, w, h) {} \
  void Name::Show(HWND parent, int id) { ShowPanel(ClassName, parent, id); }
VO_TABLE_PANEL_KIND_IMPL(VoTableHeader, VoTablePanel, "votableheader")
VO_TABLE_PANEL_KIND_IMPL(VoTableFixHeader, VoTableHeader, "votablefixheader")
VO_TABLE_PANEL_KIND_IMPL(VoTableMovableHeader, VoTableHeader, "votablemovableheader")
VO_TABLE_PANEL_KIND_IMPL(VoTableData, VoTablePanel, "votabledata")
VO_TABLE_PANEL_KIND_IMPL(VoTableFixData, VoTableData, "votablefixdata")
VO_TABLE_PANEL_KIND_IMPL(VoTableMovableData, VoTableData, "votablemovabledata")
#undef VO_TABLE_PANEL_KIND_IMPL

// ---- VoTableControl ----

VoTableControl::VoTableControl(char* caption, int x, int y, int w, int h)
    : VoControl(caption, x, y, w, h),
      fixHeader(new VoTableFixHeader(kEmpty, 0, 0, 0, 0)),
      movableHeader(new VoTableMovableHeader(kEmpty, 0, 0, 0, 0)),
      fixData(new VoTableFixData(kEmpty, 0, 0, 0, 0)),
      movableData(new VoTableMovableData(kEmpty, 0, 0, 0, 0)),
      fixWidth(100),
      fixHeight(kHeaderHeight),
      vScroll(new VoVerticalScroll(kVerticalName, 0, 0, kBar, h)),
      hScroll(new VoHorizonScroll(kHorizontalName, 0, 0, w, kBar)) {}

VoTableControl::~VoTableControl() {
  for (VoControl* c : {(VoControl*)movableData, (VoControl*)fixData, (VoControl*)movableHeader, (VoControl*)fixHeader,
                       (VoControl*)vScroll, (VoControl*)hScroll}) {
    VoDestroyAndDelete(c);
  }
}

void VoTableControl::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablecontrol", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

// Bars get the fixed ids that OnCommand switches on, while the four panels are numbered id + 1 to
// id + 4 from the table's own id.
int VoTableControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  int id = (int)(INT_PTR)hMenu;
  vScroll->Show(hwnd, vo_cmd::kVerticalBar);
  hScroll->Show(hwnd, vo_cmd::kHorizontalBar);
  fixHeader->Show(hwnd, id + 1);
  movableHeader->Show(hwnd, id + 2);
  fixData->Show(hwnd, id + 3);
  movableData->Show(hwnd, id + 4);
  return 0;
}

int VoTableControl::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT client;
  GetClientRect(hwnd, &client);
  int W = client.right;
  int H = client.bottom;
  // The fixed header sets the grid: the movable header starts at its right edge and both data
  // panels start at its bottom edge.
  fixHeader->Move(0, 0, fixWidth, fixHeight, TRUE);
  int fixRight = fixHeader->GetRight();
  int fixBottom = fixHeader->GetBottom();
  // Example: with a client width of 600 and fixRight 100, the movable header gets 600 - 100 - 17 =
  // 483 pixels, leaving room for the vertical bar.
  movableHeader->Move(fixRight, 0, W - fixRight - kBar, fixHeight, TRUE);
  fixData->Move(fixHeader->GetLeft(), fixBottom, fixHeader->GetWidth(), H - fixBottom - kBar, TRUE);
  movableData->Move(movableHeader->GetLeft(), movableHeader->GetBottom(), movableHeader->GetWidth(),
                    H - fixBottom - kBar, TRUE);
  hScroll->Move(fixRight, H - 16, W - fixRight - kBar, kBar, TRUE);
  vScroll->Move(W - 16, fixBottom, kBar, H - hScroll->GetHeight() - fixBottom, TRUE);
  return 0;
}

int VoTableControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // lParam carries the bar's new position.
  int p = (int)lParam;
  switch (LOWORD(wParam)) {
    // Vertical scrolling moves both data panels' containers so fixed and movable rows stay level;
    // the headers stay put.
    case vo_cmd::kVerticalBar: {
      for (VoTablePanel* panel : {(VoTablePanel*)fixData, (VoTablePanel*)movableData}) {
        // Example: position 40 gives top 1 - 40 = -39, so the content is shifted up inside the
        // panel; the WM_SIZE that follows makes the panel move the container there.
        if (panel->GetContaner()) panel->GetContaner()->SetTop(1 - p);
        if (panel->GetHWND()) SendMessageA(panel->GetHWND(), WM_SIZE, 0, 0);
      }
      return 0;
    }
    // Horizontal scrolling moves only the movable header and movable data, so the fixed columns
    // stay in view.
    case vo_cmd::kHorizontalBar: {
      for (VoTablePanel* panel : {(VoTablePanel*)movableHeader, (VoTablePanel*)movableData}) {
        if (panel->GetContaner()) panel->GetContaner()->SetLeft(1 - p);
        if (panel->GetHWND()) SendMessageA(panel->GetHWND(), WM_SIZE, 0, 0);
      }
      return 0;
    }
    default: {
      DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
      return 0;
    }
  }
}

int VoTableControl::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
  return 1;
}

int VoTableControl::OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  // Every path returns 1, also when there is no bar window or no movement.
  if (vScroll->GetHWND() == nullptr) return 1;
  // The delta's sign says the direction: away from the user scrolls up, towards scrolls down.
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta == 0) return 1;
  // The wheel is turned into the bar's own step commands, so the bar moves its position and
  // reports it back through OnCommand.
  SendMessageA(vScroll->GetHWND(), WM_COMMAND, delta > 0 ? vo_cmd::kScrollUp : vo_cmd::kScrollDown, 0);
  return 1;
}

// ---- column headers ----

VoTableBasicColumnHeader::VoTableBasicColumnHeader(char* caption, int x, int y, int, int)
    : VoContaner(caption, x, y, kFixWidth, kHeaderHeight) {}

void VoTableBasicColumnHeader::Show(HWND parent, int id) { ShowAs("votablebasiccolumnheader", parent, id); }

void VoTableBasicColumnHeader::Move(int x, int y, int, int, int repaint) {
  MoveFixed(this, x, y, kFixWidth, kHeaderHeight, repaint);
}

void VoTableBasicColumnHeader::Draw(HDC hdc, RECT* rect) {
  // Three lower cells and no upper group, so the upper half stays blank apart from the dividing
  // line.
  DrawHeader(hdc, rect, {{"No.", 30}, {"列名", 100}, {"表示名", 150}}, nullptr, 0, 0);
}

void VoTableBasicColumnHeader::Draw() { DrawNow(this); }

VoTableBasicMovableColumnHeader::VoTableBasicMovableColumnHeader(char* caption, int x, int y, int, int)
    : VoContaner(caption, x, y, kMovableWidth, kHeaderHeight) {}

void VoTableBasicMovableColumnHeader::Show(HWND parent, int id) {
  ShowAs("votablebasicmovablecolumnheader", parent, id);
}

void VoTableBasicMovableColumnHeader::Move(int x, int y, int, int, int repaint) {
  MoveFixed(this, x, y, kMovableWidth, kHeaderHeight, repaint);
}

void VoTableBasicMovableColumnHeader::Draw(HDC hdc, RECT* rect) {
  // The upper group caption runs from x=80 to x=270, over the second and third lower cells (110 +
  // 80 = 190 pixels).
  DrawHeader(
      hdc, rect,
      {{"表示状態", 80}, {"幅の決め方", 110}, {"ピクセル値", 80}, {"優先順位", 70}, {"固定列", 150}, {"表示位置", 150}},
      "列幅", 80, 270);
}

void VoTableBasicMovableColumnHeader::Draw() { DrawNow(this); }

// ---- the fixed row ----

VoTableBasicFixRow::VoTableBasicFixRow(char* caption, int x, int y, int, int)
    : VoControl(caption, x, y, kFixWidth, kRowHeight),
      numEdit(new VoTableInEdit(kEmpty, 0, 0, 0, 0)),
      retsuEdit(new VoTableInEdit(kEmpty, 0, 0, 0, 0)),
      retsuViewEdit(new VoTableInEdit(kEmpty, 0, 0, 0, 0)),
      editCount(3) {}

VoTableBasicFixRow::~VoTableBasicFixRow() {
  for (VoControl* c : {(VoControl*)numEdit, (VoControl*)retsuEdit, (VoControl*)retsuViewEdit}) VoDestroyAndDelete(c);
}

void VoTableBasicFixRow::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablebasicfixrow", caption, WS_CHILD | WS_VISIBLE, left, top, kFixWidth, kRowHeight,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

void VoTableBasicFixRow::Move(int x, int y, int, int, int repaint) {
  MoveFixed(this, x, y, kFixWidth, kRowHeight, repaint);
}

int VoTableBasicFixRow::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  int id = (int)(INT_PTR)hMenu;
  // Edits must be created before they can be made read-only, so Show comes first.
  numEdit->Show(hwnd, id + 1);
  retsuEdit->Show(hwnd, id + 2);
  retsuViewEdit->Show(hwnd, id + 3);
  numEdit->SetReadOnly(1);
  retsuEdit->SetReadOnly(1);
  return 0;
}

int VoTableBasicFixRow::OnSize(HWND, WPARAM, LPARAM) {
  // Each edit sits one pixel right of the previous one's right edge, inside the 30, 100 and 150
  // pixel columns that the header and Draw use.
  numEdit->Move(1, 2, 29, 16, TRUE);
  retsuEdit->Move(numEdit->GetRight() + 1, numEdit->GetTop(), 99, 16, TRUE);
  retsuViewEdit->Move(retsuEdit->GetRight() + 1, numEdit->GetTop(), 148, 16, TRUE);
  return 0;
}

int VoTableBasicFixRow::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
  return 1;
}

void VoTableBasicFixRow::Draw(HDC hdc, RECT* rect) {
  // The shaded band from 0 to 130 covers the number and column-name cells, which are the read-only
  // ones.
  RECT readOnly = {0, 0, 130, rect->bottom};
  FillRect(hdc, &readOnly, GetBuckBrush());
  VoSelectObject pen(hdc, GetDefPen());
  // Left, bottom and right edges are drawn in one stroke; ending at y = -1 makes the right edge
  // reach the top pixel row, since LineTo leaves out its last point.
  Line(hdc, 0, 0, 0, rect->bottom - 1);
  LineTo(hdc, rect->right - 1, rect->bottom - 1);
  LineTo(hdc, rect->right - 1, -1);
  // Cell dividers at 30 and 130 match the header's 30- and 100-pixel cells.
  Line(hdc, 30, 0, 30, rect->bottom);
  Line(hdc, 130, 0, 130, rect->bottom);
}

void VoTableBasicFixRow::Draw() { DrawNow(this); }

// ---- the movable row ----

VoTableBasicMovableRow::VoTableBasicMovableRow(char* caption, int x, int y, int, int)
    : VoControl(caption, x, y, kMovableWidth, kRowHeight),
      pixelEdit(new VoTableInEdit(kEmpty, 0, 0, 0, 0)),
      retsuNumEdit(new VoTableInEdit(kEmpty, 0, 0, 0, 0)),
      viewCheckbt(new VoTableInCheckbox((char*)"表示する", 0, 0, 0, 0)),
      fixCheckbt(new VoTableInCheckbox((char*)"この列まで固定で表示", 0, 0, 0, 0)),
      autoRario(new VoTableInRadioButtonGroup((char*)"自動", 0, 0, 0, 0)),
      mineRario(new VoTableInRadioButton((char*)"手動", 0, 0, 0, 0)),
      selectRario(nullptr),
      leftRario(new VoTableInRadioButtonGroup((char*)"左詰", 0, 0, 0, 0)),
      centerRario(new VoTableInRadioButton((char*)"中央", 0, 0, 0, 0)),
      rightRario(new VoTableInRadioButton((char*)"右詰", 0, 0, 0, 0)),
      editCount(2) {}

VoTableBasicMovableRow::~VoTableBasicMovableRow() {
  for (VoControl* c : {(VoControl*)pixelEdit, (VoControl*)retsuNumEdit, (VoControl*)viewCheckbt, (VoControl*)fixCheckbt,
                       (VoControl*)autoRario, (VoControl*)mineRario, (VoControl*)leftRario, (VoControl*)centerRario,
                       (VoControl*)rightRario}) {
    VoDestroyAndDelete(c);
  }
}

void VoTableBasicMovableRow::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablebasicmovablerow", caption, WS_CHILD | WS_VISIBLE, left, top, kMovableWidth,
                               kRowHeight, parent, hMenu, VoWindowInstance(parent), nullptr);
}

void VoTableBasicMovableRow::Move(int x, int y, int, int, int repaint) {
  MoveFixed(this, x, y, kMovableWidth, kRowHeight, repaint);
}

int VoTableBasicMovableRow::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  int id = (int)(INT_PTR)hMenu;
  // The first four controls use class-wide ids, so every row's commands for them arrive at that
  // row under the same numbers.
  viewCheckbt->Show(hwnd, kViewCheck);
  fixCheckbt->Show(hwnd, kFixCheck);
  autoRario->Show(hwnd, kAutoRadio);
  mineRario->Show(hwnd, kMineRadio);
  ShowDigitsEdit(pixelEdit, hwnd, id + 5);
  ShowDigitsEdit(retsuNumEdit, hwnd, id + 6);
  leftRario->Show(hwnd, id + 7);
  centerRario->Show(hwnd, id + 8);
  rightRario->Show(hwnd, id + 9);
  // The row starts shown and with the automatic width rule.
  if (autoRario->GetHWND()) SendMessageA(autoRario->GetHWND(), BM_SETCHECK, BST_CHECKED, 0);
  if (viewCheckbt->GetHWND()) SendMessageA(viewCheckbt->GetHWND(), BM_SETCHECK, BST_CHECKED, 0);
  return 0;
}

int VoTableBasicMovableRow::OnSize(HWND, WPARAM, LPARAM) {
  struct Place {
    VoControl* c;
    int x, y, w, h;
  } places[] = {{viewCheckbt, 10, 1, 69, 16}, {autoRario, 90, 1, 40, 16},     {mineRario, 140, 1, 40, 16},
                {pixelEdit, 191, 2, 77, 16},  {retsuNumEdit, 271, 2, 67, 16}, {fixCheckbt, 351, 1, 139, 16},
                {leftRario, 505, 1, 40, 16},  {centerRario, 550, 1, 40, 16},  {rightRario, 595, 1, 40, 16}};
  for (const Place& p : places) {
    // Controls whose window was not created are skipped.
    if (p.c->GetHWND()) p.c->Move(p.x, p.y, p.w, p.h, TRUE);
  }
  return 0;
}

int VoTableBasicMovableRow::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Only notification code 0 (a click for buttons) is handled here; any other code, such as an
  // edit notification, goes to the default procedure.
  if (HIWORD(wParam) != 0) return (int)DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
  switch (LOWORD(wParam)) {
    case kViewCheck: {
      // The check box's new value picks which of the two enabling routines runs.
      if (viewCheckbt->GetValue()) {
        OnViewCheckBTON(hwnd, wParam, lParam);
      } else {
        OnViewCheckBTOFF(hwnd, wParam, lParam);
      }
      return 0;
    }
    case kAutoRadio: {
      if (autoRario->GetValue()) {
        selectRario = autoRario;
        // The automatic rule always disables the pixel edit, even when the row is shown.
        Enable(pixelEdit, false);
      }
      return 0;
    }
    case kMineRadio: {
      if (mineRario->GetValue()) {
        selectRario = mineRario;
        // The pixel edit is usable only when both the manual rule is chosen and the row is shown;
        // OnViewCheckBTON checks the same two conditions from the other side.
        if (viewCheckbt->GetValue()) Enable(pixelEdit, true);
      }
      return 0;
    }
    default: {
      return 0;
    }
  }
}

void VoTableBasicMovableRow::OnViewCheckBTON(HWND, WPARAM, LPARAM) {
  for (VoControl* c : {(VoControl*)autoRario, (VoControl*)mineRario, (VoControl*)retsuNumEdit, (VoControl*)fixCheckbt,
                       (VoControl*)leftRario, (VoControl*)centerRario, (VoControl*)rightRario}) {
    Enable(c, true);
  }
  // Turning the row back on enables the pixel edit only when the manual radio is the checked one.
  Enable(pixelEdit, mineRario->GetValue() != 0);
}

void VoTableBasicMovableRow::OnViewCheckBTOFF(HWND, WPARAM, LPARAM) {
  for (VoControl* c : {(VoControl*)autoRario, (VoControl*)mineRario, (VoControl*)retsuNumEdit, (VoControl*)fixCheckbt,
                       (VoControl*)leftRario, (VoControl*)centerRario, (VoControl*)rightRario, (VoControl*)pixelEdit}) {
    // Hiding the row disables every editable control, the pixel edit included, whatever width rule
    // is chosen.
    Enable(c, false);
  }
}

int VoTableBasicMovableRow::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
  return 1;
}

void VoTableBasicMovableRow::Draw(HDC hdc, RECT* rect) {
  VoSelectObject pen(hdc, GetDefPen());
  Line(hdc, 0, 0, 0, rect->bottom - 1);
  LineTo(hdc, rect->right - 1, rect->bottom - 1);
  LineTo(hdc, rect->right - 1, -1);
  // Column dividers at the running totals of the header cells: 80, 190, 270, 340 and 490.
  for (int x : {80, 190, 270, 340, 490}) Line(hdc, x, 0, x, rect->bottom);
}

void VoTableBasicMovableRow::Draw() { DrawNow(this); }
