#pragma once
#include "base/VoCompat.h"
#include "VoSetteiCodePanel.h"

#include <atomic>
#include <functional>
#include <memory>

class CollectorApliElement;
class CodeList;

// How long the close waits for the code-list page's fetch once it was asked to stop: its waits
// on the server end within kVoStopGraceMs of its stop; a host-name lookup the system holds may
// take longer, and the fetch is then left to the process end with what it uses.
const DWORD kCodeListFetchEndMs = 3000;

// The code-list page's view of the collector's code list.
class CollectorCodeSource : public VoSetteiCodeSource {
 public:
  explicit CollectorCodeSource(CollectorApliElement* app) : app_(app) {}
  // Ends a fetch still running within its bound (EndFetch).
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
  // kVoSetteiCodeFetched. The fetch has a stop of its own: an update's 停止 leaves it going.
  int FetchServerCodeList(HWND notify) override;
  // Asks a running fetch to stop (the program is ending); it posts nothing more.
  void StopFetch();
  // StopFetch, then joins the fetch within ms; false when it outlived the bound, leaving the
  // object, the TLS context and Winsock in its use.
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
  // The running fetch's stop, shared with it: a fetch left past its bound still reads it.
  std::shared_ptr<std::atomic<int>> fetchStop_;
};
