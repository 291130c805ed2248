// Names and folders that stay apart when many test programs run at once, and from earlier
// runs: every name carries the process id, the process's start time and a counter, every
// temporary folder is removed with its contents.
#pragma once
#include "base/VoCompat.h"
#include <string>

// prefix + "_" + process id + "_" + start time (hex) + "_" + a per-process counter.
std::string UniqueName(const char* prefix);

// A fresh folder under the temporary path, deleted with everything in it on destruction.
class ScopedTempDir {
 public:
  explicit ScopedTempDir(const char* prefix = "votest");
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  // Without a trailing backslash; empty when the folder could not be made.
  const std::string& path() const { return path_; }
  // path() + "\" + name.
  std::string File(const char* name) const;

 private:
  std::string path_;
};

// Deletes a folder and everything under it; true when it is gone.
bool RemoveTree(const std::string& path);

// Makes folders inside base, one in the other, until the innermost one's path is exactly length
// characters long (for saves near MAX_PATH); that path, or empty when it could not be made.
std::string MakeFolderOfLength(const std::string& base, size_t length);
