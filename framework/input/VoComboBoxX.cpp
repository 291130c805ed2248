// Drop-down boxes over the shared list window.
#include "base/VoCompat.h"
#include "input/VoComboBoxX.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "input/ComboPopupable.h"
#include "input/VoItemPopup.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"

namespace {
// Passed to SetCaption by both clear paths, so a cleared box shows no text.
char kEmptyText[] = "";

// Points down: for a rect with right 100 and bottom 20 the points are (93,11), (90,8) and (96,8),
// so the apex sits 3 px below a 6 px wide top edge; bottom/2 is integer division, so a bottom of
// 21 gives the same points.
void SetTriangle(POINT* t, const RECT* rect) {
  t[0] = POINT{rect->right - 7, rect->bottom / 2 + 1};
  t[1] = POINT{rect->right - 10, rect->bottom / 2 - 2};
  t[2] = POINT{rect->right - 4, rect->bottom / 2 - 2};
}

// The selections are declared after the pen and brush, so they end first and the objects outlive
// their use in the DC.
void DrawTriangle(HDC hdc, const POINT* t, COLORREF pen, COLORREF fill) {
  VoGdiObject<HPEN> p(CreatePen(PS_SOLID, 1, pen));
  VoGdiObject<HBRUSH> b(CreateSolidBrush(fill));
  VoSelectObject selectPen(hdc, p);
  VoSelectObject selectBrush(hdc, b);
  Polygon(hdc, t, 3);
}

// Null or empty text draws nothing; the text goes into a copy of rect moved right by the left
// indent, so the caller's rect is untouched, and mode and colour are put back in reverse order.
void DrawBoxText(HDC hdc, RECT* rect, Fontable* fontable, char* text, COLORREF colour) {
  if (!text || !text[0]) return;
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, colour);
  RECT r = *rect;
  r.left += fontable->GetLeftIndent();
  DrawTextA(hdc, text, -1, &r, fontable->GetFormat());
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

// The library's right-click menu at the cursor, owned by hwnd; its command comes back as
// WM_COMMAND to hwnd.
void TrackMenu(HWND hwnd, int resource, int command, bool enabled) {
  // A menu resource that fails to load shows nothing and sends no command.
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(resource));
  if (!menu) return;
  HMENU popup = GetSubMenu(menu, 0);
  EnableMenuItem(popup, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  POINT pt;
  GetCursorPos(&pt);
  // The menu opens 10 px right of and below the cursor; without TPM_RETURNCMD the choice is posted
  // to hwnd, and the call returns only after the menu closes, so destroying it next is after use.
  TrackPopupMenu(popup, TPM_LEFTALIGN, pt.x + 10, pt.y + 10, 0, hwnd, nullptr);
  DestroyMenu(menu);
}
}  // namespace

// No list is attached until SetPopUp; the own string list is created here and filled with the
// default strings.
VoComboBoxX::VoComboBoxX(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      triangle{},
      polpenC(new Colorable()),
      polbuckC(new Colorable()),
      comboPopup(nullptr),
      borrowedList(0),
      slideInterval(20),
      anchor{0, 0},
      rowHeight(20),
      stringList(new VoStringList()),
      comboPopHeight(100),
      slideHeight(0),
      targetHeight(100),
      comboPopWidth(150),
      reserved(0),
      rSakujyoBl(1),
      ueSlideBl(0),
      sansyoList(nullptr) {
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  VoFillDefaultStrings(stringList);
  fontable->SetFormat(0x8024);
  fontable->SetVIchi(4);
  fontable->SetHIchi(0);
  backGroundC->SetEnableCr(GetGray3Cr());
  penC->SetEnableCr(GetGray2Cr());
  fontable->GetFontC()->SetEnableCr(RGB(178, 178, 178));
  enable = 1;
}

VoComboBoxX::~VoComboBoxX() {
  delete polpenC;
  delete polbuckC;
  if (!borrowedList) delete stringList;
}

// A child window's id travels as its hMenu, so the id stored here is what NotifyChoice and the
// menu commands later read back with LOWORD.
void VoComboBoxX::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoComboBoxX::Show(HWND parent, int id) { ShowAs("vocomboboxx", parent, id); }

int VoComboBoxX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoComboBoxX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  return 1;
}

// Draw fills the whole client area with Rectangle, so the background is not erased first.
int VoComboBoxX::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

// With no list attached the new height is still kept and handed to the list at the next OpenList.
void VoComboBoxX::SetComboPopRowHeight(int h) {
  rowHeight = h;
  if (comboPopup) comboPopup->SetRowHeight(h);
}

void VoComboBoxX::RenewPopup() { VoRenewComboPopup(comboPopup); }

void VoComboBoxX::SetFilePathStringList(char*) {}

void VoComboBoxX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  // One member pointer picks the state colour for frame, fill, text and both triangle colours, so
  // all parts agree; disabled wins over pressed, pressed over focused, focused over hover.
  COLORREF (Colorable::*pick)() const = &Colorable::GetDefCr;
  if (!isEnable()) {
    pick = &Colorable::GetEnableCr;
  } else if (isOnLbtDown()) {
    pick = &Colorable::GetSelectCr;
  } else if (hWnd && GetFocus() == hWnd) {
    pick = &Colorable::GetFocusCr;
  } else if (isMouseOver()) {
    pick = &Colorable::GetOverCr;
  }
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, (penC->*pick)()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush((backGroundC->*pick)()));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Rectangle(hdc, 0, 0, rect->right, rect->bottom);
  }
  DrawBoxText(hdc, rect, fontable, caption, (fontable->GetFontC()->*pick)());
  SetTriangle(triangle, rect);
  DrawTriangle(hdc, triangle, (polpenC->*pick)(), (polbuckC->*pick)());
}

void VoComboBoxX::OpenList(HWND hwnd) {
  // The anchor is the box's lower left corner on screen, or its upper left when ueSlideBl is set:
  // a box at screen (200,300) with height 20 opens from (200,320).
  POINT origin = {0, ueSlideBl ? 0 : height};
  ClientToScreen(hwnd, &origin);
  anchor = origin;
  // The anchor is stored even when no list is attached.
  if (!comboPopup || !comboPopup->GetHWND()) return;
  HWND list = comboPopup->GetHWND();
  // The box that used the list before hears that it lost it, and closes.
  comboPopup->OnKillFocus(list, 0, 0);
  // The previous box is told before the listener changes, so the notice still reaches that box.
  comboPopup->SetListener((VoControl*)this);
  comboPopup->SetComboPopHeight(comboPopHeight);
  comboPopup->SetRowHeight(rowHeight);
  // A set sansyoList is shown in place of the own list.
  VoStringList* rows = sansyoList ? sansyoList : stringList;
  comboPopup->SetStringList(rows);
  comboPopup->SetMovingRow(0);
  comboPopup->SetStartRow(0);
  // A width of 0 is replaced by the box's width once and kept, so later size changes of the box no
  // longer reach it.
  if (comboPopWidth == 0) comboPopWidth = width;
  // targetHeight is the smaller of all rows and the limit: 3 rows of 20 give 60 under a limit of
  // 100, 8 rows give 160 and are cut to 100; a null list gives 0.
  int all = (rows ? rows->GetElmCount() : 0) * rowHeight;
  targetHeight = all < comboPopHeight ? all : comboPopHeight;
  comboPopup->SetMaxHeight(targetHeight);
  comboPopup->SetUeSlideBl(ueSlideBl);
  comboPopup->SetComboPopWidth(comboPopWidth);
  comboPopup->SetComboPoint(anchor);
  ShowWindow(list, SW_SHOW);
  // The list slides open on its own timer; taking the focus lets its loss close it again through
  // OnKillFocus.
  SetTimer(list, kSlideTimer, slideInterval, nullptr);
  SetFocus(list);
}

void VoComboBoxX::FoldList() {
  if (!comboPopup || !comboPopup->GetHWND()) return;
  comboPopup->Move(anchor.x, anchor.y, comboPopWidth, 0, 1);
  VoVerticalScroll* bar = comboPopup->GetVertScroll();
  // The bar is kept on the list's right edge: a 150 px list with a 16 px bar puts it at x 134.
  if (bar && bar->GetHWND()) bar->Move(comboPopWidth - bar->GetWidth(), 0, bar->GetWidth(), 0, 1);
}

void VoComboBoxX::NotifyChoice(HWND hwnd) {
  // The low word is the box's id, the high word 0x111: id 5 gives wParam 0x01110005.
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKELONG(LOWORD((INT_PTR)hMenu), kChoiceCode), (LPARAM)hwnd);
}

int VoComboBoxX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  // A disabled box returns 0 and neither opens nor closes.
  if (!isEnable()) return 0;
  ReleaseCapture();
  // Casting to short keeps positions left of or above the box negative; a press on the border at 0
  // or width is outside.
  int x = (short)LOWORD(lParam);
  int y = (short)HIWORD(lParam);
  if (x > 0 && x < width && y > 0 && y < height) {
    if (isSelect()) {
      isSelect(0);
      FoldList();
    } else {
      isSelect(1);
      OpenList(hwnd);
    }
  }
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoComboBoxX::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  // Opening always follows, and OpenList moves the focus on to the list.
  if (!isSelect()) isSelect(1);
  OpenList(hwnd);
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoComboBoxX::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  // Releases that do not come from the attached list change nothing.
  if (!comboPopup || !comboPopup->GetHWND() || (HWND)lParam != comboPopup->GetHWND()) return 1;
  // The caption is set before the parent is told, so the parent reads the new text.
  SetCaption(comboPopup->GetSelStr());
  InvalidateRect(hwnd, nullptr, TRUE);
  FoldList();
  NotifyChoice(hwnd);
  return 1;
}

int VoComboBoxX::OnKillFocus(HWND hwnd, WPARAM, LPARAM lParam) {
  // Only the attached list losing the focus closes it; other focus losses leave the box as it is.
  if (!comboPopup || !comboPopup->GetHWND() || (HWND)lParam != comboPopup->GetHWND()) return 1;
  isSelect(0);
  InvalidateRect(hwnd, nullptr, TRUE);
  HWND list = comboPopup->GetHWND();
  ShowWindow(list, SW_HIDE);
  FoldList();
  VoVerticalScroll* bar = comboPopup->GetVertScroll();
  if (bar && bar->GetHWND()) ShowWindow(bar->GetHWND(), SW_HIDE);
  InvalidateRect(list, nullptr, TRUE);
  return 1;
}

int VoComboBoxX::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM) {
  // Keys other than the arrows return 1; handled arrows return 0.
  if (wParam != VK_UP && wParam != VK_DOWN) return 1;
  // Without a list there is no highlight to move.
  if (!comboPopup) return 0;
  int row = comboPopup->GetMovingRow();
  VoStringList* rows = comboPopup->GetStringList();
  int count = rows ? rows->GetElmCount() : 0;
  // The highlight stays within 0 to count-1: with 3 rows a down key on row 2 keeps row 2, and with
  // no rows count-1 is -1, so down never moves.
  if (wParam == VK_UP && row > 0) comboPopup->SetMovingRow(row - 1);
  if (wParam == VK_DOWN && row < count - 1) comboPopup->SetMovingRow(row + 1);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

void VoComboBoxX::TrackClearMenu(HWND hwnd, bool clearEnabled) {
  TrackMenu(hwnd, kMenuResource, kClearCommand, clearEnabled);
}

int VoComboBoxX::OnRButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // The clear item is greyed when rSakujyoBl is 0; it starts at 1.
  TrackClearMenu(hwnd, rSakujyoBl != 0);
  return 1;
}

// The parent gets the same notification as for a chosen row, now with an empty caption.
void VoComboBoxX::ClearChoice(HWND hwnd) {
  SetCaption(kEmptyText);
  if (comboPopup) {
    comboPopup->InitStringList();
    comboPopup->Draw();
    if (comboPopup->GetHWND()) InvalidateRect(comboPopup->GetHWND(), nullptr, TRUE);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyChoice(hwnd);
}

int VoComboBoxX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  // Commands other than 256 are ignored.
  if (LOWORD(wParam) == kClearCommand) ClearChoice(hwnd);
  return 1;
}

VoComboBoxXPopup::VoComboBoxXPopup(char* caption, int x, int y, int width, int height)
    : VoComboBoxX(caption, x, y, width, height), Popupable() {}

VoComboBoxXPopup::~VoComboBoxXPopup() {}

void VoComboBoxXPopup::Show(HWND parent, int id) { ShowAs("vocomboboxxpopup", parent, id); }

int VoComboBoxXPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // Default creation runs first, and the Popupable hook's result becomes the reply.
  return popOnCreate(hwnd, wParam, lParam);
}

int VoComboBoxXPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  return popOnSize(hwnd, wParam, lParam);
}

int VoComboBoxXPopup::OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The Popupable timer work runs before the default handling.
  popOnTimer(hwnd, wParam, lParam);
  DefWindowProcA(hwnd, WM_TIMER, wParam, lParam);
  return 1;
}

int VoComboBoxXPopup::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The Popupable hook runs first; the box's own handler then closes the list only when lParam is
  // the list.
  popOnKillFocus(hwnd, wParam, lParam);
  return VoComboBoxX::OnKillFocus(hwnd, wParam, lParam);
}

int VoComboBoxXPopup::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunPopupHover(this, this, hwnd, false); }

VoComboBoxXNullable::VoComboBoxXNullable(char* caption, int x, int y, int width, int height)
    : VoComboBoxX(caption, x, y, width, height) {}

VoComboBoxXNullable::~VoComboBoxXNullable() {}

void VoComboBoxXNullable::Show(HWND parent, int id) { ShowAs("vocomboboxnullable", parent, id); }

int VoComboBoxXNullable::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  if (LOWORD(wParam) == kClearCommand) ClearChoice(hwnd);
  return 1;
}

int VoComboBoxXNullable::OnRButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // Unlike the base box, the clear item is offered regardless of rSakujyoBl.
  TrackClearMenu(hwnd, true);
  return 1;
}

// The triangle pen and brush are shared objects, so the destructor deletes nothing.
VoComboboxTypeButton::VoComboboxTypeButton(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      trianglePen(GetDefPen()),
      triangleBrush(VoGetDropButtonBrush()),
      triangle{} {}

VoComboboxTypeButton::~VoComboboxTypeButton() {}

void VoComboboxTypeButton::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoComboboxTypeButton::Show(HWND parent, int id) { ShowAs("vocomboboxtypebutton", parent, id); }

int VoComboboxTypeButton::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

void VoComboboxTypeButton::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  // Pressed wins over hover; there are no disabled or focus colours, and the text always uses the
  // default colour.
  COLORREF (Colorable::*pick)() const = isMouseOver() ? &Colorable::GetOverCr : &Colorable::GetDefCr;
  if (isSelect()) pick = &Colorable::GetSelectCr;
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, (penC->*pick)()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush((backGroundC->*pick)()));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Rectangle(hdc, 0, 0, rect->right, rect->bottom);
  }
  DrawBoxText(hdc, rect, fontable, caption, fontable->GetFontC()->GetDefCr());
  SetTriangle(triangle, rect);
  VoSelectObject selectPen(hdc, trianglePen);
  VoSelectObject selectBrush(hdc, triangleBrush);
  Polygon(hdc, triangle, 3);
}

int VoComboboxTypeButton::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // Capture makes a release outside the button still arrive here.
  SetCapture(hwnd);
  SetFocus(hwnd);
  isSelect(1);
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

int VoComboboxTypeButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  isSelect(0);
  POINT p;
  // The release is tested at the cursor's current position, not at lParam.
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  // A release dragged outside, or on a disabled button, is no click.
  if (isEnable() && p.x > 0 && p.x < width && p.y > 0 && p.y < height) {
    // Unlike the box, the high word is 0: WM_COMMAND carries only the id.
    WPARAM command = (WPARAM)LOWORD((INT_PTR)hMenu);
    SendMessageA(GetParent(hwnd), WM_COMMAND, command, (LPARAM)hwnd);
    // The parent's handler runs first, so the window is checked before the listener is told.
    if (listener && IsWindow(hwnd) && listener->GetHWND())
      SendMessageA(listener->GetHWND(), WM_COMMAND, command, (LPARAM)hwnd);
  }
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

VoComboboxTypeButtonNullable::VoComboboxTypeButtonNullable(char* caption, int x, int y, int width, int height)
    : VoComboboxTypeButton(caption, x, y, width, height) {}

void VoComboboxTypeButtonNullable::Show(HWND parent, int id) { ShowAs("vocomboboxtypebuttonnullable", parent, id); }

int VoComboboxTypeButtonNullable::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  if (LOWORD(wParam) != VoComboBoxX::kClearCommand) return 1;
  // Only the caption is emptied; neither parent nor listener is told.
  SetCaption(kEmptyText);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoComboboxTypeButtonNullable::OnRButtonUp(HWND hwnd, WPARAM, LPARAM) {
  TrackMenu(hwnd, VoComboBoxX::kMenuResource, VoComboBoxX::kClearCommand, true);
  return 1;
}
