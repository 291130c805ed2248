// The creator of the data-write dialog: each CreateVoDialog replaces the dialog it made before
// by a new one for its data set, captioned with the creator's caption.
#pragma once
#include "base/VoCompat.h"
#include "frame/DialogCreater.h"

class VoDataSet;

class VOFC_API DataKakikomiDialogCreater : public DialogCreater {
 public:
  explicit DataKakikomiDialogCreater(VoDataSet* data);
  // Destroys and deletes the current dialog, then makes a VoDataKakikomiDialog without a
  // window; ShowDialogAndYomikomiPopup (or the caller) places and shows it.
  void CreateVoDialog() override;
  VoDataSet* GetDataSet() { return dataSet; }

 protected:
  VoDataSet* dataSet;  // not owned
};
