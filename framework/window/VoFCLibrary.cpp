// Entry point of VoFC.dll. Loading the library builds every shared resource in a fixed order
// (counters, fonts, the frame cursor, colours and GDI objects, screen values, sounds, rich edit,
// clipboard formats) so that controls never create drawing objects per paint; the shared icons
// load on first use (gdi/VoSharedResources.cpp); unloading deletes what it created. Creation
// failures are left to the getters' null results; only a failed release of the rich-edit
// library is reported.
#include "base/VoCompat.h"
#include <stdio.h>
#include <string.h>
#include "base/VoCounters.h"
#include "window/VoMainWindow.h"
#include "gdi/VoSharedResourcesInternal.h"
#include "text/VoPathText.h"

namespace {

const char kRichEditDll[] = "RICHED20.DLL";
const int kSharedTextSize = 4096;
const int kSystemPathSize = 261;

// Text buffers and flags shared by the library's older dialogs; cleared at every load.
char g_sharedText1[kSharedTextSize];
char g_sharedText2[kSharedTextSize];
int g_sharedFlag1 = 0;
int g_sharedFlag2 = 0;

HMODULE g_richEdit = nullptr;  // owned: freed at unload

void LoadRichEdit() {
  char systemDir[kSystemPathSize] = {0};
  char path[kSystemPathSize] = {0};
  UINT n = GetSystemDirectoryA(systemDir, sizeof(systemDir));
  if (n == 0 || n >= sizeof(systemDir)) systemDir[0] = '\0';
  // A system folder too long for the path buffer gives no path; the load then fails and the
  // rich-edit wrappers find no class, as with any other load failure.
  if (!VoJoinPath(path, sizeof(path), systemDir, kRichEditDll)) return;
  g_richEdit = LoadLibraryA(path);
}

void ProcessAttach(HINSTANCE instance) {
  VoSetHandleCount(0);
  VoSharedSetInstance(instance);
  VoSharedCreateFonts();
  VoSharedLoadCursor();
  VoSharedCreateBrushesAndPens();
  VoSharedReadScreenResolution();
  VoSharedLoadSounds();
  memset(g_sharedText1, 0, sizeof(g_sharedText1));
  memset(g_sharedText2, 0, sizeof(g_sharedText2));
  g_sharedFlag1 = 0;
  g_sharedFlag2 = 0;
  LoadRichEdit();
  VoClearApliNijyu();
  VoSharedRegisterClipFormats();
}

void ProcessDetach() {
  VoSharedDeleteGdiObjects();
  if (g_richEdit) {
    if (!FreeLibrary(g_richEdit)) MessageBoxA(nullptr, "ライブラリ開放失敗", "Error", MB_OK);
    g_richEdit = nullptr;
  }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  try {
    if (reason == DLL_PROCESS_ATTACH)
      ProcessAttach(instance);
    else if (reason == DLL_PROCESS_DETACH)
      ProcessDetach();
  } catch (...) {
    // Nothing above throws by design; an escape here must still not cross the loader.
  }
  return TRUE;
}
