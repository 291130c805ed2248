// A real top-level window of its own class that stands in as parent, owner or listener for the
// code under test and logs, in order, the messages it receives. By default it records the
// messages controls and workers send to their parent (WM_COMMAND, WM_NOTIFY, WM_KEYDOWN,
// WM_SYSCOMMAND, BM_SETCHECK); a test adds any other message it wants to watch.
#pragma once
#include "base/VoCompat.h"
#include <functional>
#include <set>
#include <string>
#include <vector>

struct RecordedMessage {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  // For WM_NOTIFY: a copy of the header, since lParam points to the sender's stack.
  NMHDR notify;
};

class RecordingWindow {
 public:
  // Handler a test may install to answer or act on a message while it is being delivered
  // (paint, reply to WM_NOTIFY, read what lParam points to). Returns true when it produced
  // the result in *result; false lets DefWindowProc run.
  using Handler = std::function<bool(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)>;

  // Creates and shows the window with the client area at the given screen place and size.
  RecordingWindow(int x = 40, int y = 40, int clientWidth = 320, int clientHeight = 240,
                  DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
  ~RecordingWindow();
  RecordingWindow(const RecordingWindow&) = delete;
  RecordingWindow& operator=(const RecordingWindow&) = delete;

  HWND hwnd() const { return hwnd_; }

  // Adds one message, or a range of message numbers, to the recorded set.
  void Record(UINT msg);
  void RecordRange(UINT first, UINT last);
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

  // The log lives on the window's thread: query it there (after pumping).
  const std::vector<RecordedMessage>& messages() const { return log_; }
  int Count(UINT msg) const;
  // The first WM_COMMAND whose LOWORD(wParam) is id (and HIWORD is code, when code >= 0).
  const RecordedMessage* FindCommand(int id, int code = -1) const;
  int CountCommands(int id, int code = -1) const;
  // The first recorded message msg, or nullptr.
  const RecordedMessage* Find(UINT msg) const;
  void Clear() { log_.clear(); }
  // The log as text, one message a line ("0x0111 w=0x65 l=0x0"), for failure messages.
  std::string Dump() const;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
  bool Wants(UINT msg) const;

  HWND hwnd_ = nullptr;  // owned
  std::set<UINT> recorded_;
  std::vector<std::pair<UINT, UINT>> ranges_;
  std::vector<RecordedMessage> log_;
  Handler handler_;
};
