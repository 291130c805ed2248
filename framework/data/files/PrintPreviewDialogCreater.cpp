// The print preview's creator.
#include "base/VoCompat.h"
#include "data/files/PrintPreviewDialogCreater.h"

#include "data/files/VoPrintPreviewDialog.h"

namespace {
char kPreviewCaption[] = "印刷プレビュー";
}

PrintPreviewDialogCreater::PrintPreviewDialogCreater(VoDataSet* data) : dataSet(data) {}

void PrintPreviewDialogCreater::CreateVoDialog() {
  // Removes the dialog made by an earlier call before a new one is made, so repeated calls keep
  // only one.
  DeleteDialog();
  dialog = new VoPrintPreviewDialog(kPreviewCaption, 0, 0, 0, 0, nullptr, dataSet);
}
