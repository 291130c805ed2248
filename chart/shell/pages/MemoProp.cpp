// The memo page.
#include "base/VoCompat.h"
#include "shell/pages/MemoProp.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "shell/pages/ChartPageParts.h"
#include "app/VoControlStyling.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "graph/GraphDrawElement.h"
#include "text/VoPathText.h"
#include "workspace/ChartApliElement.h"

namespace {
// The period letters in the order of records (daily, weekly, monthly, yearly); GetPeriodIndex
// returns a letter's position here, so "w" gives 1.
const char* const kPeriods[] = {"d", "w", "m", "y"};
}  // namespace

// memoId starts at -1, so HasMemo is false and InitPanel leaves the edit alone until SetMemo names
// a memo.
MemoProp::MemoProp(char* name, int x, int y, int width, int height, ChartApliElement* application, GraphSettei* daily,
                   GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly)
    : VoPropertyPanelCanpusBase(name, x, y, width, height, application),
      app(application),
      records{daily, weekly, monthly, yearly},
      period(),
      code(),
      memoId(-1),
      memoText(),
      changed(0) {
  daimeiLb->SetCaption(VoTextArg("メモの編集"));
  setsumeiLb->SetCaption(VoTextArg("メモを編集します。"));
  sectionLb = CreateBandLabel(this, app, "メモ内容（2048文字以内）");
  edit = CreateVoPanelMultiLineEditElement(VoTextArg(""), 0, 0, 0, 0);
  InitMultiLineEditElm(app, edit);
  // The edit takes what the memo keeps, in bytes: 4,095 half-width characters, or 2,047
  // full-width ones and a half-width one.
  VoSetElementEditByteLimit(edit, kTextSize - 1);
  // A memo reads from the top left, in lines broken at the edge.
  edit->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK | DT_LEFT | DT_TOP);
  edit->GetFontable()->SetLeftIndent(4);
  exportBt = CreatePageButton(this, app, "メモ帳に書き出し", kExportCommand);
  SetViewWidth(500);
  SetViewHeight(750);
}

void MemoProp::Show(HWND parent, int id) { ShowAs("MemoProp", parent, id); }

int MemoProp::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int MemoProp::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  daimeiLb->Move(daimeiLb->GetLeft(), daimeiLb->GetTop(), 450, kPageRowHeight, 0);
  // The explanation is built but given no room.
  setsumeiLb->Move(0, 0, 0, 0, 0);
  sectionLb->Move(20, daimeiLb->GetBottom() + 10, c.right - 30, kPageRowHeight, 0);
  // The edit sits 20 right of the band and is 20 narrower, so the right edges of the edit and the
  // band line up.
  edit->Move(sectionLb->GetLeft() + 20, sectionLb->GetBottom() + 10, sectionLb->GetWidth() - 20, 600, 0);
  // The export button is 150 wide and right-aligned under the edit: its left is the edit's right
  // minus 150.
  exportBt->Move(edit->GetRight() - 150, edit->GetBottom() + 10, 150, kPageRowHeight, 0);
  SetViewWidth(500);
  SetViewHeight(750);
  AdjustControl();
  return 1;
}

void MemoProp::SetMemo(const char* letter, const char* codeText, GraphDrawElement* memo) {
  // Null arguments become empty strings and a null memo gives id -1. The page keeps copies of the
  // period, code and text, not the memo's pointer.
  VoStrCopy(period, sizeof(period), letter ? letter : "");
  VoStrCopy(code, sizeof(code), codeText ? codeText : "");
  memoId = memo ? memo->id : -1;
  VoStrCopy(memoText, sizeof(memoText), memo ? memo->text : "");
}

int MemoProp::GetPeriodIndex() {
  // Without a memo the result is -1 even when a period letter is set. A letter not in kPeriods
  // also gives -1.
  if (!HasMemo()) return -1;
  for (int i = 0; i < 4; ++i) {
    if (strcmp(period, kPeriods[i]) == 0) return i;
  }
  return -1;
}

void MemoProp::GetEditText(char* out, size_t size) { VoStrCopy(out, size, edit->GetCaption()); }

void MemoProp::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  // Without a memo the edit keeps what it showed, and changed stays as it was.
  if (HasMemo()) {
    edit->SetCaption(memoText);
    changed = 0;
  }
  RedrawArea();
}

int MemoProp::IsUpdate() {
  if (!HasMemo()) return 0;
  // The comparison base is the text taken at SetMemo or at the last TakeSaved, not the memo
  // object's current text.
  return strcmp(edit->GetCaption(), memoText) != 0 ? 1 : 0;
}

void MemoProp::TakeSaved() {
  // The saved edit text becomes the base, so IsUpdate gives 0 until the next edit.
  GetEditText(memoText, sizeof(memoText));
  changed = 0;
}

bool MemoProp::ExportToNotepad() {
  char path[MAX_PATH];
  // If the path cannot be built, the function returns false and no file is written.
  if (!VoJoinPath(path, sizeof(path), app->GetTempFolder(), "memo.txt")) return false;
  FILE* f = fopen(path, "wb");
  if (!f) return false;
  // The edit's own text, not a format: "%d" in a memo is text.
  const char* text = edit->GetCaption();
  size_t n = strlen(text);
  bool ok = fwrite(text, 1, n, f) == n;
  // fclose runs even after a short write, so the file is always closed. A failed write or a failed
  // close gives false.
  ok = fclose(f) == 0 && ok;
  if (!ok) return false;
  // The result of ShellExecuteA is not checked: true means only that the file was written.
  ShellExecuteA(hWnd, "open", "notepad.exe", path, nullptr, SW_SHOWNORMAL);
  return true;
}

int MemoProp::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  if (IsFormCommand(command)) return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (command) {
    case kExportCommand:
      ExportToNotepad();
      return 1;
    case vo_cmd::kPageBack:
      // changed is set only when the page is left with unsaved edits. The page itself goes as
      // lParam, so the parent can read GetChanged and the text from it.
      if (IsUpdate()) changed = 1;
      return PassPageCommand(hwnd, wParam, (LPARAM)this);
    default:
      // Any other command is consumed here and not passed on.
      return 1;
  }
}
