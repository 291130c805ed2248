// The code-list page's view of the collector's code list.
#include "base/VoCompat.h"
#include "CollectorCodeSource.h"

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoSjis.h"
#include "base/VoShellFiles.h"
#include "base/VoTextArg.h"
#include "engine/CollectorCommands.h"
#include "engine/ReferenceImports.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorSettings.h"
#include "gdi/VoSharedResources.h"
#include "VoFCResource.h"
#include "CollectorPanelParts.h"
#include <cstdio>
#include <cstring>

using namespace collector_cmd;
using namespace collector_panel;

// ---- CollectorCodeSource ----

const char* CollectorCodeSource::GetCodeListPath() { return app_->GetCodeListPath(); }
const char* CollectorCodeSource::GetDefaultCodeListPath() { return app_->GetSymbolTablePath(); }
int CollectorCodeSource::GetCodeAuto() { return app_->codeAutoFlag; }

void CollectorCodeSource::SetCodeListSettings(const char* path, int codeAuto) {
  app_->SetCodeListPath(path);
  app_->codeAutoFlag = codeAuto;
}

void CollectorCodeSource::ReloadCodeList() {
  app_->GetCodeList()->Empty();
  if (!VoFileExists(app_->GetCodeListPath())) return;
  app_->GetCodeList()->ReadCsv(app_->GetCodeListPath(), "UTF-8", ',');
  sqlite3* db = app_->GetKabukaConnection();
  if (db == nullptr) return;
  std::lock_guard<std::mutex> guard(app_->GetKabukaLock());
  ImportStockInfo(db, app_->GetCodeList());
}
