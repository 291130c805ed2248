// The data-write dialog's creator.
#include "base/VoCompat.h"
#include "data/files/DataKakikomiDialogCreater.h"

#include "data/files/VoDataKakikomiDialog.h"

DataKakikomiDialogCreater::DataKakikomiDialogCreater(VoDataSet* data) : dataSet(data) {}

void DataKakikomiDialogCreater::CreateVoDialog() {
  // Deleting first keeps at most one dialog per creator. The new dialog gets zero position and
  // size and no parent.
  DeleteDialog();
  dialog = new VoDataKakikomiDialog(caption, 0, 0, 0, 0, nullptr, dataSet);
}
