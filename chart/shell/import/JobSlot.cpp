// The job slots and the control a job shares with the main panel.
#include "base/VoCompat.h"
#include "shell/import/JobSlot.h"

#include "base/VoSjis.h"
#include "workspace/ChartCommands.h"

JobControl::JobControl(HWND notify) : notify_(notify), comment_{}, cancel_(0), quit_(0) {}

void JobControl::SetComment(const char* text) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    VoStrCopyTo(comment_, text);
  }
  // The text is stored before the notice is posted, so the panel's Comment() on kJobComment reads
  // this text or a later one; the notice itself carries only its kind.
  PostMessageA(notify_, WM_COMMAND, chart_cmd::kJobNotice, chart_cmd::kJobComment);
}

std::string JobControl::Comment() const {
  std::lock_guard<std::mutex> hold(lock_);
  return comment_;
}

void JobControl::Ended() { PostMessageA(notify_, WM_COMMAND, chart_cmd::kJobNotice, chart_cmd::kJobEnded); }

bool JobSlotBusy(HANDLE slot) {
  DWORD code = 0;
  // A null slot, or an exit-code query that fails, counts as free.
  return slot != nullptr && GetExitCodeThread(slot, &code) && code == STILL_ACTIVE;
}

bool StartJobInSlot(HANDLE* slot, LPTHREAD_START_ROUTINE routine, void* arg) {
  if (JobSlotBusy(*slot)) return false;
  // Only an ended thread's handle reaches here; closing it keeps handles from piling up as the
  // slot is reused.
  if (*slot != nullptr) CloseHandle(*slot);
  *slot = CreateThread(nullptr, 0, routine, arg, 0, nullptr);
  return *slot != nullptr;
}
