// Drop-down boxes with a text field.
#include "base/VoCompat.h"
#include "input/VoEditComboBox.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "input/ComboPopupable.h"
#include "input/VoHankakuEdit.h"
#include "window/VoWindowInstance.h"
#include <cstring>
#include <string>

namespace {
// A writable array, because the VoEdit constructors take a char*.
char kEmptyText[] = "";

// Hides the popup and folds it, and its scroll bar at the right edge, to zero height, so the next
// opening slides in from nothing.
void HideAndFold(VoComboPopup* popup, int x, int y, int width) {
  if (!popup || !popup->GetHWND()) return;
  ShowWindow(popup->GetHWND(), SW_HIDE);
  popup->Move(x, y, width, 0, 1);
  VoVerticalScroll* bar = popup->GetVertScroll();
  if (bar && bar->GetHWND()) {
    ShowWindow(bar->GetHWND(), SW_HIDE);
    bar->Move(width - bar->GetWidth(), 0, bar->GetWidth(), 0, 1);
  }
}
}  // namespace

VoComboBoxXEditParent::VoComboBoxXEditParent(char* caption, int x, int y, int width, int height)
    : VoComboBoxX(caption, x, y, width, height), edit(new VoEdit(kEmptyText, 0, 0, 0, 0)) {}

VoComboBoxXEditParent::~VoComboBoxXEditParent() {
  // The window is destroyed while the object is alive, so its WM_DESTROY still reaches the edit's
  // handler, which unbinds it.
  if (edit && edit->GetHWND() && IsWindow(edit->GetHWND())) DestroyWindow(edit->GetHWND());
  delete edit;
}

void VoComboBoxXEditParent::Show(HWND, int) {}

int VoComboBoxXEditParent::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The inner edit is created as a child while the box handles WM_CREATE, so it exists before the
  // first WM_SIZE places it.
  if (edit) edit->Show(hwnd, kEditId);
  return 1;
}

int VoComboBoxXEditParent::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  // Inset one pixel left and two from the top, leaving ten pixels free at the right. A 100×24
  // client area gives an edit at (1,2), 89×21.
  if (edit && edit->GetHWND()) edit->Move(1, 2, client.right - 11, client.bottom - 3, 1);
  return 1;
}

int VoComboBoxXEditParent::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  // Only a button-up that names the popup in lParam counts as a choice; any other one is passed
  // over with 1.
  if (!comboPopup || !comboPopup->GetHWND() || (HWND)lParam != comboPopup->GetHWND()) return 1;
  // The text is sent as a message so that it passes the edit's own procedure, including any
  // byte-limit trimming.
  if (edit && edit->GetHWND()) SendMessageA(edit->GetHWND(), WM_SETTEXT, 0, (LPARAM)comboPopup->GetSelStr());
  HideAndFold(comboPopup, anchor.x, anchor.y, comboPopWidth);
  NotifyChoice(hwnd);
  return 1;
}

VoComboBoxXEdit::VoComboBoxXEdit(char* caption, int x, int y, int width, int height)
    : VoComboBoxXEditParent(caption, x, y, width, height) {}

VoComboBoxXEdit::~VoComboBoxXEdit() {}

void VoComboBoxXEdit::Show(HWND parent, int id) { ShowAs("vocomboboxxedit", parent, id); }

VoComboBoxXHankakuEdit::VoComboBoxXHankakuEdit(char* caption, int x, int y, int width, int height)
    : VoComboBoxXEditParent(caption, x, y, width, height) {
  // The base constructor's plain edit is swapped for the half-width one before OnCreate makes any
  // window.
  delete edit;
  edit = new VoNoBorderHankakuEdit(kEmptyText, 0, 0, 0, 0);
}

VoComboBoxXHankakuEdit::~VoComboBoxXHankakuEdit() {}

void VoComboBoxXHankakuEdit::Show(HWND parent, int id) { ShowAs("vocomboboxxhankakuedit", parent, id); }

VoEditComboBox::VoEditComboBox(char* caption, int x, int y, int width, int height)
    : VoColorEditBox(caption, x, y, width, height),
      triangle{},
      polpenC(new Colorable()),
      polbuckC(new Colorable()),
      comboPopup(nullptr),
      slideInterval(20),
      anchor{0, 0},
      rowHeight(20),
      stringList(new VoStringList()),
      comboPopHeight(100),
      slideHeight(0),
      targetHeight(100),
      comboPopWidth(150),
      reserved(0) {
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  VoFillDefaultStrings(stringList);
}

VoEditComboBox::~VoEditComboBox() {
  delete stringList;
  delete polpenC;
  delete polbuckC;
}

void VoEditComboBox::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("VoEditComboBox", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, instance, nullptr);
}

void VoEditComboBox::SetComboPopRowHeight(int h) {
  rowHeight = h;
  // With no popup yet, the height is kept and handed over at the next opening.
  if (comboPopup) comboPopup->SetRowHeight(h);
}

void VoEditComboBox::RenewPopup() { VoRenewComboPopup(comboPopup); }

int VoEditComboBox::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  if (edit && edit->GetHWND()) edit->Move(2, 2, client.right - 12, client.bottom - 4, 1);
  return 1;
}

void VoEditComboBox::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  // One state is picked, and the same getter then reads the border, arrow outline and arrow fill.
  // Selected beats mouse-over, and mouse-over beats the default colour.
  COLORREF (Colorable::*pick)() const = &Colorable::GetDefCr;
  if (isSelect()) {
    pick = &Colorable::GetSelectCr;
  } else if (isMouseOver()) {
    pick = &Colorable::GetOverCr;
  }
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, (penC->*pick)()));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, rect->left, rect->top, rect->right, rect->bottom);
  }
  // A downward arrow near the right edge. With right 100 and bottom 20 the points are (93,11),
  // (90,8) and (96,8).
  triangle[0] = POINT{rect->right - 7, rect->bottom / 2 + 1};
  triangle[1] = POINT{rect->right - 10, rect->bottom / 2 - 2};
  triangle[2] = POINT{rect->right - 4, rect->bottom / 2 - 2};
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, (polpenC->*pick)()));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush((polbuckC->*pick)()));
  VoSelectObject selectPen(hdc, pen);
  VoSelectObject selectBrush(hdc, brush);
  Polygon(hdc, triangle, 3);
}

void VoEditComboBox::CloseList() { HideAndFold(comboPopup, anchor.x, anchor.y + height, comboPopWidth); }

int VoEditComboBox::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  ReleaseCapture();
  // The casts to short keep coordinates left of or above the box negative.
  int x = (short)LOWORD(lParam);
  int y = (short)HIWORD(lParam);
  int editRight = edit ? edit->GetRight() : 0;
  // Only a press right of the edit and inside the box toggles the list. With width 120 and the
  // edit's right at 108, x 110 opens it, while x 50 only takes the focus and marks the press.
  if (!(x > editRight && x < width && y > 0 && y < height)) {
    SetFocus(hwnd);
    isOnLbtDown(1);
    InvalidateRect(hwnd, nullptr, TRUE);
    return 1;
  }
  if (isSelect()) {
    isSelect(0);
    CloseList();
  } else {
    isSelect(1);
    POINT origin = {0, 0};
    // The box's screen origin; the list opens just below it, at anchor.y + height.
    ClientToScreen(hwnd, &origin);
    anchor = origin;
    if (comboPopup && comboPopup->GetHWND()) {
      HWND list = comboPopup->GetHWND();
      // The box that used the list before hears that it lost it, and closes.
      comboPopup->OnKillFocus(list, 0, 0);
      // The popup is shared, so each opening loads it again with this box's strings and sizes and
      // scrolls it back to the top row.
      comboPopup->SetListener((VoControl*)this);
      comboPopup->SetComboPopHeight(comboPopHeight);
      comboPopup->SetRowHeight(rowHeight);
      comboPopup->SetStringList(stringList);
      comboPopup->SetMovingRow(0);
      comboPopup->SetStartRow(0);
      // A width of 0 means the list takes the box's width, kept from then on.
      if (comboPopWidth == 0) comboPopWidth = width;
      int all = stringList->GetElmCount() * rowHeight;
      // All rows, capped by comboPopHeight. Three rows of 20 give 60; eight rows give 160, capped
      // to 100.
      targetHeight = all < comboPopHeight ? all : comboPopHeight;
      comboPopup->SetMaxHeight(targetHeight);
      comboPopup->SetComboPopWidth(comboPopWidth);
      comboPopup->SetUeSlideBl(0);
      comboPopup->SetComboPoint(POINT{anchor.x, anchor.y + height});
      ShowWindow(list, SW_SHOW);
      // Each tick of this timer lets OnTimer grow the list until it reaches targetHeight.
      SetTimer(hwnd, kSlideTimer, slideInterval, nullptr);
    }
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoEditComboBox::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam != kSlideTimer || !comboPopup) return 1;
  // Each tick moves the height halfway to the target: 50, 75, 87, 93, 96, 98, 99 for a target of
  // 100. Once the popup passes target − 2, the last move sets the exact height.
  if (targetHeight - 2 >= comboPopup->GetHeight()) {
    slideHeight += (targetHeight - slideHeight) / 2;
    comboPopup->Move(anchor.x, anchor.y + height, comboPopWidth, slideHeight, 1);
    SetTimer(hwnd, kSlideTimer, slideInterval, nullptr);
    return 1;
  }
  // Reset so that the next opening slides again from zero.
  slideHeight = 0;
  comboPopup->Move(anchor.x, anchor.y + height, comboPopWidth, targetHeight, 1);
  VoVerticalScroll* bar = comboPopup->GetVertScroll();
  int rows = stringList->GetElmCount();
  if (bar && bar->GetHWND()) {
    int barWidth = bar->GetWidth();
    if (rowHeight > 0 && rows * rowHeight > targetHeight) {
      // The bar scrolls over the rows that do not fit. Eight rows of 20 in 100 pixels show 5, and
      // the maximum becomes 8 − 5 + 1 = 4.
      bar->SetMaxRimit(rows - targetHeight / rowHeight + 1);
      bar->Move(comboPopWidth - barWidth, 0, barWidth, targetHeight, 1);
      ShowWindow(bar->GetHWND(), SW_SHOW);
    } else {
      bar->Move(comboPopWidth - barWidth, 0, barWidth, 0, 1);
      ShowWindow(bar->GetHWND(), SW_HIDE);
    }
  }
  // Stops the slide and sets the interval back to its starting value.
  KillTimer(hwnd, kSlideTimer);
  slideInterval = 20;
  return 1;
}

int VoEditComboBox::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  if (!comboPopup || !comboPopup->GetHWND() || (HWND)lParam != comboPopup->GetHWND()) {
    // A release outside the popup only ends the press that OnLButtonDown marked.
    if (isOnLbtDown()) isOnLbtDown(0);
    return 1;
  }
  SetCaption(comboPopup->GetSelStr());
  CloseList();
  // The parent hears of the choice as a WM_COMMAND with the box's id, VoComboBoxX::kChoiceCode and
  // the box's window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKELONG(LOWORD((INT_PTR)hMenu), VoComboBoxX::kChoiceCode), (LPARAM)hwnd);
  return 1;
}

int VoEditComboBox::OnKillFocus(HWND hwnd, WPARAM, LPARAM lParam) {
  HWND editWindow = edit ? edit->GetHWND() : nullptr;
  // lParam carries the window the handler is told about, here the inner edit, whose text becomes
  // the caption. The text is read whole and only then cut to the caption's size.
  if (editWindow && (HWND)lParam == editWindow) {
    int length = GetWindowTextLengthA(editWindow);
    // A negative length reads as empty; the extra byte holds the terminator.
    std::string text((size_t)(length > 0 ? length : 0) + 1, '\0');
    int got = GetWindowTextA(editWindow, &text[0], length + 1);
    text.resize(got > 0 ? (size_t)got : 0);
    // The caption keeps at most 260 bytes, ending on a whole character.
    char kept[kCaptionSize];
    VoStrCopy(kept, sizeof kept, text.c_str());
    ReplaceCaption(kept);
  } else if (comboPopup && comboPopup->GetHWND() && (HWND)lParam == comboPopup->GetHWND()) {
    isSelect(0);
    CloseList();
    InvalidateRect(comboPopup->GetHWND(), nullptr, TRUE);
  }
  // Repainted without erasing, so the border redraws in its new state colour.
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}
