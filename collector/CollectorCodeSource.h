#pragma once
#include "base/VoCompat.h"
#include "VoSetteiCodePanel.h"

#include <functional>

class CollectorApliElement;
class CodeList;

// The code-list page's view of the collector's code list.
class CollectorCodeSource : public VoSetteiCodeSource {
 public:
  explicit CollectorCodeSource(CollectorApliElement* app) : app_(app) {}
  // Ends a fetch still running within a bound (EndFetch).
  ~CollectorCodeSource() override;
  const char* GetCodeListPath() override;
  const char* GetDefaultCodeListPath() override;
  int GetCodeAuto() override;
  void SetCodeListSettings(const char* path, int codeAuto) override;
  // Reads the list at path and replaces the price database's symbol table with it. While an
  // update runs, only once it has ended (ReloadIfPending reads the path in use again), said so
  // in a message: the run looks its codes up in the symbol table for every group it stores.
  int ReloadCodeList(const char* path) override;
  // The symbol list fetched on a thread of its own (FetchSymbolTable: it waits for an update
  // run's exchanges on the control connection, not the window); notify gets
  // kVoSetteiCodeFetched.
  int FetchServerCodeList(HWND notify) override;
  // Asks the fetch to stop (the update's stop flag: the program is ending) and joins it within
  // ms; false when it outlived the bound, leaving the object, the TLS context and Winsock in
  // its use.
  bool EndFetch(DWORD ms);

  // How the source learns that an update runs (the main panel's update thread).
  void SetUpdateRunning(std::function<bool()> running) { updateRunning_ = std::move(running); }
  // At the end of an update: the list a save asked for meanwhile.
  void ReloadIfPending();

 private:
  // Reads the file at path into fresh; false, with a message, when it yields no code.
  bool ReadUsable(const char* path, CodeList* fresh);
  // The app's list and the symbol table replaced by the codes read.
  void ReplaceList(CodeList* fresh);

  CollectorApliElement* app_;  // not owned
  std::function<bool()> updateRunning_;
  bool reloadPending_ = false;
  HANDLE fetchThread_ = nullptr;  // owned; joined by the next fetch once it has posted, or EndFetch
};
