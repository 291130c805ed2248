// A drop handle as the shell hands it to WM_DROPFILES: a DROPFILES header followed by the
// ANSI paths, each ended by a NUL, and a final NUL. The receiver finishes it (DragFinish
// frees the memory).
#pragma once
#include "base/VoCompat.h"
#include <shlobj.h>
#include <cstring>
#include <string>
#include <vector>

inline HDROP MakeDrop(const std::vector<std::string>& paths) {
  size_t bytes = sizeof(DROPFILES) + 1;
  for (const std::string& p : paths) bytes += p.size() + 1;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  DROPFILES* header = (DROPFILES*)GlobalLock(memory);
  header->pFiles = sizeof(DROPFILES);
  header->fWide = FALSE;
  char* out = (char*)(header + 1);
  for (const std::string& p : paths) {
    memcpy(out, p.c_str(), p.size() + 1);
    out += p.size() + 1;
  }
  GlobalUnlock(memory);
  return (HDROP)memory;
}
