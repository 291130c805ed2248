// Dialog creators and the waiting box shown while one builds its dialog.
#include "base/VoCompat.h"
#include "frame/DialogCreater.h"

#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "frame/VoYomikomiPopup.h"

DialogCreater::DialogCreater() : dialog(nullptr) { caption[0] = '\0'; }

DialogCreater::~DialogCreater() { DeleteDialog(); }

void DialogCreater::DeleteDialog() {
  if (!dialog) return;
  VoDestroyAndDelete(dialog);
  // Cleared so the destructor or a later CreateVoDialog never deletes the same dialog again.
  dialog = nullptr;
}

void DialogCreater::CreateVoDialog() { DeleteDialog(); }

void DialogCreater::SetCaption(char* text) {
  // The test keeps room for the terminator: a 127-byte text fills all 128 bytes, and a 128-byte
  // one is refused.
  if (!text || strlen(text) >= sizeof(caption)) return;
  VoStrCopyTo(caption, text);
}

SearchDialogCreater::SearchDialogCreater(VoDataSet* data) : dataSet(data) {}

ListViewDialogCreater::ListViewDialogCreater(VoDataSet* data) : dataSet(data) {}

int ShowDialogAndYomikomiPopup(VoYomikomiPopup* popup, DialogCreater* creator, HWND base, HICON icon) {
  // The wait cursor stays until the end, and the previous cursor is restored whether or not a
  // dialog was made.
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT));
  if (popup) {
    ShowWindow(popup->GetHWND(), SW_SHOW);
    popup->RunThread();
  }
  // Zeroed first: if base's rectangle cannot be read, the dialog goes to (10, 10) with a size of 0
  // by 0.
  RECT r = {0, 0, 0, 0};
  GetWindowRect(base, &r);
  if (creator) {
    creator->CreateVoDialog();
    VoDialogControl* dialog = creator->GetDialogControl();
    if (dialog) {
      dialog->SetIcon(icon);
      // The dialog has no window yet: its rectangle is only stored for Show.
      dialog->SetLeft(r.left + 10);
      dialog->SetTop(r.top + 10);
      dialog->SetWidth(r.right - r.left);
      dialog->SetHeight(r.bottom - r.top);
      dialog->SetBaseWnd(base);
      dialog->Show(GetParent(base), 101);
    }
  }
  // Reached also when no dialog was made, so the box never stays up.
  if (popup) {
    ShowWindow(popup->GetHWND(), SW_HIDE);
    popup->StopThread();
  }
  SetCursor(previous);
  return 1;
}
