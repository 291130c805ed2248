// The creator of the data-set print preview: each CreateVoDialog replaces the preview it made
// before by a new one, captioned "印刷プレビュー", for its data set.
#pragma once
#include "base/VoCompat.h"
#include "frame/DialogCreater.h"

class VoDataSet;

class VOFC_API PrintPreviewDialogCreater : public DialogCreater {
 public:
  explicit PrintPreviewDialogCreater(VoDataSet* data);
  // Destroys and deletes the current dialog, then makes a VoPrintPreviewDialog without a
  // window; ShowDialogAndYomikomiPopup (or the caller) places and shows it.
  void CreateVoDialog() override;
  VoDataSet* GetDataSet() { return dataSet; }

 protected:
  VoDataSet* dataSet;  // not owned
};
