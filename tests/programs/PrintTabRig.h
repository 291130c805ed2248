// The chart program's print tab and Wine's print dialog as a test reaches them in the running
// program: the tab's print button, preview and page count, and the dialog's printer box.
#pragma once
#include "base/VoCompat.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramWindows.h"
#include "workspace/ChartCommands.h"

namespace print_tab_rig {

// Wine's print dialog's printer box (its resource's id).
const int kPrinterBox = 0x473;
const DWORD kAnswerMs = 5000;

// A window's text asked of its own thread (edit controls keep theirs to themselves).
inline std::string TextOf(HWND w) {
  char text[256] = "";
  DWORD_PTR n = 0;
  SendMessageTimeoutA(w, WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_ABORTIFHUNG, kAnswerMs, &n);
  return std::string(text, std::min<size_t>(n, sizeof text - 1));
}

using program_rig::Centre;

// Wine's print dialog of the process: a visible dialog with the printer box.
inline HWND PrintDialogOf(DWORD pid) {
  for (HWND d : program_rig::Visible(nullptr, pid, "#32770")) {
    if (GetDlgItem(d, kPrinterBox)) return d;
  }
  return nullptr;
}

// The screen point of the row of the dropped printer list with this text; x -1 when the list
// is not shown or has no such row.
inline POINT PrinterRow(HWND dialog, DWORD pid, const std::string& printer) {
  HWND box = GetDlgItem(dialog, kPrinterBox);
  HWND list = program_rig::FirstVisible(nullptr, pid, "ComboLBox");
  if (!box || !list) return {-1, -1};
  DWORD_PTR row = (DWORD_PTR)CB_ERR;
  std::wstring wide(printer.begin(), printer.end());  // queue names are ASCII
  SendMessageTimeoutW(box, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)wide.c_str(), SMTO_ABORTIFHUNG, kAnswerMs, &row);
  RECT r = {0, 0, 0, 0};
  DWORD_PTR got = (DWORD_PTR)LB_ERR;
  if ((LRESULT)row == CB_ERR ||
      !SendMessageTimeoutA(list, LB_GETITEMRECT, row, (LPARAM)&r, SMTO_ABORTIFHUNG, kAnswerMs, &got) ||
      (LRESULT)got == LB_ERR)
    return {-1, -1};
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(list, &p);
  return p;
}

inline std::string ChosenPrinter(HWND dialog) {
  HWND box = GetDlgItem(dialog, kPrinterBox);
  DWORD_PTR row = (DWORD_PTR)CB_ERR;
  SendMessageTimeoutA(box, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &row);
  // Asked in UTF-16: the dialog's box keeps its rows so, and an ANSI question from another
  // process came back as the first letter only.
  wchar_t text[260] = L"";
  DWORD_PTR n = 0;
  if ((LRESULT)row == CB_ERR) return "";
  SendMessageTimeoutW(box, CB_GETLBTEXTLEN, row, 0, SMTO_ABORTIFHUNG, kAnswerMs, &n);
  if (n >= sizeof text / sizeof text[0]) return "";
  SendMessageTimeoutW(box, CB_GETLBTEXT, row, (LPARAM)text, SMTO_ABORTIFHUNG, kAnswerMs, &n);
  std::string ascii;
  for (const wchar_t* c = text; *c; ++c) ascii += *c < 128 ? (char)*c : '?';
  return ascii;
}

// The shown print tab of the main window: its print button, its preview and its page box.
struct PrintTab {
  HWND button = nullptr;
  HWND paper = nullptr;
  HWND pageBox = nullptr;
};

// The tab's parts once they show (they may be made at the program's start or at the tab's first
// showing); false while one is missing.
inline bool FindPrintTab(HWND main, DWORD pid, PrintTab* tab) {
  tab->button = nullptr;
  for (HWND b : program_rig::Visible(main, pid, "voiconbuttonxstr"))
    if (GetDlgCtrlID(b) == chart_cmd::kPrintTabPrint) tab->button = b;
  tab->paper = program_rig::FirstVisible(main, pid, "GraphPrintPaper");
  tab->pageBox = tab->button ? program_rig::FirstVisible(GetParent(tab->button), pid, "Edit") : nullptr;
  return tab->button && tab->paper && tab->pageBox;
}

// The page count the tab shows after its "/" label; 0 when there is none.
inline int PageCountOf(const PrintTab& tab, DWORD pid) {
  std::vector<HWND> labels = program_rig::Visible(GetParent(tab.button), pid, "volabelx");
  std::sort(labels.begin(), labels.end(), [](HWND a, HWND b) {
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.left < rb.left;
  });
  int lastPage = 0;
  for (size_t i = 0; i + 1 < labels.size(); ++i)
    if (TextOf(labels[i]) == "/") lastPage = atoi(TextOf(labels[i + 1]).c_str());
  return lastPage;
}

}  // namespace print_tab_rig
