// The data-write dialog and its settings page.
#include "base/VoCompat.h"
#include "data/files/VoDataKakikomiDialog.h"

#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "data/files/VoDataSet.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "text/VoFolder.h"
#include "window/VoWindowInstance.h"
#include <shlobj.h>
#include <cstring>
#include <string>

namespace {
// Captions are non-const arrays because the control constructors take char*.
char kEmpty[] = "";
char kDialogName[] = "データ書き込み";
char kKihonName[] = "基本設定";
char kJikkouName[] = "書込実行";
char kFolderPanelName[] = "ファイル設定";
char kFolderLabel[] = "保存場所:";
char kFileLabel[] = "ファイル名:";
char kMojisyuName[] = "文字コードの種別";
char kKugiriName[] = "区切り文字";

const char kNoFolderText[] = "フォルダがありません。";
const char kNoNameText[] = "ファイル名を入力してください。";
const char kOverwriteText[] = "同じ名前のファイルが存在します。\r\n上書きしますか？";
const char kSuccessText[] = "データの書き込みに成功しました。";
const char kFailureText[] = "データを書き込みに失敗しました。";

// Panel offsets inside the page: the panels are stacked from (10, 10) with 5 pixels between them.
const int kPanelLeft = 10;
const int kPanelTop = 10;
const int kPanelGap = 5;

// Tab control and run button places, from the client's size.
const int kTabLeft = 10;
const int kTabTop = 35;
// Run-button size; OnSize places the button 110 pixels in from the client's right and 50 up from
// its bottom.
const int kButtonWidth = 100;
const int kButtonHeight = 22;

// The edit's whole text into out of cap bytes; false (out empty) when it does not fit whole,
// for a cut folder or name would name another file.
bool ReadWholeText(VoEdit* edit, char* out, int cap) {
  // Emptied first, so every return leaves a terminated text, which is empty when nothing was read.
  out[0] = '\0';
  HWND hwnd = edit->GetHWND();
  if (!hwnd) return true;
  // The text needs its length plus a terminator: with cap 256, a 256-character text needs 257
  // bytes and is refused.
  if (GetWindowTextLengthA(hwnd) >= cap) return false;
  GetWindowTextA(hwnd, out, cap);
  return true;
}

char DelimiterOf(VoKugiriPanel* panel) {
  VoRadioButton* chosen = panel->GetSelectRadio();
  if (!chosen) return 0;
  // The radio's control id is kept in its HMENU; its low word is compared with the two radio ids.
  int id = LOWORD((UINT_PTR)chosen->GetHMenu());
  if (id == kVoKanmaRadio) return ',';
  if (id == kVoTabRadio) return '\t';
  // No choice, or a radio other than the two, gives delimiter 0.
  return 0;
}
}  // namespace

// ---- the page ----

VoDataKakikomiKihon::VoDataKakikomiKihon(char* caption, int x, int y, int width, int height)
    : VoTabInControl(caption, x, y, width, height),
      folderPanel(new VoFolderPathSetPanel(kFolderPanelName, 0, 0, 0, 0)),
      mojisyuPanel(new VoMojisyuPanel(kMojisyuName, 0, 0, 0, 0)),
      kugiriPanel(new VoKugiriPanel(kKugiriName, 0, 0, 0, 0)) {
  folderPanel->SetSearchStr(kFolderLabel);
  folderPanel->SetBaseStr(kFileLabel);
  controlList->AddControl(folderPanel);
  controlList->AddControl(mojisyuPanel);
  controlList->AddControl(kugiriPanel);
}

VoDataKakikomiKihon::~VoDataKakikomiKihon() {
  VoDestroyAndDelete(folderPanel);
  VoDestroyAndDelete(mojisyuPanel);
  VoDestroyAndDelete(kugiriPanel);
}

void VoDataKakikomiKihon::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vodatakakikomikihon", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoDataKakikomiKihon::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = (int)(INT_PTR)hMenu;
  folderPanel->Show(hwnd, id + 1);
  // Left empty when the Documents folder cannot be found; then, as when the edit has no window,
  // the folder edit's text is not set.
  char documents[MAX_PATH] = "";
  if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents)) &&
      folderPanel->GetSearchEdit()->GetHWND())
    SetWindowTextA(folderPanel->GetSearchEdit()->GetHWND(), documents);
  mojisyuPanel->Show(hwnd, id + 2);
  // The text is always written as Unicode: the choice is shown, not offered.
  HWND unicode = mojisyuPanel->GetUnicodeRadio()->GetHWND();
  // Unicode is checked and JIS unchecked, then both are disabled, so the user cannot pick JIS.
  HWND jis = mojisyuPanel->GetJisRadio()->GetHWND();
  if (unicode) SendMessageA(unicode, BM_SETCHECK, 1, 0);
  if (jis) SendMessageA(jis, BM_SETCHECK, 0, 0);
  if (unicode) EnableWindow(unicode, FALSE);
  if (jis) EnableWindow(jis, FALSE);
  kugiriPanel->Show(hwnd, id + 3);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

int VoDataKakikomiKihon::OnSize(HWND, WPARAM, LPARAM) {
  if (!folderPanel->GetHWND() || !mojisyuPanel->GetHWND() || !kugiriPanel->GetHWND()) return 1;
  folderPanel->Move(kPanelLeft, kPanelTop, 0, 0, 1);
  // Each panel goes under the one before, at the folder panel's left edge and 5 pixels below the
  // previous panel's bottom.
  mojisyuPanel->Move(folderPanel->GetLeft(), folderPanel->GetBottom() + kPanelGap, 0, 0, 1);
  kugiriPanel->Move(folderPanel->GetLeft(), mojisyuPanel->GetBottom() + kPanelGap, 0, 0, 1);
  return 1;
}

// ---- the dialog ----

VoDataKakikomiDialog::VoDataKakikomiDialog(char* title, int x, int y, int width, int height, HWND owner, VoDataSet* set)
    : VoOperateDialog(title, x, y, width, height, owner),
      jikkouButton(new VoButton(kJikkouName, 0, 0, 0, 0)),
      tabControl(new VoTabControl(kEmpty, 0, 0, 0, 0)),
      tabList(new VoTabList()),
      kihonPage(new VoDataKakikomiKihon(kKihonName, 0, 0, 0, 0)),
      dataSet(set),
      txtFile(new VoDataSetTxtFile(set)) {
  // A null title is treated as empty, giving a caption that ends in a bare hyphen.
  const char* name = title ? title : "";
  std::string full = std::string(kDialogName) + "-" + name;
  ReplaceCaption(const_cast<char*>(full.c_str()));
  fileName[0] = '\0';
  std::string preset = std::string("\\") + name + ".txt";
  // The preset is kept only when it and its terminator fit 256 bytes: a 250-byte title gives 1 +
  // 250 + 4 = 255 bytes and fits, while a 251-byte title leaves the name empty.
  if (preset.size() < sizeof fileName) VoStrCopyTo(fileName, preset.c_str());
  // The page becomes the list's only tab before the list is handed to the tab control.
  tabList->CreateTab(kKihonName, kihonPage);
  tabControl->SetList(tabList);
  controlList->AddControl(tabControl);
  controlList->AddControl(jikkouButton);
  SetIcon(GetKakikomiIcon());
}

VoDataKakikomiDialog::~VoDataKakikomiDialog() {
  // The tab control keeps a pointer to the list: the control goes before the list it shows.
  VoDestroyAndDelete(tabControl);
  tabControl = nullptr;
  delete tabList;
  VoDestroyAndDelete(jikkouButton);
  VoDestroyAndDelete(kihonPage);
  delete txtFile;
}

void VoDataKakikomiDialog::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd =
      CreateVoDialogControlWindow("vodatakakikomidialog", caption, WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                  left, top, width, height, parent, nullptr, VoWindowInstance(parent), nullptr);
}

int VoDataKakikomiDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = (int)(INT_PTR)hMenu;
  // The button gets the fixed command id, not one derived from id, so OnCommand can recognise it.
  jikkouButton->Show(hwnd, kVoKakikomiJikkou);
  tabControl->Show(hwnd, id + 1);
  // Read after the tab control is shown; when the name edit has no window, the preset is not put
  // in.
  HWND nameEdit = kihonPage->GetFolderPanel()->GetBaseEdit()->GetHWND();
  if (nameEdit) SetWindowTextA(nameEdit, fileName);
  return VoOperateDialog::OnCreate(hwnd, wParam, lParam);
}

int VoDataKakikomiDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoOperateDialog::OnSize(hwnd, wParam, lParam);
  // From the client, as the frame does: a resized dialog keeps its button above the status bar.
  RECT c;
  GetClientRect(hwnd, &c);
  // For a 400 by 300 client, the tab control gets (10, 35) and 380 by 210, and the button gets
  // (290, 250) and 100 by 22.
  int w = c.right - c.left, h = c.bottom - c.top;
  if (tabControl->GetHWND()) tabControl->Move(kTabLeft, kTabTop, w - 20, h - 90, 1);
  if (jikkouButton->GetHWND()) jikkouButton->Move(w - 110, h - 50, kButtonWidth, kButtonHeight, 1);
  return 1;
}

int VoDataKakikomiDialog::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The low word of wParam is the command id; the run is handled and 0 returned.
  if (LOWORD(wParam) == kVoKakikomiJikkou) {
    OnJikkouBt(hwnd, wParam, lParam);
    return 0;
  }
  return (int)DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
}

int VoDataKakikomiDialog::OnJikkouBt(HWND hwnd, WPARAM, LPARAM) {
  // The wait cursor and the progress bar are shown for the whole run; every branch below falls
  // through to their restoring at the end.
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT));
  HWND bar = progressBar->GetHWND();
  if (bar) ShowWindow(bar, SW_SHOW);
  progressBar->IsThFlag(1);

  int result = 0;
  VoFolderPathSetPanel* panel = kihonPage->GetFolderPanel();
  VoEdit* folderEdit = panel->GetSearchEdit();
  VoEdit* nameEdit = panel->GetBaseEdit();
  char folder[kFileNameSize];
  char path[kPathSize];
  bool folderFits = ReadWholeText(folderEdit, folder, sizeof folder);
  // The folder is checked first; a missing folder has its text selected and focused so it can be
  // retyped.
  if (folderFits && !isliveDir(folder)) {
    MessageBoxA(VoModalOwner(hwnd), kNoFolderText, "", MB_OK);
    if (folderEdit->GetHWND()) {
      SendMessageA(folderEdit->GetHWND(), EM_SETSEL, 0, -1);
      SetFocus(folderEdit->GetHWND());
    }
  } else if (folderFits && ReadWholeText(nameEdit, fileName, sizeof fileName) && fileName[0] == '\0') {
    MessageBoxA(VoModalOwner(hwnd), kNoNameText, "", MB_OK);
    if (nameEdit->GetHWND()) SetFocus(nameEdit->GetHWND());
  } else if (!folderFits || fileName[0] == '\0' || strlen(folder) + strlen(fileName) >= sizeof path) {
    // A folder, name or path too long for the file system: refused whole, never cut.
    MessageBoxA(VoModalOwner(hwnd), kFailureText, "", MB_OK | MB_ICONERROR);
  } else {
    // The preset name starts with "\", which separates it from the folder.
    strcpy(path, folder);
    strcat(path, fileName);
    txtFile->SetKugiri(DelimiterOf(kihonPage->GetKugiriPanel()));
    VoRadioButton* code = kihonPage->GetMojisyuPanel()->GetSelectRadio();
    // Any choice other than the JIS radio, no choice included, writes Unicode.
    txtFile->IsUnicode(code == kihonPage->GetMojisyuPanel()->GetJisRadio() ? 0 : 1);
    // MB_DEFBUTTON2 makes Cancel the default, so Enter alone does not overwrite; refusing ends the
    // run with 0 and nothing written.
    if (isliveFile(path) &&
        MessageBoxA(VoModalOwner(hwnd), kOverwriteText, "", MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK) {
      result = 0;
    } else {
      // CREATE_ALWAYS replaces an existing file, which the question above has allowed.
      int rc = txtFile->save(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             CREATE_ALWAYS, 0);
      if (rc == VoFile::kOk) {
        MessageBoxA(VoModalOwner(hwnd), kSuccessText, "", MB_OK | MB_ICONINFORMATION);
      } else {
        MessageBoxA(VoModalOwner(hwnd), kFailureText, "", MB_OK | MB_ICONERROR);
      }
      // The result is 1 whether the save succeeded or failed, since its outcome is told in the
      // box.
      result = 1;
    }
  }

  if (bar) ShowWindow(bar, SW_HIDE);
  progressBar->IsThFlag(0);
  SetCursor(previous);
  return result;
}
