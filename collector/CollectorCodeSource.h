#pragma once
#include "base/VoCompat.h"
#include "VoSetteiCodePanel.h"

#include <functional>

class CollectorApliElement;

// The code-list page's view of the collector's code list.
class CollectorCodeSource : public VoSetteiCodeSource {
 public:
  explicit CollectorCodeSource(CollectorApliElement* app) : app_(app) {}
  const char* GetCodeListPath() override;
  const char* GetDefaultCodeListPath() override;
  int GetCodeAuto() override;
  void SetCodeListSettings(const char* path, int codeAuto) override;
  // Reads the list from the path in use and replaces the price database's symbol table. While
  // an update runs, only once it has ended (ReloadIfPending), said so in a message: the run
  // looks its codes up in the symbol table for every group it stores.
  int ReloadCodeList() override;

  // How the source learns that an update runs (the main panel's update thread).
  void SetUpdateRunning(std::function<bool()> running) { updateRunning_ = std::move(running); }
  // At the end of an update: the list a save asked for meanwhile.
  void ReloadIfPending();

 private:
  // False, with a message, when the file in use yields no code.
  bool ListUsable();
  // The list and the symbol table read again from the file in use.
  void ReplaceList();

  CollectorApliElement* app_;  // not owned
  std::function<bool()> updateRunning_;
  bool reloadPending_ = false;
};
