// The framed option panel and its radio panels. The two radio panels differ only in their
// captions and ids: one set of routines over their buttons serves both, so that a fix reaches
// both.
#include "base/VoCompat.h"
#include "frame/VoSurroundPanel.h"
#include "window/VoMoveBox.h"

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
// Captions of the radio buttons, passed to the button constructors in each panel's constructor.
char kUnicodeText[] = "Unicode";
char kJisText[] = "Shift_JIS";
char kKanmaText[] = "カンマ";
char kTabText[] = "タブ";
char kMainkeyText[] = "主キーを保存するファイル";
char kConnectkeyText[] = "関連データを保存するファイル";
char kIdText[] = "ID順";
char kGojyuonText[] = "五十音順";
char kNenreiText[] = "年齢順";
// Widths of the key-file panel's two buttons, in button order. PlaceRadios reads one entry for
// each of the n buttons it is given, so this array needs at least as many entries as that call's
// n.
const int kMainkeyWidths[] = {170, 190};
// Widths of the order panel's three buttons, read by PlaceRadios in the same way.
const int kJyunbanWidths[] = {70, 70, 70};

const COLORREF kFrameCr = RGB(220, 220, 220);
// Caption colour. Draw sets it only for the caption and afterwards restores the colour the DC had
// before.
const COLORREF kTextCr = RGB(105, 105, 105);
// The frame's top line runs this far below the panel's top, through the caption's cell.
const int kFrameTop = 10;
const int kCaptionLeft = 10;
// The caption cell is 20 high from the panel's top, so with kFrameTop at 10 the frame's top line
// runs through the middle of the cell.
const int kCaptionHeight = 20;

// Radio panel layout: the first button here, each next one this far right of the one before,
// and this margin right of and below the last one.
const int kRadioLeft = 10;
const int kRadioTop = 20;
const int kRadioGap = 2;
// The panels' Move adds this to the last button's right and bottom edges to get the panel's width
// and height.
const int kMargin = 10;
const int kRadioWidth = 100;
const int kRadioHeight = 20;

// Shows the buttons with their ids and checks the default one, whose check report makes it the
// selected button.
void ShowRadios(VoRadioButton* const* buttons, const int* ids, int n, HWND hwnd, int checked = 0) {
  // Each button's window becomes a child of the panel window hwnd, with the matching id. checked
  // indexes buttons directly, so it must be below n.
  for (int i = 0; i < n; ++i) buttons[i]->Show(hwnd, ids[i]);
  // The check is sent only to a button that got a window; if it has none, nothing is checked at
  // creation.
  if (buttons[checked]->GetHWND()) SendMessageA(buttons[checked]->GetHWND(), BM_SETCHECK, 1, 0);
}

// Left to right from the first place; widths null gives every button the common width.
void PlaceRadios(VoRadioButton* const* buttons, int n, const int* widths = nullptr) {
  int x = kRadioLeft;
  for (int i = 0; i < n; ++i) {
    int w = widths ? widths[i] : kRadioWidth;
    // A button without a window is not moved, but its GetRight still decides where the next one
    // goes.
    if (buttons[i]->GetHWND()) buttons[i]->Move(x, kRadioTop, w, kRadioHeight, 1);
    // The next button starts kRadioGap to the right of this one's right edge. With widths 70 the
    // first spans 10 to 80 and the second starts at 82, if GetRight reports the right edge after
    // the move.
    x = buttons[i]->GetRight() + kRadioGap;
  }
}

// Returns the button whose window is the reported one and whose value reads 1. A null report, an
// unknown window or an unchecked value keeps the previous selection. Example: lParam is jisRadio's
// window and jisRadio reads 1, so jisRadio becomes selectRadio; a report that unicodeRadio is now
// unchecked leaves selectRadio as it was.
VoRadioButton* CheckedOne(VoRadioButton* const* buttons, int n, HWND reported, VoRadioButton* selected) {
  for (int i = 0; i < n; ++i) {
    if (reported && buttons[i]->GetHWND() == reported && buttons[i]->GetValue() == 1) return buttons[i];
  }
  return selected;
}

}  // namespace

// ---- the frame ----

VoSurroundPanel::VoSurroundPanel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), captionWidth(0) {}

VoSurroundPanel::~VoSurroundPanel() {}

void VoSurroundPanel::ShowAs(const char* className, HWND parent, int id) {
  // For a child window the menu handle is its control id, which is how OnCommand's parent and the
  // buttons' ids line up.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

void VoSurroundPanel::Show(HWND parent, int id) { ShowAs("vosurroundpanel", parent, id); }

int VoSurroundPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Measured here, before any paint; from construction until WM_CREATE it is 0, which would give
  // the caption cell no width.
  captionWidth = GetCaptionWidth();
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoSurroundPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // wParam and lParam go on unchanged, so the parent sees the child button's own id and window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

void VoSurroundPanel::Draw(HDC hdc, RECT* client) {
  if (!hdc || !client) return;
  // The GDI objects are declared before the selectors in the inner block, so the block's end puts
  // the old objects back before the pen and brush are deleted.
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kFrameCr));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  COLORREF oldText = SetTextColor(hdc, kTextCr);
  {
    VoSelectObject selectPen(hdc, pen.Get());
    VoSelectObject selectBrush(hdc, brush.Get());
    VoSelectObject selectFont(hdc, GetMidasiFont());
    // The frame starts kFrameTop below the client top and keeps the same left, right and bottom
    // edges, with corners rounded 5 by 5.
    RoundRect(hdc, client->left, client->top + kFrameTop, client->right, client->bottom, 5, 5);
    // Example: with captionWidth 60 the cell spans x 10 to 70 and y 0 to 20 from the client's
    // corner.
    RECT cell = {client->left + kCaptionLeft, client->top, client->left + kCaptionLeft + captionWidth,
                 client->top + kCaptionHeight};
    // Drawn after the frame, so the caption lies over the top line. A caption wider than the cell
    // ends in an ellipsis.
    DrawTextA(hdc, caption, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  SetTextColor(hdc, oldText);
}

// ---- character code ----

VoMojisyuPanel::VoMojisyuPanel(char* caption, int x, int y, int width, int height)
    : VoSurroundPanel(caption, x, y, width, height),
      unicodeRadio(new VoRadioButtonGroup(kUnicodeText, 0, 0, 0, 0)),
      jisRadio(new VoRadioButton(kJisText, 0, 0, 0, 0)),
      selectRadio(nullptr) {
  // The panel's own destructor destroys and deletes these buttons.
  controlList->AddControl(unicodeRadio);
  controlList->AddControl(jisRadio);
}

VoMojisyuPanel::~VoMojisyuPanel() {
  VoDestroyAndDelete(unicodeRadio);
  VoDestroyAndDelete(jisRadio);
}

void VoMojisyuPanel::Show(HWND parent, int id) { ShowAs("vomojisyupanel", parent, id); }

int VoMojisyuPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The order of this array pairs each button with its id and makes index 0 the default check.
  VoRadioButton* buttons[] = {unicodeRadio, jisRadio};
  const int ids[] = {kVoUnicodeRadio, kVoShiftJisRadio};
  ShowRadios(buttons, ids, 2, hwnd);
  // The buttons are shown first; the base then measures the caption and returns 1.
  return VoSurroundPanel::OnCreate(hwnd, wParam, lParam);
}

int VoMojisyuPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Default handling comes first, then the buttons are placed; the size in lParam plays no part in
  // the placement.
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  VoRadioButton* buttons[] = {unicodeRadio, jisRadio};
  PlaceRadios(buttons, 2);
  return 1;
}

void VoMojisyuPanel::Move(int x, int y, int, int, int repaint) {
  // The width and height arguments are ignored. The size comes from the last button plus kMargin,
  // so if jisRadio's bottom is 40 the panel is 50 high. Buttons start at 0,0,0,0 from the
  // constructor, so a Move before OnSize has placed them sizes from those values.
  VoMoveOrReport(this, x, y, jisRadio->GetRight() + kMargin, jisRadio->GetBottom() + kMargin, repaint,
                 kVoMoveBoxHwndNull);
}

int VoMojisyuPanel::OnBmSetCheck(HWND, WPARAM, LPARAM lParam) {
  VoRadioButton* buttons[] = {unicodeRadio, jisRadio};
  // lParam carries the window of the button whose check changed.
  selectRadio = CheckedOne(buttons, 2, (HWND)lParam, selectRadio);
  return 1;
}

// ---- delimiter ----

VoKugiriPanel::VoKugiriPanel(char* caption, int x, int y, int width, int height)
    : VoSurroundPanel(caption, x, y, width, height),
      kanmaRadio(new VoRadioButtonGroup(kKanmaText, 0, 0, 0, 0)),
      tabRadio(new VoRadioButton(kTabText, 0, 0, 0, 0)),
      selectRadio(nullptr) {
  controlList->AddControl(kanmaRadio);
  controlList->AddControl(tabRadio);
}

VoKugiriPanel::~VoKugiriPanel() {
  VoDestroyAndDelete(kanmaRadio);
  VoDestroyAndDelete(tabRadio);
}

void VoKugiriPanel::Show(HWND parent, int id) { ShowAs("vokugiripanel", parent, id); }

int VoKugiriPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoRadioButton* buttons[] = {kanmaRadio, tabRadio};
  const int ids[] = {kVoKanmaRadio, kVoTabRadio};
  // Comma is checked by default, as index 0.
  ShowRadios(buttons, ids, 2, hwnd);
  return VoSurroundPanel::OnCreate(hwnd, wParam, lParam);
}

int VoKugiriPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  VoRadioButton* buttons[] = {kanmaRadio, tabRadio};
  PlaceRadios(buttons, 2);
  return 1;
}

void VoKugiriPanel::Move(int x, int y, int, int, int repaint) {
  // Sized from tabRadio, the last button, plus the margin.
  VoMoveOrReport(this, x, y, tabRadio->GetRight() + kMargin, tabRadio->GetBottom() + kMargin, repaint,
                 kVoMoveBoxHwndNull);
}

int VoKugiriPanel::OnBmSetCheck(HWND, WPARAM, LPARAM lParam) {
  VoRadioButton* buttons[] = {kanmaRadio, tabRadio};
  selectRadio = CheckedOne(buttons, 2, (HWND)lParam, selectRadio);
  return 1;
}

// ---- key file ----

VoMainKeyPanel::VoMainKeyPanel(char* caption, int x, int y, int width, int height)
    : VoSurroundPanel(caption, x, y, width, height),
      mainkeyRadio(new VoRadioButtonGroup(kMainkeyText, 0, 0, 0, 0)),
      connectkeyRadio(new VoRadioButton(kConnectkeyText, 0, 0, 0, 0)),
      selectRadio(nullptr) {
  controlList->AddControl(mainkeyRadio);
  controlList->AddControl(connectkeyRadio);
}

VoMainKeyPanel::~VoMainKeyPanel() {
  VoDestroyAndDelete(mainkeyRadio);
  VoDestroyAndDelete(connectkeyRadio);
}

// The character-code panel's class: the two panels look alike.
void VoMainKeyPanel::Show(HWND parent, int id) { ShowAs("vomojisyupanel", parent, id); }

int VoMainKeyPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoRadioButton* buttons[] = {mainkeyRadio, connectkeyRadio};
  const int ids[] = {kVoMainkeyRadio, kVoConnectkeyRadio};
  // The related-data file is the usual choice.
  ShowRadios(buttons, ids, 2, hwnd, 1);
  return VoSurroundPanel::OnCreate(hwnd, wParam, lParam);
}

int VoMainKeyPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  VoRadioButton* buttons[] = {mainkeyRadio, connectkeyRadio};
  // The first button spans 10 to 180; the second starts 2 to the right of the first button's
  // reported right edge and is 190 wide.
  PlaceRadios(buttons, 2, kMainkeyWidths);
  return 1;
}

void VoMainKeyPanel::Move(int x, int y, int, int, int repaint) {
  VoMoveOrReport(this, x, y, connectkeyRadio->GetRight() + kMargin, connectkeyRadio->GetBottom() + kMargin, repaint,
                 kVoMoveBoxHwndNull);
}

int VoMainKeyPanel::OnBmSetCheck(HWND, WPARAM, LPARAM lParam) {
  VoRadioButton* buttons[] = {mainkeyRadio, connectkeyRadio};
  selectRadio = CheckedOne(buttons, 2, (HWND)lParam, selectRadio);
  return 1;
}

// ---- order ----

VoJyunbanPanel::VoJyunbanPanel(char* caption, int x, int y, int width, int height)
    : VoSurroundPanel(caption, x, y, width, height),
      idRadio(new VoRadioButtonGroup(kIdText, 0, 0, 0, 0)),
      gojyuonRadio(new VoRadioButton(kGojyuonText, 0, 0, 0, 0)),
      nenreiRadio(new VoRadioButton(kNenreiText, 0, 0, 0, 0)),
      selectRadio(nullptr) {
  controlList->AddControl(idRadio);
  controlList->AddControl(gojyuonRadio);
  controlList->AddControl(nenreiRadio);
}

VoJyunbanPanel::~VoJyunbanPanel() {
  VoDestroyAndDelete(idRadio);
  VoDestroyAndDelete(gojyuonRadio);
  VoDestroyAndDelete(nenreiRadio);
}

void VoJyunbanPanel::Show(HWND parent, int id) { ShowAs("vojyunbanpanel", parent, id); }

int VoJyunbanPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoRadioButton* buttons[] = {idRadio, gojyuonRadio, nenreiRadio};
  const int ids[] = {kVoIdRadio, kVoGojyuonRadio, kVoNenreiRadio};
  ShowRadios(buttons, ids, 3, hwnd);
  return VoSurroundPanel::OnCreate(hwnd, wParam, lParam);
}

int VoJyunbanPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  VoRadioButton* buttons[] = {idRadio, gojyuonRadio, nenreiRadio};
  // Three buttons 70 wide each, so the first spans 10 to 80 and each following one starts 2 past
  // the one before it.
  PlaceRadios(buttons, 3, kJyunbanWidths);
  return 1;
}

void VoJyunbanPanel::Move(int x, int y, int, int, int repaint) {
  // Sized from nenreiRadio, the last of the three buttons.
  VoMoveOrReport(this, x, y, nenreiRadio->GetRight() + kMargin, nenreiRadio->GetBottom() + kMargin, repaint,
                 kVoMoveBoxHwndNull);
}

int VoJyunbanPanel::OnBmSetCheck(HWND, WPARAM, LPARAM lParam) {
  VoRadioButton* buttons[] = {idRadio, gojyuonRadio, nenreiRadio};
  selectRadio = CheckedOne(buttons, 3, (HWND)lParam, selectRadio);
  return 1;
}
