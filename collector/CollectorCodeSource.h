#pragma once
#include "base/VoCompat.h"
#include "VoSetteiCodePanel.h"

class CollectorApliElement;

// The code-list page's view of the collector's code list.
class CollectorCodeSource : public VoSetteiCodeSource {
 public:
  explicit CollectorCodeSource(CollectorApliElement* app) : app_(app) {}
  const char* GetCodeListPath() override;
  const char* GetDefaultCodeListPath() override;
  int GetCodeAuto() override;
  void SetCodeListSettings(const char* path, int codeAuto) override;
  // Reads the list from the path in use and replaces the price database's symbol table.
  void ReloadCodeList() override;

 private:
  CollectorApliElement* app_;  // not owned
};
