// Recording window: one class per process, registered on first use; the instance pointer
// travels in CREATESTRUCT and then lives in GWLP_USERDATA. Nothing thrown by a test's handler
// may leave the window procedure, so the procedure catches everything.
#include "base/VoCompat.h"
#include "RecordingWindow.h"
#include <cstdio>

namespace {

// The process id in the class name keeps the class apart from any other test program's
// windows that FindWindow might meet on the shared desktop.
const char* ClassName() {
  // Built once and kept for the process's life, so every call returns the same pointer for
  // registration and creation.
  static char name[64];
  if (!name[0]) snprintf(name, sizeof(name), "VoRecordingWindow_%lu", GetCurrentProcessId());
  return name;
}

}  // namespace

RecordingWindow::RecordingWindow(int x, int y, int clientWidth, int clientHeight, DWORD style) {
  // These messages are recorded by default; Record and RecordRange add others.
  for (UINT m : {(UINT)WM_COMMAND, (UINT)WM_NOTIFY, (UINT)WM_KEYDOWN, (UINT)WM_SYSCOMMAND, (UINT)BM_SETCHECK})
    recorded_.insert(m);
  HINSTANCE inst = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc;
  // The class is registered only by the first window in the process; later windows find it and
  // reuse it.
  if (!GetClassInfoExA(inst, ClassName(), &wc)) {
    ZeroMemory(&wc, sizeof(wc));
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Proc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = ClassName();
    RegisterClassExA(&wc);
  }
  RECT r = {x, y, x + clientWidth, y + clientHeight};
  // Grows the rectangle by the frame of style, so the client area, not the whole window, is
  // clientWidth x clientHeight with its corner at (x, y).
  AdjustWindowRectEx(&r, style, FALSE, 0);
  hwnd_ = CreateWindowExA(0, ClassName(), "Recording window", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                          nullptr, nullptr, inst, this);
  if (hwnd_) {
    ShowWindow(hwnd_, SW_SHOW);
    UpdateWindow(hwnd_);
  }
}

RecordingWindow::~RecordingWindow() {
  // hwnd_ is null when the window was already destroyed elsewhere, since Proc clears it on
  // WM_NCDESTROY.
  if (hwnd_) DestroyWindow(hwnd_);
}

void RecordingWindow::Record(UINT msg) { recorded_.insert(msg); }

void RecordingWindow::RecordRange(UINT first, UINT last) { ranges_.emplace_back(first, last); }

bool RecordingWindow::Wants(UINT msg) const {
  if (recorded_.count(msg)) return true;
  for (const auto& range : ranges_) {
    // Ranges are inclusive at both ends.
    if (msg >= range.first && msg <= range.second) return true;
  }
  return false;
}

int RecordingWindow::Count(UINT msg) const {
  int n = 0;
  for (const auto& m : log_) n += (m.msg == msg);
  return n;
}

const RecordedMessage* RecordingWindow::Find(UINT msg) const {
  for (const auto& m : log_) {
    // Returns the earliest matching entry; the pointer stays valid only while log_ is not added
    // to.
    if (m.msg == msg) return &m;
  }
  return nullptr;
}

const RecordedMessage* RecordingWindow::FindCommand(int id, int code) const {
  for (const auto& m : log_) {
    // A negative code matches any notification code for the id.
    if (m.msg == WM_COMMAND && LOWORD(m.wParam) == id && (code < 0 || HIWORD(m.wParam) == code)) return &m;
  }
  return nullptr;
}

int RecordingWindow::CountCommands(int id, int code) const {
  int n = 0;
  for (const auto& m : log_) {
    n += (m.msg == WM_COMMAND && LOWORD(m.wParam) == id && (code < 0 || HIWORD(m.wParam) == code));
  }
  return n;
}

std::string RecordingWindow::Dump() const {
  std::string text;
  char line[96];
  for (const auto& m : log_) {
    snprintf(line, sizeof(line), "0x%04x w=0x%llx l=0x%llx\n", m.msg, (unsigned long long)m.wParam,
             (unsigned long long)m.lParam);
    text += line;
  }
  return text;
}

LRESULT RecordingWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The message is logged before the handler runs, so messages the handler consumes are still
  // recorded.
  if (Wants(msg)) {
    RecordedMessage rec = {msg, wParam, lParam, {}};
    // The NMHDR is copied because lParam points to the sender's memory, which need not outlive the
    // call.
    if (msg == WM_NOTIFY && lParam) rec.notify = *(const NMHDR*)lParam;
    log_.push_back(rec);
  }
  LRESULT result = 0;
  // A handler returning true supplies the result and skips DefWindowProc.
  if (handler_ && handler_(hwnd_, msg, wParam, lParam, &result)) return result;
  return DefWindowProcA(hwnd_, msg, wParam, lParam);
}

LRESULT CALLBACK RecordingWindow::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    // WM_NCCREATE carries the CREATESTRUCT; messages that come before it find no pointer in
    // GWLP_USERDATA and go to DefWindowProc.
    auto* self = (RecordingWindow*)((CREATESTRUCTA*)lParam)->lpCreateParams;
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)self);
  }
  auto* self = (RecordingWindow*)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
  if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
  LRESULT result = 0;
  try {
    result = self->Handle(msg, wParam, lParam);
  } catch (...) {
    fprintf(stderr, "RecordingWindow: exception in the handler of message 0x%04x\n", msg);
  }
  // Destroyed by someone else (the code under test, a parent): forget the handle.
  if (msg == WM_NCDESTROY) {
    // WM_NCDESTROY is the last message a window gets; clearing both sides stops later lookups and
    // keeps the destructor from destroying the window twice.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}
