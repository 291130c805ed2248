// Dialog answerer: the hook only notes the new dialog and posts; reading and pressing happen
// later in the helper window's procedure, outside the creation of the dialog. Message boxes
// keep their text in a static control (id 0xFFFF on Windows, another id under Wine), so the
// text is collected from every non-icon static child instead of one fixed id.
#include "base/VoCompat.h"
#include "DialogAnswerer.h"
#include <commctrl.h>
#include <shlobj.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const UINT kMsgAnswer = WM_APP + 1;

// The active answerer of this thread (answerers nest; each remembers the one it hides).
thread_local DialogAnswerer* tActive = nullptr;

const char* HelperClassName() {
  static char name[64];
  if (!name[0]) snprintf(name, sizeof(name), "VoDialogAnswerer_%lu", GetCurrentProcessId());
  return name;
}

std::string WindowText(HWND hwnd) {
  char text[4096];
  int n = GetWindowTextA(hwnd, text, sizeof(text));
  return std::string(text, n > 0 ? (size_t)n : 0);
}

std::string ClassOf(HWND hwnd) {
  char name[64];
  int n = GetClassNameA(hwnd, name, sizeof(name));
  return std::string(name, n > 0 ? (size_t)n : 0);
}

bool IsPushButton(HWND child) {
  if (_stricmp(ClassOf(child).c_str(), "Button") != 0) return false;
  LONG type = GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool IsTextStatic(HWND child) {
  if (_stricmp(ClassOf(child).c_str(), "Static") != 0) return false;
  LONG type = GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK;
  return type != SS_ICON && type != SS_BITMAP && type != SS_ENHMETAFILE && type != SS_OWNERDRAW;
}

// The button that closes a dialog nobody expected with the least effect.
int FallbackButton(HWND dialog) {
  for (int id : {IDCANCEL, IDNO, IDOK}) {
    if (GetDlgItem(dialog, id)) return id;
  }
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsPushButton(child)) return GetDlgCtrlID(child);
  }
  return 0;
}

void Press(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

}  // namespace

DialogAnswerer::DialogAnswerer() {
  HINSTANCE inst = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc;
  if (!GetClassInfoExA(inst, HelperClassName(), &wc)) {
    ZeroMemory(&wc, sizeof(wc));
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = HelperProc;
    wc.hInstance = inst;
    wc.lpszClassName = HelperClassName();
    RegisterClassExA(&wc);
  }
  helper_ = CreateWindowExA(0, HelperClassName(), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, inst, nullptr);
  SetWindowLongPtrA(helper_, GWLP_USERDATA, (LONG_PTR)this);
  outer_ = tActive;
  tActive = this;
  hook_ = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer() {
  if (hook_) UnhookWindowsHookEx(hook_);
  tActive = outer_;
  if (helper_) DestroyWindow(helper_);
}

void DialogAnswerer::Answer(int buttonId) { answers_.push_back({buttonId, nullptr}); }

void DialogAnswerer::AnswerWith(Callback callback) { answers_.push_back({0, std::move(callback)}); }

LRESULT CALLBACK DialogAnswerer::CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  DialogAnswerer* self = tActive;
  if (code == HCBT_CREATEWND && self) {
    HWND hwnd = (HWND)wParam;
    const CREATESTRUCTA* cs = ((CBT_CREATEWNDA*)lParam)->lpcs;
    // Child dialogs (property pages, templates inside common dialogs) belong to their parent.
    if (!(cs->style & WS_CHILD) && ClassOf(hwnd) == "#32770") PostMessageA(self->helper_, kMsgAnswer, (WPARAM)hwnd, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK DialogAnswerer::HelperProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kMsgAnswer) {
    auto* self = (DialogAnswerer*)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    if (!self) return 0;
    try {
      self->AnswerDialog((HWND)wParam);
    } catch (...) {
      fprintf(stderr, "DialogAnswerer: exception while answering a dialog\n");
    }
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void DialogAnswerer::AnswerDialog(HWND dialog) {
  // Nested answerers post the same dialog twice; a handle of a destroyed dialog may come back
  // for a new one, so only living dialogs count as handled.
  handled_.erase(std::remove_if(handled_.begin(), handled_.end(), [](HWND h) { return !IsWindow(h); }), handled_.end());
  if (!IsWindow(dialog) || std::find(handled_.begin(), handled_.end(), dialog) != handled_.end()) return;
  handled_.push_back(dialog);

  AnsweredDialog seen = {dialog, WindowText(dialog), "", {}, {}, 0, !answers_.empty()};
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsPushButton(child)) {
      seen.buttons.push_back(GetDlgCtrlID(child));
      seen.buttonTexts.push_back(WindowText(child));
    } else if (IsTextStatic(child)) {
      std::string text = WindowText(child);
      if (text.empty()) continue;
      if (!seen.text.empty()) seen.text += "\n";
      seen.text += text;
    }
  }

  if (answers_.empty()) {
    int id = FallbackButton(dialog);
    if (id) Press(dialog, id);
    seen.pressed = id;
    seen_.push_back(seen);
    return;
  }
  Pending answer = std::move(answers_.front());
  answers_.pop_front();
  int press = answer.callback ? answer.callback(dialog) : answer.buttonId;
  if (press && IsWindow(dialog)) {
    if (GetDlgItem(dialog, press)) {
      seen.pressed = press;
      Press(dialog, press);
    } else {
      // The asked button is not there: close the dialog anyway, so the test goes on and
      // fails on pressed == 0 instead of hanging.
      int id = FallbackButton(dialog);
      if (id) Press(dialog, id);
    }
  }
  seen_.push_back(seen);
}

namespace {

HWND FindTree(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) == WC_TREEVIEWA) return child;
  }
  return nullptr;
}

std::string SelectedTreeText(HWND tree) {
  HTREEITEM item = (HTREEITEM)SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
  if (!item) return "";
  char text[MAX_PATH] = "";
  TVITEMA tv = {};
  tv.mask = TVIF_TEXT;
  tv.hItem = item;
  tv.pszText = text;
  tv.cchTextMax = sizeof(text);
  if (!SendMessageA(tree, TVM_GETITEMA, 0, (LPARAM)&tv)) return "";
  return text;
}

}  // namespace

bool SelectFolderInBrowser(HWND dialog, const char* path, DWORD timeoutMs) {
  std::string leaf = path;
  while (!leaf.empty() && leaf.back() == '\\') leaf.pop_back();
  size_t cut = leaf.find_last_of('\\');
  if (cut != std::string::npos) leaf = leaf.substr(cut + 1);
  DWORD start = GetTickCount();
  for (;;) {
    SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, (LPARAM)path);
    HWND tree = FindTree(dialog);
    if (tree && lstrcmpiA(SelectedTreeText(tree).c_str(), leaf.c_str()) == 0) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    MSG msg;
    DWORD until = GetTickCount() + 100;
    while (GetTickCount() < until) {
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
          PostQuitMessage((int)msg.wParam);
          return false;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      Sleep(10);
    }
  }
}
