// The path panels.
#include "base/VoCompat.h"
#include "input/VoPathSetPanel.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"

namespace {
char kEmpty[] = "";
char kFolderComment[] = "保存する場所を選択してください。";

const COLORREF kLabelCr = RGB(105, 105, 105);
const int kEditLeft = 110;
const int kEditTop = 20;
const int kEditWidth = 350;
const int kEditHeight = 18;
const int kButtonSide = 18;
const int kButtonGap = 2;
const int kRowGap = 5;
const int kMargin = 10;
const int kLabelGap = 2;

void DrawLabel(HDC hdc, RECT* client, char* text, VoEdit* edit) {
  RECT r = {client->left, edit->GetTop(), edit->GetLeft() - kLabelGap, edit->GetBottom()};
  DrawTextA(hdc, text, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}
}  // namespace

VoPathSetPanel::VoPathSetPanel(char* caption, int x, int y, int width, int height)
    : VoSurroundPanel(caption, x, y, width, height),
      button(nullptr),
      searchEdit(new VoEdit(kEmpty, 0, 0, 0, 0)),
      baseEdit(new VoEdit(kEmpty, 0, 0, 0, 0)),
      editCount(2) {
  searchStr[0] = '\0';
  baseStr[0] = '\0';
}

VoPathSetPanel::~VoPathSetPanel() {
  VoEdit* edits[] = {searchEdit, baseEdit};
  for (int i = 0; i < editCount && i < 2; ++i) VoDestroyAndDelete(edits[i]);
  VoDestroyAndDelete(button);
}

void VoPathSetPanel::SetSearchStr(char* text) { VoStrCopyTo(searchStr, text); }
void VoPathSetPanel::SetBaseStr(char* text) { VoStrCopyTo(baseStr, text); }

int VoPathSetPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = (int)(INT_PTR)hMenu;
  searchEdit->Show(hwnd, id + 1);
  baseEdit->Show(hwnd, id + 2);
  // The folder changes only through the browse button, the name only through the program.
  if (searchEdit->GetHWND()) SendMessageA(searchEdit->GetHWND(), EM_SETREADONLY, 1, 0);
  if (baseEdit->GetHWND()) SendMessageA(baseEdit->GetHWND(), EM_SETREADONLY, 1, 0);
  return VoSurroundPanel::OnCreate(hwnd, wParam, lParam);
}

int VoPathSetPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  if (searchEdit->GetHWND()) searchEdit->Move(kEditLeft, kEditTop, kEditWidth, kEditHeight, 1);
  if (button && button->GetHWND())
    button->Move(searchEdit->GetRight() + kButtonGap, searchEdit->GetTop(), kButtonSide, kButtonSide, 1);
  if (baseEdit->GetHWND())
    baseEdit->Move(searchEdit->GetLeft(), searchEdit->GetBottom() + kRowGap, searchEdit->GetWidth(), kEditHeight, 1);
  return 1;
}

void VoPathSetPanel::Move(int x, int y, int, int, int repaint) {
  int right = button ? button->GetRight() : searchEdit->GetRight();
  VoControl::Move(x, y, right + kMargin, baseEdit->GetBottom() + kMargin, repaint);
}

void VoPathSetPanel::Draw(HDC hdc, RECT* client) {
  if (!hdc || !client) return;
  VoSurroundPanel::Draw(hdc, client);
  COLORREF oldText = SetTextColor(hdc, kLabelCr);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  {
    VoSelectObject selectFont(hdc, GetMidasiFont());
    DrawLabel(hdc, client, searchStr, searchEdit);
    DrawLabel(hdc, client, baseStr, baseEdit);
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
  controlList->AddControl(searchEdit);
  controlList->AddControl(button);
  controlList->AddControl(baseEdit);
}

VoFolderPathSetPanel::~VoFolderPathSetPanel() {}

void VoFolderPathSetPanel::Show(HWND parent, int id) { ShowAs("vofolderpathSetpanel", parent, id); }

int VoFolderPathSetPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  button->Show(hwnd, kVoFolderViewButtonId);
  return VoPathSetPanel::OnCreate(hwnd, wParam, lParam);
}
