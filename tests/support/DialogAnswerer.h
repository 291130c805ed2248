// Reads and answers the dialog boxes (message boxes first of all) that the code under test
// shows on the test's UI thread. A thread-local CBT hook notices every top-level "#32770"
// window as it is created and posts its handle to a hidden window of the answerer; by the time
// that message is dispatched (from the box's own modal loop) the box is initialised, so its
// caption, text and buttons are recorded and the queued answer is given.
#pragma once
#include "base/VoCompat.h"
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct AnsweredDialog {
  HWND hwnd;                 // gone by the time the test reads it
  std::string caption;       // Shift-JIS, as GetWindowTextA gives it
  std::string text;          // the static texts, joined by "\n"
  std::vector<int> buttons;  // ids of the push buttons, in child order
  std::vector<std::string> buttonTexts;
  int pressed;    // id of the button pressed; 0 when the asked button was missing
                  // or a callback closed the dialog itself
  bool expected;  // false when no answer was queued and the fallback closed it
};

// Selects a folder in an open folder browser as a user would, from an answer's callback: the
// browser fills its tree from the file system as it goes, and a selection sent before the
// tree can reach the folder is lost (OK then returns nothing), so the selection is sent again
// until the tree's selected item is the folder's last name. False after timeoutMs.
bool SelectFolderInBrowser(HWND dialog, const char* path, DWORD timeoutMs = 5000);

class DialogAnswerer {
 public:
  // A custom answer: may fill controls of the dialog, then returns the id of the button to
  // press (0: the callback closed the dialog itself).
  using Callback = std::function<int(HWND dialog)>;

  // Hooks the calling thread; dialogs shown on other threads are not seen.
  DialogAnswerer();
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  // Queues the answer to the next dialog: the button with this id (IDOK, IDYES, ...).
  void Answer(int buttonId);
  void AnswerWith(Callback callback);

  // Every dialog seen, oldest first. A dialog for which no answer was queued is closed with
  // IDCANCEL, else IDNO, else IDOK, else its first button, and marked unexpected, so a stray
  // box cannot hang a test.
  const std::vector<AnsweredDialog>& dialogs() const { return seen_; }
  int count() const { return (int)seen_.size(); }
  const AnsweredDialog* last() const { return seen_.empty() ? nullptr : &seen_.back(); }
  void Clear() { seen_.clear(); }

 private:
  struct Pending {
    int buttonId;
    Callback callback;
  };

  static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK HelperProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void AnswerDialog(HWND dialog);

  HHOOK hook_ = nullptr;             // owned
  HWND helper_ = nullptr;            // owned: message-only window receiving the posted handles
  DialogAnswerer* outer_ = nullptr;  // not owned: the answerer this one hides on this thread
  std::deque<Pending> answers_;
  std::vector<HWND> handled_;
  std::vector<AnsweredDialog> seen_;
};
