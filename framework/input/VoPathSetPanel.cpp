// The path panels and the id-and-name panel.
#include "base/VoCompat.h"
#include "input/VoPathSetPanel.h"
#include "window/VoMoveBox.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"

namespace {
// The array is writable because the constructors take char*. Every child is created with this
// empty caption.
char kEmpty[] = "";
// This prompt is handed to the folder button through SetComment in the folder panel's constructor.
char kFolderComment[] = "保存する場所を選択してください。";
// The file-open dialog reads the filter while it runs: it lives as long as the library.
const char kTxtFilter[] = "TXTファイル(*.txt)\0*.txt\0\0";
// The default extension is given without a dot, as OPENFILENAME expects.
const char kTxtExtension[] = "txt";
char kIdLabel[] = "作表ID";
char kNameLabel[] = "表名";
// Id panel layout: the id edit spans 50 to 76. The name edit starts 40 further right, at 116, and
// is 200 wide, so it ends at 316.
const int kIdEditLeft = 50;
const int kIdEditWidth = 26;
const int kNameEditGap = 40;
const int kNameEditWidth = 200;

const COLORREF kLabelCr = RGB(105, 105, 105);
// Path panel layout: the search edit spans 110 to 460 and 20 to 38. The button sits at 462 to 480,
// and the base edit at 110 to 460 and 43 to 61.
const int kEditLeft = 110;
const int kEditTop = 20;
const int kEditWidth = 350;
const int kEditHeight = 18;
const int kButtonSide = 18;
const int kButtonGap = 2;
const int kRowGap = 5;
const int kMargin = 10;
const int kLabelGap = 2;

// text right-aligned from left to just before edit, on the edit's rows.
void DrawLabel(HDC hdc, int left, char* text, VoEdit* edit) {
  // The label runs from left to 2 pixels before the edit, over the edit's vertical span.
  // DT_END_ELLIPSIS shortens text that does not fit.
  RECT r = {left, edit->GetTop(), edit->GetLeft() - kLabelGap, edit->GetBottom()};
  DrawTextA(hdc, text, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}
}  // namespace

// button stays null until a derived constructor makes it. The base panel alone has edits but no
// browse button.
VoPathSetPanel::VoPathSetPanel(char* caption, int x, int y, int width, int height)
    : VoSurroundPanel(caption, x, y, width, height),
      button(nullptr),
      searchEdit(new VoEdit(kEmpty, 0, 0, 0, 0)),
      baseEdit(new VoEdit(kEmpty, 0, 0, 0, 0)),
      editCount(2) {
  // Both labels draw as nothing until SetSearchStr or SetBaseStr is called.
  searchStr[0] = '\0';
  baseStr[0] = '\0';
}

VoPathSetPanel::~VoPathSetPanel() {
  VoEdit* edits[] = {searchEdit, baseEdit};
  // The loop is bounded by editCount and by the array's size of 2. The edits go first, then the
  // button.
  for (int i = 0; i < editCount && i < 2; ++i) VoDestroyAndDelete(edits[i]);
  VoDestroyAndDelete(button);
}

void VoPathSetPanel::SetSearchStr(char* text) { VoStrCopyTo(searchStr, text); }
void VoPathSetPanel::SetBaseStr(char* text) { VoStrCopyTo(baseStr, text); }

int VoPathSetPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // hMenu carries the panel's own id. The edits take the next two ids, so the panel uses three
  // consecutive ids.
  int id = (int)(INT_PTR)hMenu;
  searchEdit->Show(hwnd, id + 1);
  baseEdit->Show(hwnd, id + 2);
  // The folder changes only through the browse button, the name only through the program.
  if (searchEdit->GetHWND()) SendMessageA(searchEdit->GetHWND(), EM_SETREADONLY, 1, 0);
  if (baseEdit->GetHWND()) SendMessageA(baseEdit->GetHWND(), EM_SETREADONLY, 1, 0);
  // The base OnCreate runs last, after every child window exists.
  return VoSurroundPanel::OnCreate(hwnd, wParam, lParam);
}

int VoPathSetPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The layout is fixed and ignores the new size in lParam.
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  if (searchEdit->GetHWND()) searchEdit->Move(kEditLeft, kEditTop, kEditWidth, kEditHeight, 1);
  // The button check covers a base panel with no button, or one not yet shown.
  if (button && button->GetHWND())
    button->Move(searchEdit->GetRight() + kButtonGap, searchEdit->GetTop(), kButtonSide, kButtonSide, 1);
  // The base edit copies the search edit's position and width. The search edit must be moved
  // first, or the base edit lands by its old place.
  if (baseEdit->GetHWND())
    baseEdit->Move(searchEdit->GetLeft(), searchEdit->GetBottom() + kRowGap, searchEdit->GetWidth(), kEditHeight, 1);
  return 1;
}

void VoPathSetPanel::Move(int x, int y, int, int, int repaint) {
  // The width and height arguments are ignored. The size is correct only after OnSize has placed
  // the children: with the layout above it is 490 by 71.
  int right = button ? button->GetRight() : searchEdit->GetRight();
  VoMoveOrReport(this, x, y, right + kMargin, baseEdit->GetBottom() + kMargin, repaint, kVoMoveBoxHwndNull);
}

void VoPathSetPanel::Draw(HDC hdc, RECT* client) {
  if (!hdc || !client) return;
  // The frame is drawn first, then the labels over it.
  VoSurroundPanel::Draw(hdc, client);
  COLORREF oldText = SetTextColor(hdc, kLabelCr);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  {
    VoSelectObject selectFont(hdc, GetMidasiFont());
    // Both labels start at the client's left edge. With the search edit at 110, each label gets 0
    // to 108.
    DrawLabel(hdc, client->left, searchStr, searchEdit);
    DrawLabel(hdc, client->left, baseStr, baseEdit);
  }
  SetBkMode(hdc, oldMode);
  SetTextColor(hdc, oldText);
}

VoFolderPathSetPanel::VoFolderPathSetPanel(char* caption, int x, int y, int width, int height)
    : VoPathSetPanel(caption, x, y, width, height) {
  VoFolderViewButton* browse = new VoFolderViewButton(kEmpty, 0, 0, 0, 0);
  browse->SetSetterEdit(searchEdit);
  browse->SetComment(kFolderComment);
  button = browse;
  // The control list holds the three in screen order, the button between the two edits.
  controlList->AddControl(searchEdit);
  controlList->AddControl(button);
  controlList->AddControl(baseEdit);
}

VoFolderPathSetPanel::~VoFolderPathSetPanel() {}

void VoFolderPathSetPanel::Show(HWND parent, int id) { ShowAs("vofolderpathSetpanel", parent, id); }

int VoFolderPathSetPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The button's id is the fixed constant, not derived from the panel's id. It is shown before the
  // base OnCreate makes the edits.
  button->Show(hwnd, kVoFolderViewButtonId);
  return VoPathSetPanel::OnCreate(hwnd, wParam, lParam);
}

// ==== file ====

VoFilePathSetPanel::VoFilePathSetPanel(char* caption, int x, int y, int width, int height)
    : VoPathSetPanel(caption, x, y, width, height) {
  VoFileSearchButton* browse = new VoFileSearchButton(kEmpty, 0, 0, 0, 0);
  browse->SetSetterEdit(searchEdit);
  // The filter and extension pointers are stored in the dialog structure. Both must outlive every
  // browse.
  browse->GetOPENFILENAME()->lpstrFilter = kTxtFilter;
  browse->GetOPENFILENAME()->lpstrDefExt = kTxtExtension;
  button = browse;
  controlList->AddControl(searchEdit);
  controlList->AddControl(button);
  controlList->AddControl(baseEdit);
}

VoFilePathSetPanel::~VoFilePathSetPanel() {}

void VoFilePathSetPanel::Show(HWND parent, int id) { ShowAs("vofilepathSetpanel", parent, id); }

int VoFilePathSetPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The file button is shown first, as in the folder panel.
  button->Show(hwnd, kVoFileSearchButtonId);
  return VoPathSetPanel::OnCreate(hwnd, wParam, lParam);
}

// ==== id and name ====

VoIdNamePanel::VoIdNamePanel(char* caption, int x, int y, int width, int height)
    : VoSurroundPanel(caption, x, y, width, height),
      idEdit(new VoEdit(kEmpty, 0, 0, 0, 0)),
      nameEdit(new VoEdit(kEmpty, 0, 0, 0, 0)) {
  controlList->AddControl(idEdit);
  controlList->AddControl(nameEdit);
}

VoIdNamePanel::~VoIdNamePanel() {
  // Both edits are always deleted. editCount does not apply to this panel.
  VoDestroyAndDelete(idEdit);
  VoDestroyAndDelete(nameEdit);
}

void VoIdNamePanel::Show(HWND parent, int id) { ShowAs("voidnamepanel", parent, id); }

int VoIdNamePanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = (int)(INT_PTR)hMenu;
  idEdit->Show(hwnd, id + 1);
  nameEdit->Show(hwnd, id + 2);
  // The id is the program's to give; it reads as a number.
  if (HWND e = idEdit->GetHWND()) {
    SendMessageA(e, EM_SETREADONLY, 1, 0);
    SetWindowLongA(e, GWL_STYLE, GetWindowLongA(e, GWL_STYLE) | ES_RIGHT);
  }
  return VoSurroundPanel::OnCreate(hwnd, wParam, lParam);
}

int VoIdNamePanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  if (idEdit->GetHWND()) idEdit->Move(kIdEditLeft, kEditTop, kIdEditWidth, kEditHeight, 1);
  if (nameEdit->GetHWND()) {
    // The name edit is placed from the id edit's right edge. The id edit must be moved first, and
    // the 40-pixel gap holds the name label.
    nameEdit->Move(idEdit->GetRight() + kNameEditGap, idEdit->GetTop(), kNameEditWidth, kEditHeight, 1);
  }
  return 1;
}

void VoIdNamePanel::Move(int x, int y, int, int, int repaint) {
  // With the layout above, the panel becomes 326 wide (316 + 10) and 48 high (20 + 18 + 10).
  VoMoveOrReport(this, x, y, nameEdit->GetRight() + kMargin, nameEdit->GetBottom() + kMargin, repaint,
                 kVoMoveBoxHwndNull);
}

void VoIdNamePanel::Draw(HDC hdc, RECT* client) {
  if (!hdc || !client) return;
  VoSurroundPanel::Draw(hdc, client);
  // No text colour is set, so the labels use whatever colour the DC already has.
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  {
    VoSelectObject selectFont(hdc, GetMidasiFont());
    DrawLabel(hdc, client->left, kIdLabel, idEdit);
    // The name label fills the id edit's right (76) to 2 pixels before the name edit (114): 38
    // pixels, shortened with an ellipsis if longer.
    DrawLabel(hdc, idEdit->GetRight(), kNameLabel, nameEdit);
  }
  SetBkMode(hdc, oldMode);
}
