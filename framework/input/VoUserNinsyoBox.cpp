// Login boxes: rows of a right-aligned label and a framed field, and OK and cancel at the
// bottom right, on the message box's chrome. The boxes check nothing: the owner does.
#include "base/VoCompat.h"
#include "input/VoUserNinsyoBox.h"

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"

namespace {
char kEmpty[] = "";
char kTitle[] = "ユーザー認証";
char kOkCaption[] = "OK";
char kCancelCaption[] = "キャンセル";
char kUserCaption[] = "ユーザー:";
char kPassCaption[] = "パスワード:";
char kServerCaption[] = "サーバー:";
char kPortCaption[] = "ポート:";

// The control id each field's Show gets; the getters reach the fields through the owned pointers
// instead.
const int kFieldId = 1;
// Row geometry: a label spans x 10 to 90 and its field starts at 92 (10 + 80 + 2). Each row is 25
// high, and the row tops are 35 apart.
const int kRowLeft = 10;
const int kLabelWidth = 80;
const int kRowHeight = 25;
const int kFieldGap = 2;  // between a label and its field
const int kFieldWidth = 150;
const int kServerFieldWidth = 180;
const int kUserRowTop = 60;
const int kPassRowTop = 95;
const int kServerRowTop = 130;
const int kPortRowTop = 165;
// Buttons sit 40 above the bottom, with left edges 200 and 100 from the right: in a 400 by 250
// box, OK spans 200 to 280 and cancel 300 to 380, both at y 210.
const int kButtonWidth = 80;
const int kButtonHeight = 25;
const int kButtonsAboveBottom = 40;
const int kOkFromRight = 200;
const int kCancelFromRight = 100;

// The window goes first, while the control object it belongs to still exists.
void DestroyAndDelete(VoControl* c) {
  VoDestroyOwnWindow(c);
  delete c;
}

// A label and its field on one row.
void PlaceRow(VoControl* label, VoControl* field, int top, int fieldWidth) {
  // Each Move waits for its window: a size message before OnCreate has shown the controls places
  // nothing.
  if (label->GetHWND()) label->Move(kRowLeft, top, kLabelWidth, kRowHeight, TRUE);
  if (field->GetHWND()) field->Move(kRowLeft + kLabelWidth + kFieldGap, top, fieldWidth, kRowHeight, TRUE);
}
}  // namespace

// ---- user and password ----

VoUserNinsyoBox::VoUserNinsyoBox(char* caption, int x, int y, int width, int height)
    : VoMessageBox(caption, x, y, width, height),
      okButton(new VoButtonX(kOkCaption, 0, 0, 0, 0)),
      cancelButton(new VoButtonX(kCancelCaption, 0, 0, 0, 0)),
      userLabel(new VoLabelX(kUserCaption, 0, 0, 0, 0)),
      passLabel(new VoLabelX(kPassCaption, 0, 0, 0, 0)),
      userEdit(new VoColorEditBox(kEmpty, 0, 0, 0, 0)),
      passEdit(new VoColorPasswordEditBox(kEmpty, 0, 0, 0, 0)) {
  // The title bar shows the fixed title whatever caption the constructor got; the label fonts are
  // set before any window exists.
  titleBar->SetCaption(kTitle);
  StyleLabel(userLabel);
  StyleLabel(passLabel);
}

VoUserNinsyoBox::~VoUserNinsyoBox() {
  // Only the owned controls go here; VoMessageBox's destructor runs after this body, as C++ orders
  // it.
  DestroyAndDelete(userLabel);
  DestroyAndDelete(passLabel);
  DestroyAndDelete(okButton);
  DestroyAndDelete(cancelButton);
  DestroyAndDelete(userEdit);
  DestroyAndDelete(passEdit);
}

void VoUserNinsyoBox::StyleLabel(VoLabelX* label) {
  // Font settings only; colours come in ShowLabel, once the box's own colours are known.
  Fontable* font = label->GetFontable();
  font->SetFontSize(9);
  font->SetFormat(0x8026);
  font->SetVIchi(4);
  font->SetHIchi(2);
}

void VoUserNinsyoBox::ShowLabel(VoLabelX* label, HWND hwnd) {
  // Copied at show time, so a colour set on the box before Show reaches the label; a later change
  // does not.
  label->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  label->GetPenC()->SetDefCr(penC->GetDefCr());
  label->Show(hwnd, 0);
}

void VoUserNinsyoBox::Show(HWND owner, int id) { ShowAs("vouserninsyobox", owner, id); }

void VoUserNinsyoBox::Draw(HDC hdc, RECT* rect) {
  // Fills from the origin to the rectangle's right and bottom, whatever its left and top are.
  RECT all = {0, 0, rect->right, rect->bottom};
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  FillRect(hdc, &all, brush);
}

int VoUserNinsyoBox::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The chrome is set up first. The buttons then take the box's background and are shown under the
  // box's window with the ids OnCommand looks for.
  VoMessageBox::OnCreate(hwnd, wParam, lParam);
  okButton->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  cancelButton->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  okButton->Show(hwnd, kOk);
  cancelButton->Show(hwnd, kCancel);
  ShowLabel(userLabel, hwnd);
  ShowLabel(passLabel, hwnd);
  userEdit->Show(hwnd, kFieldId);
  passEdit->Show(hwnd, kFieldId);
  return 1;
}

int VoUserNinsyoBox::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoMessageBox::OnSize(hwnd, wParam, lParam);
  // The client width and height come in lParam as in WM_SIZE. The buttons follow the bottom right,
  // while the rows stay fixed from the top left.
  int w = LOWORD(lParam);
  int h = HIWORD(lParam);
  PlaceRow(userLabel, userEdit, kUserRowTop, kFieldWidth);
  PlaceRow(passLabel, passEdit, kPassRowTop, kFieldWidth);
  if (okButton->GetHWND()) {
    okButton->Move(w - kOkFromRight, h - kButtonsAboveBottom, kButtonWidth, kButtonHeight, TRUE);
  }
  if (cancelButton->GetHWND()) {
    cancelButton->Move(w - kCancelFromRight, h - kButtonsAboveBottom, kButtonWidth, kButtonHeight, TRUE);
  }
  return 1;
}

int VoUserNinsyoBox::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  int id = LOWORD(wParam);
  // lParam names the box's window, so an owner can tell which box was answered; any other command
  // returns 0.
  if (id == kOk || id == kCancel) {
    // A popup's parent is its owner.
    SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)id, (LPARAM)hwnd);
    return 1;
  }
  return 0;
}

// ---- server, port, user and password ----

VoServerUserNinsyoBox::VoServerUserNinsyoBox(char* caption, int x, int y, int width, int height)
    : VoUserNinsyoBox(caption, x, y, width, height),
      serverLabel(new VoLabelX(kServerCaption, 0, 0, 0, 0)),
      portLabel(new VoLabelX(kPortCaption, 0, 0, 0, 0)),
      serverEdit(new VoColorEditBox(kEmpty, 0, 0, 0, 0)),
      portEdit(new VoColorEditBox(kEmpty, 0, 0, 0, 0)) {
  // The base constructor has already made and styled the user rows and the title; only the two
  // added labels are styled here.
  StyleLabel(serverLabel);
  StyleLabel(portLabel);
}

VoServerUserNinsyoBox::~VoServerUserNinsyoBox() {
  // This body runs before the base destructor, so the added controls go first and the base's six
  // after.
  DestroyAndDelete(serverLabel);
  DestroyAndDelete(portLabel);
  DestroyAndDelete(serverEdit);
  DestroyAndDelete(portEdit);
}

void VoServerUserNinsyoBox::Show(HWND owner, int id) { ShowAs("voserveruserninsyobox", owner, id); }

int VoServerUserNinsyoBox::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base shows the buttons and user rows first; the server and port controls follow as further
  // children.
  VoUserNinsyoBox::OnCreate(hwnd, wParam, lParam);
  ShowLabel(serverLabel, hwnd);
  ShowLabel(portLabel, hwnd);
  serverEdit->Show(hwnd, kFieldId);
  portEdit->Show(hwnd, kFieldId);
  return 1;
}

int VoServerUserNinsyoBox::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base places the user rows and buttons from the same size. The server field is 180 wide,
  // and the port field the usual 150.
  VoUserNinsyoBox::OnSize(hwnd, wParam, lParam);
  PlaceRow(serverLabel, serverEdit, kServerRowTop, kServerFieldWidth);
  PlaceRow(portLabel, portEdit, kPortRowTop, kFieldWidth);
  return 1;
}
