// Dialog creators: a caller that keeps one creator per entry (a node of a navigation tree, a
// menu row) opens that entry's dialog without knowing its class. A creator owns at most one
// dialog: each CreateVoDialog destroys the dialog it made before. ShowDialogAndYomikomiPopup
// keeps the framed waiting box running while the dialog is being built.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoDialogControl.h"

class VoDataSet;
class VoYomikomiPopup;

class VOFC_API DialogCreater {
 public:
  static const int kCaptionSize = 128;

  DialogCreater();
  DialogCreater(const DialogCreater&) = delete;
  DialogCreater& operator=(const DialogCreater&) = delete;

  // Destroys the dialog's window and deletes the dialog, when there is one.
  virtual ~DialogCreater();
  // Here: the current dialog is destroyed and deleted, and none is made.
  virtual void CreateVoDialog();

  VoDialogControl* GetDialogControl() { return dialog; }
  char* GetCaption() { return caption; }
  // Takes text only when it fits the field whole (fewer than 128 bytes); otherwise the
  // caption stays as it was rather than being cut.
  void SetCaption(char* text);

 protected:
  // Destroys the current dialog's window (when it has one) and deletes the dialog.
  void DeleteDialog();

  VoDialogControl* dialog;  // owned
  char caption[kCaptionSize];
};

// The creators of the data-set dialogs: each keeps the data set its dialog is made for.
class VOFC_API SearchDialogCreater : public DialogCreater {
 public:
  explicit SearchDialogCreater(VoDataSet* data);
  VoDataSet* GetDataSet() { return dataSet; }

 protected:
  VoDataSet* dataSet;  // not owned
};

class VOFC_API ListViewDialogCreater : public DialogCreater {
 public:
  explicit ListViewDialogCreater(VoDataSet* data);
  VoDataSet* GetDataSet() { return dataSet; }

 protected:
  VoDataSet* dataSet;  // not owned
};

// Shows the waiting box and runs its bar while the creator builds its dialog; a dialog made
// gets the icon, base's top-left corner moved by 10 pixels, base's size and base as its base
// window, and is shown under base's parent with id 101. The box is hidden, its thread stopped
// and the cursor restored before returning. Returns 1.
VOFC_API int ShowDialogAndYomikomiPopup(VoYomikomiPopup* popup, DialogCreater* creator, HWND base, HICON icon);
